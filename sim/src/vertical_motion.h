// The aircraft's altitude and vertical speed from one frame to the next.
#pragma once

namespace panel_sim {

struct VerticalState {
    double altitude_ft;
    double vertical_speed_fpm;
};

// `current` moved toward `commanded` by at most one frame's worth of vertical acceleration.
double vertical_speed_toward(double current, double commanded);

// The state one frame later: the altitude integrates the vertical speed and stops at the
// envelope's ends.
VerticalState after_one_frame(const VerticalState& state);

}  // namespace panel_sim
