// The altitude preselector's state: one set of module globals that the three preselector
// gauges (altpreselector, vcaltpreselector, altpreselectornosnd) read and write alike, so that
// every placed preselector shows the same thing. Flags are 0 or 1.
#pragma once

#include <cstdint>

#include <fssound/fssound.h>

#include "panel_abi/records.h"

namespace autoflight {

// The simulator variables the preselector reads: globals holding only a token, refreshed with
// lookup_var right before each use.
struct PreselectorVariables {
    panel_abi::ModuleVariable altitude;               // the aircraft's, feet
    panel_abi::ModuleVariable barometric_setting;     // shown as read
    panel_abi::ModuleVariable altitude_target;        // the autopilot's, feet
    panel_abi::ModuleVariable vertical_speed_target;  // the autopilot's, feet per minute
};
extern PreselectorVariables preselector_variables;

extern int32_t ent_mode;            // data entry mode (ENT lit); DTA toggles it
extern int32_t baro_mode;           // BARO lit; in entry mode the readout shows the setting
extern int32_t alt_select;          // ALT shows the selected altitude
extern int32_t alt_display;         // the readout shows the aircraft's altitude (ALT lit)
extern int32_t sel_lit;             // SEL lit
extern int32_t knob_sets_altitude;  // the knob changes the autopilot's altitude target
extern int32_t knob_sets_vs;        // the knob sends vertical-speed step events
extern int32_t vs_select;           // VS lit
extern int32_t dh_entry;            // the knob changes the decision height; the readout shows it
extern int32_t dh_armed;            // DH lit; decision-height alerts active
extern int32_t alr_armed;           // ALR lit; altitude alerts active
extern int32_t fine_step;           // the knob steps the altitude target by 100 ft, not 1000
extern double decision_height;      // feet

// One-shot flags of the decision-height alerter: within 50 ft above the decision height (or
// lower), and 50 ft or more below it.
struct DecisionHeightLatches {
    int32_t above;
    int32_t below;
};
extern DecisionHeightLatches dh_latches;

// One-shot flags of the altitude alerter: 1000 and 300 ft on the low side of the target, 1000
// and 300 ft on the high side.
struct AltitudeLatches {
    int32_t low_1000;
    int32_t low_300;
    int32_t high_1000;
    int32_t high_300;
};
extern AltitudeLatches alr_latches;

// A chime is requested; the next frame of altpreselector plays it.
extern int32_t alr_alert_pending;
extern int32_t dh_alert_pending;

// The chime as FSSound loaded it: its handle, and the result of the load (1: usable).
extern fssound_handle alert_sound_handle;
extern int32_t alert_sound;

}  // namespace autoflight
