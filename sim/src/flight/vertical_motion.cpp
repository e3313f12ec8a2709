/*
 * Steps the vertical state one frame: the vertical speed changes at a bounded rate toward a
 * command, then the altitude integrates it and is held between the ground and the envelope top.
 */
#include "flight/vertical_motion.h"

#include <algorithm>

#include "common/frame_time.h"
#include "panel_sim/flight_envelope.h"

namespace panel_sim {

double vertical_speed_toward(double current, double commanded) {
    // The most the vertical speed may change in one frame.
    constexpr double kMaxChange = kVerticalAccelerationFpmPerSecond * kSecondsPerFrame;
    return current + std::clamp(commanded - current, -kMaxChange, kMaxChange);
}

VerticalState after_one_frame(const VerticalState& state) {
    VerticalState next = state;
    // fpm becomes feet per second, then feet for this frame.
    next.altitude_ft += state.vertical_speed_fpm / kSecondsPerMinute * kSecondsPerFrame;
    if (next.altitude_ft >= kMaxAltitudeFt) {
        next.altitude_ft = kMaxAltitudeFt;
        next.vertical_speed_fpm = std::min(next.vertical_speed_fpm, 0.0);
    }
    if (next.altitude_ft <= kGroundElevationFt) {
        next.altitude_ft = kGroundElevationFt;
        next.vertical_speed_fpm = std::max(next.vertical_speed_fpm, 0.0);
    }
    return next;
}

bool descended_onto_ground(const VerticalState& before, const VerticalState& after) {
    // True only on the frame that crosses down, not while resting at ground level.
    return before.altitude_ft > kGroundElevationFt && after.altitude_ft <= kGroundElevationFt;
}

}  // namespace panel_sim
