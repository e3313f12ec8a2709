/*
 * Moves the three engine levers from key events and reads them back as fractions of travel; the
 * variable store holds the positions and is the only state kept.
 */
#include "engine_levers.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine_tokens.h"
#include "envelope_limits.h"

namespace panel_sim {

namespace {

struct LeverEvent {
    uint32_t id;
    uint32_t lever_token;
};

// Pairs each quadrant event id with the lever token it sets; an id not listed moves nothing.
constexpr LeverEvent kLeverEvents[] = {
    {.id = 0x1011c, .lever_token = token::kPowerLever},
    {.id = 0x10183, .lever_token = token::kPropellerLever},
    {.id = 0x1017f, .lever_token = token::kMixtureLever},
};

// The lever's position in the store, held to its travel and written back when it was not.
double read_and_report_lever(panel_variables::VariableStore& store, uint32_t lever_token) {
    const double stored = store.number(lever_token);
    // The position is written back only when holding it to the travel changed it, so an in-range
    // value leaves the store untouched.
    const double position = within(stored, 0.0, kLeverFullTravel);
    if (position != stored) store.set_number(lever_token, position);
    // Returned as a fraction of travel; for example, 8191.5 of 16383 gives 0.5.
    return position / kLeverFullTravel;
}

}  // namespace

bool apply_lever_event(panel_variables::VariableStore& store, const panel_abi::KeyEvent& event) {
    const auto found = std::find_if(std::begin(kLeverEvents), std::end(kLeverEvents),
                                    [&](const LeverEvent& lever) { return lever.id == event.id; });
    if (found == std::end(kLeverEvents)) return false;
    // Clamped as a whole number before storing, so an event past either end sets the lever at 0 or
    // at 16383.
    const int32_t position = std::clamp<int32_t>(event.value, 0, static_cast<int32_t>(kLeverFullTravel));
    store.set_number(found->lever_token, position);
    return true;
}

EngineControls read_and_report_levers(panel_variables::VariableStore& store) {
    return {
        .power = read_and_report_lever(store, token::kPowerLever),
        .propeller = read_and_report_lever(store, token::kPropellerLever),
        .mixture = read_and_report_lever(store, token::kMixtureLever),
    };
}

}  // namespace panel_sim
