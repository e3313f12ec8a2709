// The preselector's buttons and knob (altpreselector and altpreselectornosnd alike). DTA
// switches data entry mode; in entry mode ALT and DH choose what the knob sets and BAR shows
// the barometric setting, outside it ALT switches the readout, ALR and DH arm their alerters
// and VS lets the knob step the vertical-speed target.
#include "panel_abi/numbers.h"
#include "panel_abi/services.h"
#include "panel_abi/vocabulary.h"
#include "preselector.h"
#include "preselector_state.h"

namespace autoflight {

using namespace panel_abi;

namespace {

constexpr double kDecisionHeightStepFt = 100.0;
constexpr double kCoarseAltitudeStepFt = 1000.0;
constexpr double kFineAltitudeStepFt = 100.0;

bool in_entry_mode() { return ent_mode == 1; }

int32_t toggled(int32_t flag) { return flag == 1 ? 0 : 1; }

// The knob, one step up (+1) or down (-1): the decision height while it is being entered,
// else the altitude target, else the vertical-speed target, else nothing.
void turn_knob(int direction) {
    if (dh_entry == 1) {
        decision_height += direction * kDecisionHeightStepFt;
    } else if (knob_sets_altitude == 1) {
        const double step = fine_step == 1 ? kFineAltitudeStepFt : kCoarseAltitudeStepFt;
        const double target = lookup_number(&preselector_variables.altitude_target);
        trigger_key_event(event::kSetAltitudeTarget, truncate_to_int(target + direction * step));
    } else if (knob_sets_vs == 1) {
        trigger_key_event(direction > 0 ? event::kVerticalSpeedTargetUp
                                        : event::kVerticalSpeedTargetDown,
                          0);
    }
}

}  // namespace

// Into entry mode: both alerters disarmed. Out of it: the readout back on the selected
// altitude, the knob no longer setting the altitude or the decision height.
int32_t GAUGE_CALL dta_pressed(MousePosition*, uint32_t) {
    if (!in_entry_mode()) {
        ent_mode = 1;
        dh_armed = 0;
        alr_armed = 0;
    } else {
        ent_mode = 0;
        baro_mode = 0;
        knob_sets_altitude = 0;
        dh_entry = 0;
        alt_select = 1;
        sel_lit = 1;
    }
    return 0;
}

int32_t GAUGE_CALL bar_pressed(MousePosition*, uint32_t) {
    if (in_entry_mode()) baro_mode = toggled(baro_mode);
    return 0;
}

// In entry mode the knob sets the selected altitude. Outside it ALT switches the readout
// between the selected altitude (ALT and SEL lit) and the aircraft's altitude (ALT lit).
int32_t GAUGE_CALL alt_pressed(MousePosition*, uint32_t) {
    if (in_entry_mode()) {
        alt_select = 1;
        sel_lit = 1;
        knob_sets_altitude = 1;
        baro_mode = 0;
        alt_display = 0;
        knob_sets_vs = 0;
        dh_entry = 0;
    } else if (alt_select == 1) {
        alt_select = 0;
        sel_lit = 0;
        alt_display = 1;
    } else {
        alt_select = 1;
        sel_lit = 1;
        alt_display = 0;
    }
    return 0;
}

// Arming the altitude alerter starts its four alerts afresh.
int32_t GAUGE_CALL alr_pressed(MousePosition*, uint32_t) {
    if (in_entry_mode()) return 0;
    alr_armed = toggled(alr_armed);
    if (alr_armed == 1) alr_latches = {};
    return 0;
}

// In entry mode DH arms the alerter and lets the knob set the decision height (the latches
// stay as they were). Outside it DH arms the alerter afresh, or disarms it.
int32_t GAUGE_CALL dh_pressed(MousePosition*, uint32_t) {
    if (in_entry_mode()) {
        dh_armed = 1;
        dh_entry = 1;
        baro_mode = 0;
    } else if (dh_armed == 0) {
        dh_armed = 1;
        dh_latches = {};
    } else {
        dh_armed = 0;
        dh_entry = 0;
    }
    return 0;
}

int32_t GAUGE_CALL vs_pressed(MousePosition*, uint32_t) {
    if (in_entry_mode()) return 0;
    vs_select = toggled(vs_select);
    knob_sets_vs = vs_select;
    return 0;
}

// MAN takes the click and changes nothing that shows.
int32_t GAUGE_CALL man_pressed(MousePosition*, uint32_t) { return 0; }

// Pulling the knob switches the altitude steps between thousands and hundreds of feet.
int32_t GAUGE_CALL tenths_pulled(MousePosition*, uint32_t) {
    fine_step = toggled(fine_step);
    return 0;
}

int32_t GAUGE_CALL preselector_knob_increased(MousePosition*, uint32_t) {
    turn_knob(+1);
    return 0;
}

int32_t GAUGE_CALL preselector_knob_decreased(MousePosition*, uint32_t) {
    turn_knob(-1);
    return 0;
}

}  // namespace autoflight
