// The three engine control levers: set by the quadrant's key events, published in tokens
// PowerLever, PropellerLever and MixtureLever on a scale of 0 to full travel, and read by the
// engine as fractions of their travel.
#pragma once

#include <cstdint>

#include "panel_abi/records.h"
#include "panel_variables/variable_store.h"

namespace panel_sim {

// Lever positions on the tokens' scale, 0 to full travel: closed throttle / lowest governed
// speed / idle cut-off at 0, full power / highest governed speed / full rich at full travel.
struct LeverPositions {
    double power;
    double propeller;
    double mixture;
};

// Lever positions as fractions of full travel, 0 to 1.
struct EngineControls {
    double power;
    double propeller;
    double mixture;
};

EngineControls controls_of(const LeverPositions& levers);

// Sets the lever the event names to the event's value, held to the lever's travel; false,
// with nothing changed, for an event that moves no lever.
bool apply_lever_event(LeverPositions& levers, const panel_abi::KeyEvent& event);

// A position from outside for the lever whose token this is, held to the lever's travel
// (not-a-number counts as 0); false for a token that is no lever's.
bool set_lever_token(LeverPositions& levers, uint32_t token, double position);

void publish_levers(panel_variables::VariableStore& store, const LeverPositions& levers);

}  // namespace panel_sim
