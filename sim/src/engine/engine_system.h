// The engine and its fuel system: the control levers set by the quadrant, the engine readings
// that follow them, and the fuel the engine burns from the tanks.
//
// Values from outside: a lever is held to its travel (not-a-number counts as 0); a fuel
// quantity is never below empty (not-a-number counts as empty); a reading is taken in its
// token's scale as the reading's new value, from which it goes on following the levers
// (held to +-1e6 in its plain unit; not-a-number is refused); the scales, the tank capacities
// and the lamps switch are taken as given when they are finite numbers.
#pragma once

#include <cstdint>

#include "engine/engine_state.h"
#include "panel_abi/records.h"
#include "panel_variables/variable_store.h"

namespace panel_sim {

class EngineSystem {
public:
    // The state at start, with the readings at what the start levers settle to at
    // `altitude_ft` and `indicated_airspeed_kt`.
    void reset(double altitude_ft, double indicated_airspeed_kt);
    // The event's effect; false, with nothing changed, for an event that is not the
    // engine's.
    bool apply(const panel_abi::KeyEvent& event);
    // One frame at `altitude_ft` and `indicated_airspeed_kt` (which turns the propeller): the
    // readings follow the levers, the engine burns fuel; a stopped engine cools.
    void advance(double altitude_ft, double indicated_airspeed_kt);
    // False for a token the engine does not own.
    bool set_token(uint32_t token, double value);
    void publish(panel_variables::VariableStore& store) const;
    const EngineState& state() const { return state_; }
    // The power the engine gives its propeller now, horsepower: none from the moment it stops
    // running (a windmilling propeller turns the engine, not the other way round).
    double shaft_power_hp() const;

private:
    EngineState state_{};
};

}  // namespace panel_sim
