// What a key event does while FlightGear flies: the panel's own aircraft model, kept beside
// the link, answers it as it answers every key event, from the values FlightGear last sent;
// the tokens it changes are then the panel's new values, and those FlightGear takes are
// written back to it. So a frequency step, a transponder digit or a heading-bug turn does
// exactly what it does with the simulated aircraft, and only one place knows what each key
// event does.
#pragma once

#include <cstdint>
#include <vector>

#include "panel_abi/records.h"
#include "panel_sim/simulated_aircraft.h"
#include "panel_variables/variable_store.h"

namespace panel_flightgear {

class KeyEventEffects {
public:
    KeyEventEffects();

    // Applies the event and sets what it changed in `panel`: tokens FlightGear takes back and
    // tokens FlightGear does not send (the panel's own, such as the COM audio selection).
    // Returns the tokens FlightGear takes back that changed, to be written to it.
    std::vector<uint32_t> apply(const panel_abi::KeyEvent& event, panel_variables::VariableStore& panel);

    // Sets in `panel` the tokens FlightGear does not send, as the model starts with them (the
    // COM audio selection, the engine speed scale...).
    void publish_own_tokens(panel_variables::VariableStore& panel) const;

private:
    void follow_vertical_autopilot(const panel_variables::VariableStore& panel);

    panel_variables::VariableStore model_store_;
    panel_sim::SimulatedAircraft model_;
};

}  // namespace panel_flightgear
