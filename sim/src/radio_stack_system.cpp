/*
 * Implements the radio stack's AircraftSystem hooks. reset writes the start values and returns the
 * GPS to its start. apply offers an event to the tuning, transponder and switch handlers in that
 * order and stops at the first that takes it. advance_frame moves the GPS on and then rewrites the
 * GPS, DME and marker tokens from its new state.
 */
#include "radio_stack_system.h"

#include "dme_receivers.h"
#include "gps_tokens.h"
#include "marker_receiver.h"
#include "radio_start_state.h"
#include "radio_switches.h"
#include "radio_tuning.h"
#include "transponder.h"

namespace panel_sim {

namespace {

void write_navigation_tokens(panel_variables::VariableStore& store, const GpsNavigation& gps) {
    write_gps_tokens(store, gps);
    write_dme_tokens(store, gps);
    write_marker_beacon(store, gps);
}

}  // namespace

void RadioStackSystem::reset(panel_variables::VariableStore& store) {
    write_radio_start_values(store);
    gps_ = gps_navigation_at_start();
    // Writing here means the tokens match the start position before the first frame is advanced.
    write_navigation_tokens(store, gps_);
}

bool RadioStackSystem::apply(panel_variables::VariableStore& store, const panel_abi::KeyEvent& event) {
    return apply_tuning_event(store, event) || apply_transponder_event(store, event) ||
           apply_switch_event(store, event);
}

void RadioStackSystem::advance_frame(panel_variables::VariableStore& store) {
    fly_one_frame(gps_);
    write_navigation_tokens(store, gps_);
}

}  // namespace panel_sim
