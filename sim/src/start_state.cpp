// The aircraft at start: in level cruise at 8500 ft with the altimeter at the standard
// setting, autopilot on in heading mode with an altitude target of 10000 ft and the vertical
// autopilot off. The engine, radio stack and flight instruments keep their own start values.
#include "panel_sim/start_state.h"

#include "autopilot/autopilot_state.h"
#include "efis/altimeter_setting.h"
#include "flight/flight_system.h"
#include "panel_abi/vocabulary/tokens.h"

namespace panel_sim {

namespace {

namespace token = panel_abi::token;

constexpr double on_off(bool on) { return on ? 1.0 : 0.0; }

constexpr TokenValue kStartState[] = {
    {.token = token::kTickCount, .value = 0.0},

    {.token = token::kAltitude, .value = kAltitudeAtStartFt},
    {.token = token::kVerticalSpeed, .value = 0.0},
    {.token = token::kPitchAttitude, .value = 0.0},
    {.token = token::kHeading, .value = kHeadingAtStartDeg},
    {.token = token::kBarometricSetting, .value = kStandardBarometricSettingInHg},

    {.token = token::kAutopilotMaster, .value = on_off(kAutopilotAtStart.master)},
    {.token = token::kHeadingMode, .value = on_off(kAutopilotAtStart.lateral == LateralMode::heading)},
    {.token = token::kNavMode, .value = on_off(kAutopilotAtStart.lateral == LateralMode::nav)},
    {.token = token::kApproachMode, .value = on_off(kAutopilotAtStart.lateral == LateralMode::approach)},
    {.token = token::kBackCourseMode, .value = on_off(kAutopilotAtStart.lateral == LateralMode::back_course)},
    {.token = token::kGlideslopeMode, .value = on_off(glideslope_lamp(kAutopilotAtStart))},
    {.token = token::kAltitudeHold, .value = on_off(altitude_hold_lamp(kAutopilotAtStart))},
    {.token = token::kVerticalModeLamp, .value = on_off(flying_vertical_speed(kAutopilotAtStart))},
    {.token = token::kAltitudeTarget, .value = kAutopilotAtStart.altitude_target_ft},
    {.token = token::kVerticalSpeedTarget, .value = kAutopilotAtStart.vertical_speed_target_fpm},
};

}  // namespace

std::span<const TokenValue> start_state() { return kStartState; }

}  // namespace panel_sim
