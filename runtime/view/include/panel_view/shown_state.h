// What the panel shows of an element can lag its live state by less than a quarter of a canvas
// pixel: a needle, slider or sprite whose picture would move less than that anywhere keeps the
// place it is shown at. A fuel needle creeping a thousandth of a degree a frame, or a compass
// card drifting with the wind, then costs nothing until the move can be seen, and the panel
// still never stands more than a quarter of a pixel away from the aircraft.
#pragma once

#include "panel_host/element_state.h"

namespace panel_view {

// How far an element's picture moves on the canvas.
struct MoveScale {
    double canvas_per_design = 1.0;  // canvas pixels per design pixel (the larger axis)
    double turn_reach = 0.0;         // design pixels from its pivot to its farthest turning point
};

// The smallest move, in canvas pixels, that is shown.
constexpr double kLeastShownMove = 0.25;

// Brings `shown` up to `live`, except for a move smaller than kLeastShownMove.
void follow_live(panel_host::ElementState& shown, const panel_host::ElementState& live, const MoveScale& scale);

}  // namespace panel_view
