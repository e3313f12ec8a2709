/*
 * Maps each audio-panel and course-source event id to a small effect function built from
 * member-pointer templates. The first match found by a linear search of that table is applied.
 */
#include "radios/radio_switches.h"

#include <algorithm>
#include <iterator>

#include "panel_abi/vocabulary/key_events.h"

namespace panel_sim {

namespace {

namespace event = panel_abi::event;

using SwitchEffect = void (*)(RadioState& radios);

// One instantiation per switch member; it captures no state, so it converts to the plain
// SwitchEffect function pointer.
template <bool RadioState::*kSwitch>
void toggle(RadioState& radios) {
    radios.*kSwitch = !(radios.*kSwitch);
}

// With COM2 selected and the split on, selecting COM1 leaves COM1 on, COM2 off and the split off.
template <bool RadioState::*kSelected, bool RadioState::*kOther>
void select_com(RadioState& radios) {
    radios.*kSelected = true;
    radios.*kOther = false;
    radios.com_split = false;
}

struct SwitchEvent {
    uint32_t id;
    SwitchEffect effect;
};

constexpr SwitchEvent kSwitchEvents[] = {
    {.id = event::kSelectCom1, .effect = select_com<&RadioState::com1_selected, &RadioState::com2_selected>},
    {.id = event::kSelectCom2, .effect = select_com<&RadioState::com2_selected, &RadioState::com1_selected>},
    {.id = event::kToggleComSplit, .effect = toggle<&RadioState::com_split>},
    {.id = event::kToggleMarkerAudio, .effect = toggle<&RadioState::marker_audio>},
    {.id = event::kToggleNav1IdentAudio, .effect = toggle<&RadioState::nav1_ident_audio>},
    {.id = event::kToggleNav2IdentAudio, .effect = toggle<&RadioState::nav2_ident_audio>},
    {.id = event::kToggleDmeAudio, .effect = toggle<&RadioState::dme_audio>},
    {.id = event::kToggleAdfAudio, .effect = toggle<&RadioState::adf_audio>},
    {.id = event::kToggleCourseSource, .effect = toggle<&RadioState::course_from_gps>},
};

}  // namespace

// The event's value is never read, so repeated toggle events simply alternate the switch.
bool apply_switch_event(RadioState& radios, const panel_abi::KeyEvent& event) {
    const auto found = std::find_if(std::begin(kSwitchEvents), std::end(kSwitchEvents),
                                    [&](const SwitchEvent& e) { return e.id == event.id; });
    if (found == std::end(kSwitchEvents)) return false;
    found->effect(radios);
    return true;
}

}  // namespace panel_sim
