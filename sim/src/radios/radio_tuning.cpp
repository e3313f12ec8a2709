/*
 * Dispatches tuning events through a table that binds each event id to an operation and to one of
 * four radio descriptors. Each descriptor names its active and standby members and its frequency
 * band. tune reads and writes those members by reference. Setting checks the value first, while
 * stepping and swapping turn a word that is no channel into the band's lowest channel.
 */
#include "radios/radio_tuning.h"

#include <algorithm>
#include <iterator>

#include "panel_abi/vocabulary/key_events.h"
#include "radios/frequency_band.h"

namespace panel_sim {

namespace {

namespace event = panel_abi::event;

// Describes one radio by member pointers, so one tune body serves COM1, COM2, NAV1 and NAV2.
struct Radio {
    int32_t RadioState::*active;
    int32_t RadioState::*standby;
    const FrequencyBand* band;
};

constexpr Radio kCom1{
    .active = &RadioState::com1_active, .standby = &RadioState::com1_standby, .band = &kComBand};
constexpr Radio kCom2{
    .active = &RadioState::com2_active, .standby = &RadioState::com2_standby, .band = &kComBand};
constexpr Radio kNav1{
    .active = &RadioState::nav1_active, .standby = &RadioState::nav1_standby, .band = &kNavBand};
constexpr Radio kNav2{
    .active = &RadioState::nav2_active, .standby = &RadioState::nav2_standby, .band = &kNavBand};

enum class Tuning { set_standby, fraction_down, fraction_up, swap };

struct TuningEvent {
    uint32_t id;
    Tuning tuning;
    const Radio* radio;
};

constexpr TuningEvent kTuningEvents[] = {
    {.id = event::kSetCom1Standby, .tuning = Tuning::set_standby, .radio = &kCom1},
    {.id = event::kCom1FractionDown, .tuning = Tuning::fraction_down, .radio = &kCom1},
    {.id = event::kCom1FractionUp, .tuning = Tuning::fraction_up, .radio = &kCom1},
    {.id = event::kSwapCom1, .tuning = Tuning::swap, .radio = &kCom1},

    {.id = event::kSetCom2Standby, .tuning = Tuning::set_standby, .radio = &kCom2},
    {.id = event::kCom2FractionDown, .tuning = Tuning::fraction_down, .radio = &kCom2},
    {.id = event::kCom2FractionUp, .tuning = Tuning::fraction_up, .radio = &kCom2},
    {.id = event::kSwapCom2, .tuning = Tuning::swap, .radio = &kCom2},

    {.id = event::kSetNav1Standby, .tuning = Tuning::set_standby, .radio = &kNav1},
    {.id = event::kNav1FractionDown, .tuning = Tuning::fraction_down, .radio = &kNav1},
    {.id = event::kNav1FractionUp, .tuning = Tuning::fraction_up, .radio = &kNav1},
    {.id = event::kSwapNav1, .tuning = Tuning::swap, .radio = &kNav1},

    {.id = event::kSetNav2Standby, .tuning = Tuning::set_standby, .radio = &kNav2},
    {.id = event::kNav2FractionDown, .tuning = Tuning::fraction_down, .radio = &kNav2},
    {.id = event::kNav2FractionUp, .tuning = Tuning::fraction_up, .radio = &kNav2},
    {.id = event::kSwapNav2, .tuning = Tuning::swap, .radio = &kNav2},
};

void tune(RadioState& radios, Tuning tuning, const Radio& radio, int32_t value) {
    const FrequencyBand& band = *radio.band;
    int32_t& active = radios.*radio.active;
    int32_t& standby = radios.*radio.standby;
    switch (tuning) {
    case Tuning::set_standby:
        // A value that is no channel is ignored, yet the event still counts as handled.
        if (is_channel(band, value)) standby = value;
        return;
    case Tuning::fraction_down:
        // Stepping stays within the same MHz, wrapping at its ends: COM 118.97 stepped up gives
        // 118.00, and 118.00 stepped down gives 118.97.
        standby = fraction_stepped(band, standby, -1);
        return;
    case Tuning::fraction_up:
        standby = fraction_stepped(band, standby, +1);
        return;
    case Tuning::swap: {
        // new_active is taken before standby is overwritten, because standby is its source. Both
        // words are normalized on the way, so a COM standby of 0x9999 becomes 0x1800, 118.00, as
        // it moves to active.
        const uint16_t new_active = channel_or_lowest(band, standby);
        standby = channel_or_lowest(band, active);
        active = new_active;
        return;
    }
    }
}

}  // namespace

// event.value is handed to every operation, but only set_standby reads it.
bool apply_tuning_event(RadioState& radios, const panel_abi::KeyEvent& event) {
    const auto found = std::find_if(std::begin(kTuningEvents), std::end(kTuningEvents),
                                    [&](const TuningEvent& e) { return e.id == event.id; });
    if (found == std::end(kTuningEvents)) return false;
    tune(radios, found->tuning, *found->radio, event.value);
    return true;
}

}  // namespace panel_sim
