// The autopilot's behaviour: which annunciations light, the vertical-speed readout, and the
// vertical modes this panel runs itself by setting the simulator's targets and mode pair.
#include "autopilot.h"

#include "legends.h"

#include "panel_abi/numbers.h"
#include "panel_abi/readout.h"
#include "panel_abi/services.h"
#include "panel_abi/vocabulary.h"

namespace autoflight {

using namespace panel_abi;

namespace {

// Simulator variables, refreshed with lookup_var right before each use.
ModuleVariable vertical_speed = {.token = token::kVerticalSpeed};  // 1/256 m/s
ModuleVariable altitude = {.token = token::kAltitude};
ModuleVariable autopilot_master = {.token = token::kAutopilotMaster};
ModuleVariable altitude_target = {.token = token::kAltitudeTarget};
ModuleVariable vertical_speed_target = {.token = token::kVerticalSpeedTarget};  // feet per minute

// The knob steps the vertical-speed target by this much and never beyond the limit.
constexpr double kKnobStepFpm = 100.0;
constexpr double kKnobLimitFpm = 1600.0;
// VS never engages with a target slower than this, up or down.
constexpr double kSlowestVerticalSpeedFpm = 100.0;

// Module state, shared by every placed autopilot. The mode flags are 0.0 or 1.0 and record
// only what this panel engaged; at most one is set.
int32_t ap_master = 0;
double alt_hold_mode = 0.0;
double vs_mode = 0.0;
double alt_capture_mode = 0.0;

bool is_set(double mode_flag) { return mode_flag == 1.0; }

double master_case_of_own_flag(Element* element) {
    return ap_master == 1 ? own_flag_case(element) : kDark;
}

// The aircraft's vertical speed in feet per minute; the variable keeps the converted value.
double vertical_speed_fpm() {
    lookup_var(&vertical_speed);
    vertical_speed.value.number /= units::kVerticalSpeedUnitsPerFpm;
    return vertical_speed.value.number;
}

void engage(int32_t vertical_speed_fpm_target, int32_t altitude_target_value) {
    trigger_key_event(event::kSetVerticalSpeedTarget, vertical_speed_fpm_target);
    trigger_key_event(event::kSetAltitudeTarget, altitude_target_value);
    trigger_key_event(event::kVerticalAutopilotFirstOn, 0);
    trigger_key_event(event::kVerticalAutopilotSecondOn, 0);
}

void disengage() {
    trigger_key_event(event::kVerticalAutopilotFirstOff, 0);
    trigger_key_event(event::kVerticalAutopilotSecondOff, 0);
}

// Exactly one vertical mode flag set, the others cleared.
void select_mode(double* mode) {
    alt_hold_mode = 0.0;
    vs_mode = 0.0;
    alt_capture_mode = 0.0;
    *mode = 1.0;
}

}  // namespace

// The first annunciator after RDY: it refreshes the master state the later ones read in the
// same frame.
double GAUGE_CALL heading_case(Element* element) {
    ap_master = truncate_to_int(lookup_number(&autopilot_master));
    return master_case_of_own_flag(element);
}

double GAUGE_CALL simulator_mode_case(Element* element) {
    return master_case_of_own_flag(element);
}

double GAUGE_CALL altitude_case(Element*) {
    return lit_when(ap_master == 1 && (is_set(alt_hold_mode) || is_set(alt_capture_mode)));
}

double GAUGE_CALL vertical_speed_case(Element*) {
    return lit_when(ap_master == 1 && is_set(vs_mode));
}

// Hundreds of feet per minute, with a remainder of 50 or more rounding up; a negative
// remainder never rounds, so -160 reads -1 and +160 reads +2.
double GAUGE_CALL vertical_speed_text(Element* element) {
    const int32_t fpm = truncate_to_int(vertical_speed_fpm());
    int32_t hundreds = fpm / 100;
    if (fpm % 100 >= 50) ++hundreds;
    Readout(reinterpret_cast<TextString*>(element)->buffer, kTextBufferBytes)
        .whole(hundreds, 2, Readout::Fill::zeros, true);
    return 0.0;
}

// ALT holds the current altitude.
int32_t GAUGE_CALL altitude_hold_pressed(MousePosition*, uint32_t) {
    if (is_set(alt_hold_mode)) {
        alt_hold_mode = 0.0;
        disengage();
        return 0;
    }
    const int32_t current_altitude = truncate_to_int(lookup_number(&altitude));
    engage(0, current_altitude);
    select_mode(&alt_hold_mode);
    return 0;
}

// VS holds the current vertical speed, at least 100 feet per minute (a slower one, up or
// down, becomes 100 up).
int32_t GAUGE_CALL vertical_speed_pressed(MousePosition*, uint32_t) {
    if (is_set(vs_mode)) {
        vs_mode = 0.0;
        disengage();
        return 0;
    }
    double target = vertical_speed_fpm();
    if (target > -kSlowestVerticalSpeedFpm && target < kSlowestVerticalSpeedFpm)
        target = kSlowestVerticalSpeedFpm;
    engage(truncate_to_int(target), 0);
    select_mode(&vs_mode);
    return 0;
}

// The unmarked strip captures the altitude target at the vertical-speed target; without an
// altitude target it does nothing at all.
int32_t GAUGE_CALL altitude_capture_pressed(MousePosition*, uint32_t) {
    if (truncate_to_int(lookup_number(&altitude_target)) == 0) return 0;
    if (is_set(alt_capture_mode)) {
        alt_capture_mode = 0.0;
        disengage();
        return 0;
    }
    const int32_t target_altitude = truncate_to_int(lookup_number(&altitude_target));
    const double target_vertical_speed = lookup_number(&vertical_speed_target);
    engage(truncate_to_int(target_vertical_speed), target_altitude);
    select_mode(&alt_capture_mode);
    return 0;
}

int32_t GAUGE_CALL knob_decrease_turned(MousePosition*, uint32_t) {
    const double target = lookup_number(&vertical_speed_target);
    const int32_t stepped = target <= -(kKnobLimitFpm - kKnobStepFpm)
                                ? truncate_to_int(-kKnobLimitFpm)
                                : truncate_to_int(target - kKnobStepFpm);
    trigger_key_event(event::kSetVerticalSpeedTarget, stepped);
    return 0;
}

int32_t GAUGE_CALL knob_increase_turned(MousePosition*, uint32_t) {
    const double target = lookup_number(&vertical_speed_target);
    const int32_t stepped = target >= kKnobLimitFpm - kKnobStepFpm
                                ? truncate_to_int(kKnobLimitFpm)
                                : truncate_to_int(target + kKnobStepFpm);
    trigger_key_event(event::kSetVerticalSpeedTarget, stepped);
    return 0;
}

}  // namespace autoflight
