// The electrical switch panel: five push-button switches (BATTERY, ALTERNATOR, AVIONICS,
// PANEL LIGHTS, FUEL PUMP). A click sends the key event that toggles the switch's system;
// each button's picture shows the state the simulator reports. The gauge keeps no state of its
// own; its gauge callback only holds the outside GaugeSound library while the gauge exists.
#pragma once

#include <cstdint>

#include "panel_abi/records.h"
#include "panel_abi/services.h"

namespace halcyon_switches {

extern panel_abi::GaugeHeaderLater switch_panel_gauge;

// Icon callback of every switch: its own variable's value as it is, so 0 shows the button
// out, 1 pushed in, and anything else no picture.
double GAUGE_CALL switch_case(panel_abi::Element* element);

// Mouse handler of a switch: sends the switch's key event with value 0.
template <uint32_t kKeyEvent>
int32_t GAUGE_CALL switch_pressed(panel_abi::MousePosition*, uint32_t) {
    panel_abi::trigger_key_event(kKeyEvent, 0);
    return 0;
}

// Gauge callback: loads GaugeSound before the first frame, keeps it loaded every frame, and
// lets it stop its sounds and releases it at teardown.
void GAUGE_CALL switch_panel_callback(panel_abi::GaugeHeader* gauge, int32_t service_code,
                                      uintptr_t extra);

}  // namespace halcyon_switches
