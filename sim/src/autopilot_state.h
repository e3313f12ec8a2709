// The simulator's autopilot as the aircraft keeps it: the master switch, the lateral modes,
// the vertical autopilot and the two targets.
#pragma once

#include "panel_sim/vertical_autopilot.h"

namespace panel_sim {

struct AutopilotState {
    bool master;
    bool heading_mode;
    bool nav_mode;
    bool approach_mode;
    bool back_course_mode;
    bool glideslope_mode;
    VerticalAutopilot vertical;
    double altitude_target_ft;  // 0: no altitude target
    double vertical_speed_target_fpm;
};

// At start: master on, heading mode, the vertical autopilot off, an altitude target of
// 10000 ft and a vertical-speed target of 0.
constexpr AutopilotState kAutopilotAtStart{
    .master = true,
    .heading_mode = true,
    .nav_mode = false,
    .approach_mode = false,
    .back_course_mode = false,
    .glideslope_mode = false,
    .vertical = {},
    .altitude_target_ft = 10000.0,
    .vertical_speed_target_fpm = 0.0,
};

// The vertical autopilot flies only while the autopilot itself is switched on.
constexpr bool vertical_autopilot_flies(const AutopilotState& autopilot) {
    return autopilot.master && engaged(autopilot.vertical);
}

// Heading mode steers only while the autopilot itself is switched on.
constexpr bool heading_mode_steers(const AutopilotState& autopilot) {
    return autopilot.master && autopilot.heading_mode;
}

}  // namespace panel_sim
