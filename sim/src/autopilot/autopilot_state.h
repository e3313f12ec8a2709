// The simulator's autopilot as the aircraft keeps it: the master switch, the lateral mode,
// the vertical autopilot, the two targets and the glide slope.
#pragma once

#include <optional>

#include "panel_sim/simulated_aircraft.h"
#include "panel_sim/vertical_autopilot.h"

namespace panel_sim {

// One lateral mode at a time. Approach arms the glide slope.
enum class LateralMode { none, heading, nav, approach, back_course };

// The glide slope (glideslope_guidance.h): off, armed by the approach mode, or captured and
// flown by the vertical autopilot.
enum class GlideslopePhase { off, armed, captured };

struct Glideslope {
    GlideslopePhase phase = GlideslopePhase::off;
    // Frames since it was armed, counted round each second: the armed lamp flashes by it.
    int frames_armed = 0;
    // While armed, the glideslope deviation of the frame before, to see the pointer pass
    // the centre between two frames.
    std::optional<double> last_deviation_units;
    // Once captured, the vertical speed the glide path asked for in the last frame, feet per
    // minute: what the vertical autopilot flies, and the flight director shows.
    double path_vertical_speed_fpm = 0.0;
};

constexpr Glideslope kGlideslopeArmed{.phase = GlideslopePhase::armed,
                                      .frames_armed = 0,
                                      .last_deviation_units = std::nullopt,
                                      .path_vertical_speed_fpm = 0.0};

struct AutopilotState {
    bool master;
    LateralMode lateral;
    VerticalAutopilot vertical;
    double altitude_target_ft;  // 0: no altitude target
    double vertical_speed_target_fpm;
    Glideslope glideslope;
};

// At start: master on, heading mode, the vertical autopilot off, an altitude target of
// 10000 ft and a vertical-speed target of 0.
constexpr AutopilotState kAutopilotAtStart{
    .master = true,
    .lateral = LateralMode::heading,
    .vertical = {},
    .altitude_target_ft = 10000.0,
    .vertical_speed_target_fpm = 0.0,
    .glideslope = {},
};

// The vertical autopilot flies only while the autopilot itself is switched on.
constexpr bool vertical_autopilot_flies(const AutopilotState& autopilot) {
    return autopilot.master && engaged(autopilot.vertical);
}

// A lateral mode steers only while the autopilot itself is switched on.
constexpr bool lateral_mode_steers(const AutopilotState& autopilot) {
    return autopilot.master && autopilot.lateral != LateralMode::none;
}

// The vertical autopilot flies the glide path, not its own targets.
constexpr bool on_glideslope(const AutopilotState& autopilot) {
    return autopilot.glideslope.phase == GlideslopePhase::captured;
}

// The altitude hold lamp: the vertical autopilot is engaged on its own targets.
constexpr bool altitude_hold_lamp(const AutopilotState& autopilot) {
    return engaged(autopilot.vertical) && !on_glideslope(autopilot);
}

// The vertical-speed lamp: the vertical autopilot is engaged and flies a vertical speed, not
// yet holding its altitude, nor on the glide slope.
constexpr bool flying_vertical_speed(const AutopilotState& autopilot) {
    return altitude_hold_lamp(autopilot) && !autopilot.vertical.altitude_captured &&
           autopilot.vertical_speed_target_fpm != 0.0;
}

// The glide slope lamp: flashing while armed (lit the first half of every second, from the
// moment it is armed), steady once captured.
constexpr bool glideslope_lamp(const AutopilotState& autopilot) {
    switch (autopilot.glideslope.phase) {
    case GlideslopePhase::off: return false;
    case GlideslopePhase::armed: return autopilot.glideslope.frames_armed < kFramesPerSecond / 2;
    case GlideslopePhase::captured: return true;
    }
    return false;
}

}  // namespace panel_sim
