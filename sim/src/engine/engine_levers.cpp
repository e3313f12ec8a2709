/*
 * Each lever is one table row binding its key event, its token and its field in LeverPositions.
 * Setting by event, setting from a token and publishing all share one lookup. Positions are stored
 * on the token scale and divided by full travel only when the engine asks for controls.
 */
#include "engine/engine_levers.h"

#include <algorithm>
#include <iterator>

#include "common/envelope_limits.h"
#include "panel_abi/vocabulary/key_events.h"
#include "panel_abi/vocabulary/tokens.h"
#include "panel_abi/vocabulary/units.h"

namespace panel_sim {

namespace token = panel_abi::token;
namespace event = panel_abi::event;
using panel_abi::units::kLeverFullTravel;

namespace {

struct Lever {
    uint32_t event;
    uint32_t token;
    double LeverPositions::*position;
};

// An event or token not in this table leaves the levers untouched and gives false.
constexpr Lever kLevers[] = {
    {.event = event::kSetPowerLever, .token = token::kPowerLever, .position = &LeverPositions::power},
    {.event = event::kSetPropellerLever, .token = token::kPropellerLever, .position = &LeverPositions::propeller},
    {.event = event::kSetMixtureLever, .token = token::kMixtureLever, .position = &LeverPositions::mixture},
};

}  // namespace

EngineControls controls_of(const LeverPositions& levers) {
    return {
        .power = levers.power / kLeverFullTravel,
        .propeller = levers.propeller / kLeverFullTravel,
        .mixture = levers.mixture / kLeverFullTravel,
    };
}

bool apply_lever_event(LeverPositions& levers, const panel_abi::KeyEvent& event) {
    const auto found = std::find_if(std::begin(kLevers), std::end(kLevers),
                                    [&](const Lever& lever) { return lever.event == event.id; });
    if (found == std::end(kLevers)) return false;
    // The event's integer value is clamped to the travel before it becomes a double: a negative
    // value gives 0, and one above full travel gives full travel.
    levers.*found->position = std::clamp<int32_t>(event.value, 0, static_cast<int32_t>(kLeverFullTravel));
    return true;
}

bool set_lever_token(LeverPositions& levers, uint32_t token, double position) {
    const auto found = std::find_if(std::begin(kLevers), std::end(kLevers),
                                    [&](const Lever& lever) { return lever.token == token; });
    if (found == std::end(kLevers)) return false;
    levers.*found->position = within(position, 0.0, kLeverFullTravel);
    return true;
}

void publish_levers(panel_variables::VariableStore& store, const LeverPositions& levers) {
    // Writes the stored positions unscaled, on the same scale the tokens are read in.
    for (const Lever& lever : kLevers) store.set_number(lever.token, levers.*lever.position);
}

}  // namespace panel_sim
