// The aircraft's altitude and vertical speed from one frame to the next.
#pragma once

namespace panel_sim {

struct VerticalState {
    double altitude_ft;
    double vertical_speed_fpm;
};

// `current` moved toward `commanded` by at most one frame's worth of vertical acceleration.
double vertical_speed_toward(double current, double commanded);

// The state one frame later: the altitude integrates the vertical speed; it stops at the top
// of the envelope, and at the ground, where a descent ends with no vertical speed left.
VerticalState after_one_frame(const VerticalState& state);

// Whether the frame from `before` to `after` brought the aircraft down onto the ground.
bool descended_onto_ground(const VerticalState& before, const VerticalState& after);

}  // namespace panel_sim
