/*
 * Keeps the five switch positions and the last engine speed in the object. Key events and outside
 * token writes change switches through member pointers, and advance records the engine speed.
 * publish writes the switch states and the buses that bus_power derives from both.
 */
#include "electrical/electrical_system.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "panel_abi/vocabulary.h"

namespace panel_sim {

namespace {

namespace token = panel_abi::token;
namespace event = panel_abi::event;

// Tokens carry on and off as 1 and 0.
constexpr double state(bool on) { return on ? 1.0 : 0.0; }

// Binds a toggle event to the switch field it flips, so apply needs no code for each switch.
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

struct SwitchToken {
    uint32_t token;
    bool ElectricalSwitches::*position;
};

constexpr SwitchToken kSwitchTokens[] = {
    {.token = token::kBatterySwitch, .position = &ElectricalSwitches::battery},
    {.token = token::kAlternatorSwitch, .position = &ElectricalSwitches::alternator},
    {.token = token::kAvionicsSwitch, .position = &ElectricalSwitches::avionics},
    {.token = token::kPanelLights, .position = &ElectricalSwitches::panel_lights},
    {.token = token::kFuelPumpSwitch, .position = &ElectricalSwitches::fuel_pump},
};

}  // namespace

// After a reset the engine is at rest, so until advance runs the alternator gives no power and the
// main bus depends on the battery alone.
void ElectricalSystem::reset() {
    switches_ = ElectricalSwitches{};
    engine_rpm_ = 0.0;
}

bool ElectricalSystem::apply(const panel_abi::KeyEvent& event) {
    const auto found = std::find_if(std::begin(kSwitchEvents), std::end(kSwitchEvents),
                                    [&](const SwitchEvent& e) { return e.id == event.id; });
    if (found == std::end(kSwitchEvents)) return false;
    bool& position = switches_.*(found->position);
    position = !position;
    return true;
}

// A non-finite speed counts as 0, which leaves the alternator below cut-in.
void ElectricalSystem::advance(double engine_rpm) { engine_rpm_ = std::isfinite(engine_rpm) ? engine_rpm : 0.0; }

bool ElectricalSystem::set_token(uint32_t token, double value) {
    for (const SwitchToken& entry : kSwitchTokens) {
        if (entry.token != token) continue;
        // Not-a-number leaves the switch as it was but still claims the token. Any other value,
        // infinity included, is on unless exactly 0.
        if (!std::isnan(value)) switches_.*(entry.position) = value != 0.0;
        return true;
    }
    return false;
}

void ElectricalSystem::publish(panel_variables::VariableStore& store) const {
    for (const SwitchToken& entry : kSwitchTokens) store.set_number(entry.token, state(switches_.*(entry.position)));
    const ElectricalBuses now = buses();
    store.set_number(token::kMainBusPowered, state(now.main_powered));
    store.set_number(token::kAvionicsBusPowered, state(now.avionics_powered));
}

}  // namespace panel_sim
