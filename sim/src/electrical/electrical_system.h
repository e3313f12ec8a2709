// The electrical system: the five switches of the switch panel (battery, alternator,
// avionics, panel lights, fuel pump) and the two buses they feed.
//
// The main bus has power while the battery is on, or while the alternator is on and the
// engine turns fast enough to drive it. The avionics bus, which feeds the radios, the
// autopilot and the flight displays, has power while the main bus has and the avionics switch
// is on. The aircraft starts in cruise with battery, alternator and avionics on, the panel
// lights and the fuel pump off.
//
// Each switch's key event toggles it. The switches and the buses are published every frame:
// the simulator's battery, panel lights and fuel pump tokens, and tokens of our own for the
// alternator and avionics switches and for the buses.
#pragma once

#include <cstdint>

#include "panel_abi/records.h"
#include "panel_variables/variable_store.h"

namespace panel_sim {

struct ElectricalSwitches {
    bool battery = true;
    bool alternator = true;
    bool avionics = true;
    bool panel_lights = false;
    bool fuel_pump = false;
};

// The lowest engine speed at which the alternator gives power: below the engine's idle and
// the slowest windmilling speed, so that an engine that turns, running or windmilling, always
// drives it and one standing still never does.
constexpr double kAlternatorCutInRpm = 500.0;

struct ElectricalBuses {
    bool main_powered;
    bool avionics_powered;
};

constexpr ElectricalBuses bus_power(const ElectricalSwitches& switches, double engine_rpm) {
    const bool alternator_charging = switches.alternator && engine_rpm >= kAlternatorCutInRpm;
    const bool main_powered = switches.battery || alternator_charging;
    return {.main_powered = main_powered, .avionics_powered = main_powered && switches.avionics};
}

class ElectricalSystem {
public:
    void reset();
    // A switch's key event toggles it; false for any other event.
    bool apply(const panel_abi::KeyEvent& event);
    // One frame with the engine turning at `engine_rpm`, which drives the alternator.
    void advance(double engine_rpm);
    // A switch set from outside: on for any value but 0; false for a token that is no switch.
    bool set_token(uint32_t token, double value);
    ElectricalBuses buses() const { return bus_power(switches_, engine_rpm_); }
    void publish(panel_variables::VariableStore& store) const;

private:
    ElectricalSwitches switches_;
    double engine_rpm_ = 0.0;
};

}  // namespace panel_sim
