// The preselector's state at load: ENT and BARO lit, everything else dark, no decision
// height, no latch set, no chime requested or loaded. It lives as long as the module and is
// never saved.
#include "preselector_state.h"

#include "panel_abi/vocabulary.h"

namespace autoflight {

PreselectorVariables preselector_variables = {
    .altitude = {.token = panel_abi::token::kAltitude},
    .barometric_setting = {.token = panel_abi::token::kBarometricSetting},
    .altitude_target = {.token = panel_abi::token::kAltitudeTarget},
    .vertical_speed_target = {.token = panel_abi::token::kVerticalSpeedTarget},
};

int32_t ent_mode = 1;
int32_t baro_mode = 1;
int32_t alt_select = 0;
int32_t alt_display = 0;
int32_t sel_lit = 0;
int32_t knob_sets_altitude = 0;
int32_t knob_sets_vs = 0;
int32_t vs_select = 0;
int32_t dh_entry = 0;
int32_t dh_armed = 0;
int32_t alr_armed = 0;
int32_t fine_step = 0;
double decision_height = 0.0;

DecisionHeightLatches dh_latches = {};
AltitudeLatches alr_latches = {};

int32_t alr_alert_pending = 0;
int32_t dh_alert_pending = 0;

fssound_handle alert_sound_handle = 0;
int32_t alert_sound = 0;

}  // namespace autoflight
