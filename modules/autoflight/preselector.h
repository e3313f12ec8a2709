// The altitude preselector: a display window with the selected altitude (or the aircraft's
// altitude, the decision height, the barometric setting) and the vertical-speed target, seven
// annunciations, the DTA, BAR, ALT, ALR, DH, VS and MAN buttons and a knob; an altitude
// alerter (ALR) and a decision-height alerter (DH) that chime through FSSound.
//
// Three gauges share one state (preselector_state.h): altpreselector, the panel instrument
// that alone detects and plays alerts; vcaltpreselector, the virtual cockpit's copy, display
// only, whose readout never shows the barometric setting; altpreselectornosnd, the panel
// instrument without sound.
#pragma once

#include <cstdint>

#include "panel_abi/records.h"

namespace autoflight {

extern panel_abi::GaugeHeaderLater altpreselector_gauge;
extern panel_abi::GaugeHeaderLater vcaltpreselector_gauge;
extern panel_abi::GaugeHeaderLater altpreselectornosnd_gauge;

// Annunciations: case 0 lights the legend, -1 leaves it dark.
double GAUGE_CALL ent_case(panel_abi::Element* element);
double GAUGE_CALL alt_case(panel_abi::Element* element);
double GAUGE_CALL baro_case(panel_abi::Element* element);
double GAUGE_CALL sel_case(panel_abi::Element* element);
double GAUGE_CALL alr_case(panel_abi::Element* element);
double GAUGE_CALL dh_case(panel_abi::Element* element);
double GAUGE_CALL vs_select_case(panel_abi::Element* element);

// The vertical-speed target in hundreds of feet per minute.
double GAUGE_CALL target_vertical_speed_text(panel_abi::Element* element);
// The altitude readout, in thousands of feet: of altpreselector (then its alerters run), of
// altpreselectornosnd, and of vcaltpreselector (never the barometric setting).
double GAUGE_CALL alerting_altitude_text(panel_abi::Element* element);
double GAUGE_CALL altitude_text(panel_abi::Element* element);
double GAUGE_CALL display_altitude_text(panel_abi::Element* element);

// Buttons and knob of altpreselector and altpreselectornosnd.
int32_t GAUGE_CALL dta_pressed(panel_abi::MousePosition* position, uint32_t events);
int32_t GAUGE_CALL bar_pressed(panel_abi::MousePosition* position, uint32_t events);
int32_t GAUGE_CALL alt_pressed(panel_abi::MousePosition* position, uint32_t events);
int32_t GAUGE_CALL alr_pressed(panel_abi::MousePosition* position, uint32_t events);
int32_t GAUGE_CALL dh_pressed(panel_abi::MousePosition* position, uint32_t events);
int32_t GAUGE_CALL vs_pressed(panel_abi::MousePosition* position, uint32_t events);
int32_t GAUGE_CALL man_pressed(panel_abi::MousePosition* position, uint32_t events);
int32_t GAUGE_CALL tenths_pulled(panel_abi::MousePosition* position, uint32_t events);
int32_t GAUGE_CALL preselector_knob_increased(panel_abi::MousePosition* position, uint32_t events);
int32_t GAUGE_CALL preselector_knob_decreased(panel_abi::MousePosition* position, uint32_t events);

// altpreselector's gauge callback: loads the chime at install and plays the requested
// chimes before every update.
void GAUGE_CALL altpreselector_callback(panel_abi::GaugeHeader* gauge, int32_t service_code,
                                        uintptr_t extra);

// The alerters, run by altpreselector's altitude readout after it wrote its text.
void run_alerters();

}  // namespace autoflight
