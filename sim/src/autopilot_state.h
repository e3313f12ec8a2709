// The simulator's autopilot as the aircraft keeps it: the master switch, the lateral mode,
// the vertical autopilot and the two targets.
#pragma once

#include "panel_sim/vertical_autopilot.h"

namespace panel_sim {

// One lateral mode at a time. Approach arms the glide slope.
enum class LateralMode { none, heading, nav, approach, back_course };

struct AutopilotState {
    bool master;
    LateralMode lateral;
    VerticalAutopilot vertical;
    double altitude_target_ft;  // 0: no altitude target
    double vertical_speed_target_fpm;
};

// At start: master on, heading mode, the vertical autopilot off, an altitude target of
// 10000 ft and a vertical-speed target of 0.
constexpr AutopilotState kAutopilotAtStart{
    .master = true,
    .lateral = LateralMode::heading,
    .vertical = {},
    .altitude_target_ft = 10000.0,
    .vertical_speed_target_fpm = 0.0,
};

// The vertical autopilot flies only while the autopilot itself is switched on.
constexpr bool vertical_autopilot_flies(const AutopilotState& autopilot) {
    return autopilot.master && engaged(autopilot.vertical);
}

// A lateral mode steers only while the autopilot itself is switched on.
constexpr bool lateral_mode_steers(const AutopilotState& autopilot) {
    return autopilot.master && autopilot.lateral != LateralMode::none;
}

// The vertical-speed lamp: the vertical autopilot is engaged and flies a vertical speed, not
// yet holding its altitude.
constexpr bool flying_vertical_speed(const AutopilotState& autopilot) {
    return engaged(autopilot.vertical) && !autopilot.vertical.altitude_captured &&
           autopilot.vertical_speed_target_fpm != 0.0;
}

constexpr bool glideslope_armed(const AutopilotState& autopilot) {
    return autopilot.lateral == LateralMode::approach;
}

}  // namespace panel_sim
