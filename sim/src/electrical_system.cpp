/*
 * Holds the switch positions and writes every switch token and both bus tokens after each reset,
 * toggle and frame. The buses come from the switches and from the engine speed read back from the
 * store at publishing time. The alternator therefore follows whatever engine speed the store held
 * then.
 */
#include "electrical_system.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "panel_abi/vocabulary.h"

namespace panel_sim {

namespace {

namespace token = panel_abi::token;
namespace event = panel_abi::event;
namespace units = panel_abi::units;

constexpr double state(bool on) { return on ? 1.0 : 0.0; }

// The engine's speed in RPM from its token and the speed scale; a scale the store holds no
// usable value for counts as the standard one.
double engine_rpm(const panel_variables::VariableStore& store) {
    const double scale = store.number(token::kEngineSpeedScale);
    // A non-finite scale or one below 1 falls back to the standard scale, so a zero scale never
    // zeroes the speed.
    const double usable_scale = std::isfinite(scale) && scale >= 1.0 ? scale : units::kStandardEngineSpeedScale;
    const double rpm = store.number(token::kEngineSpeed) / units::kEngineSpeedUnitsPerFactor * usable_scale / 4.0;
    // A non-finite result, such as from a non-finite speed token, counts as 0, putting the
    // alternator below cut-in.
    return std::isfinite(rpm) ? rpm : 0.0;
}

void publish(panel_variables::VariableStore& store, const ElectricalSwitches& switches) {
    store.set_number(token::kBatterySwitch, state(switches.battery));
    store.set_number(token::kAlternatorSwitch, state(switches.alternator));
    store.set_number(token::kAvionicsSwitch, state(switches.avionics));
    store.set_number(token::kPanelLights, state(switches.panel_lights));
    store.set_number(token::kFuelPumpSwitch, state(switches.fuel_pump));
    // Bus state is derived afresh on each publish rather than stored.
    const ElectricalBuses buses = bus_power(switches, engine_rpm(store));
    store.set_number(token::kMainBusPowered, state(buses.main_powered));
    store.set_number(token::kAvionicsBusPowered, state(buses.avionics_powered));
}

struct SwitchEvent {
    uint32_t id;
    bool ElectricalSwitches::*position;
};

constexpr SwitchEvent kSwitchEvents[] = {
    {.id = event::kToggleBattery, .position = &ElectricalSwitches::battery},
    {.id = event::kToggleAlternator, .position = &ElectricalSwitches::alternator},
    {.id = event::kToggleAvionics, .position = &ElectricalSwitches::avionics},
    {.id = event::kTogglePanelLights, .position = &ElectricalSwitches::panel_lights},
    {.id = event::kToggleFuelPump, .position = &ElectricalSwitches::fuel_pump},
};

}  // namespace

void ElectricalSystem::reset(panel_variables::VariableStore& store) {
    switches_ = ElectricalSwitches{};
    publish(store, switches_);
}

bool ElectricalSystem::apply(panel_variables::VariableStore& store, const panel_abi::KeyEvent& event) {
    const auto found = std::find_if(std::begin(kSwitchEvents), std::end(kSwitchEvents),
                                    [&](const SwitchEvent& e) { return e.id == event.id; });
    if (found == std::end(kSwitchEvents)) return false;
    bool& position = switches_.*(found->position);
    position = !position;
    // The toggle is published at once, so the switch and bus tokens show it before the next frame.
    publish(store, switches_);
    return true;
}

// Published every frame even without a switch change, since the engine speed that decides the
// alternator may have moved.
void ElectricalSystem::advance_frame(panel_variables::VariableStore& store) { publish(store, switches_); }

}  // namespace panel_sim
