/*
 * Decides, element by element, what the panel shows from the live element state: a move whose
 * picture would shift less than kLeastShownMove on the canvas is held back, so the shown geometry
 * stays put while every other field follows the live state. Distances in design units and angles
 * in degrees are both turned into canvas units through the MoveScale before the comparison.
 */
#include "panel_view/shown_state.h"

#include <cmath>

namespace panel_view {

using namespace panel_abi;

namespace {

constexpr double kRadiansPerDegree = M_PI / 180.0;

bool shifts_less(double shown, double live, const MoveScale& scale) {
    // A design-unit distance becomes canvas units by scaling with canvas_per_design.
    return std::abs(live - shown) * scale.canvas_per_design < kLeastShownMove;
}

bool turns_less(double shown_degrees, double live_degrees, const MoveScale& scale) {
    // An angle change is measured as the arc its tip sweeps at turn_reach: 2 degrees with
    // turn_reach 50 and canvas_per_design 1 gives 2 × 0.01745 × 50 ≈ 1.75 canvas units, then
    // compared with kLeastShownMove.
    return std::abs(live_degrees - shown_degrees) * kRadiansPerDegree * scale.turn_reach * scale.canvas_per_design <
           kLeastShownMove;
}

// True when the live element's picture stands less than the least shown move from where it
// is shown: then its shown position is kept.
bool moved_too_little(const panel_host::ElementState& shown, const panel_host::ElementState& live,
                      const MoveScale& scale) {
    // A different element or kind, or an undrawn state on either side, never counts as too little,
    // so the live state is taken whole.
    if (shown.element != live.element || shown.kind != live.kind || !shown.drawn || !live.drawn) return false;
    switch (live.kind) {
    case kNeedle:
        return shown.needle_placed && live.needle_placed && turns_less(shown.needle_angle, live.needle_angle, scale);
    case kSlider:
        return shifts_less(shown.slider_x, live.slider_x, scale) && shifts_less(shown.slider_y, live.slider_y, scale);
    case kSprite:
        return shifts_less(shown.sprite_x, live.sprite_x, scale) && shifts_less(shown.sprite_y, live.sprite_y, scale) &&
               turns_less(shown.sprite_rotation, live.sprite_rotation, scale);
    // Kinds with no geometry checked here always follow the live state.
    default: return false;
    }
}


}  // namespace

void follow_live(panel_host::ElementState& shown, const panel_host::ElementState& live, const MoveScale& scale) {
    if (!moved_too_little(shown, live, scale)) {
        shown = live;  // a text's storage is reused
        return;
    }
    // All six geometry fields are saved before the whole live state is copied in, then written
    // back, whatever the kind; only the geometry is kept.
    const double needle_angle = shown.needle_angle;
    const double slider_x = shown.slider_x, slider_y = shown.slider_y;
    const double sprite_x = shown.sprite_x, sprite_y = shown.sprite_y, sprite_rotation = shown.sprite_rotation;
    shown = live;
    shown.needle_angle = needle_angle;
    shown.slider_x = slider_x;
    shown.slider_y = slider_y;
    shown.sprite_x = sprite_x;
    shown.sprite_y = sprite_y;
    shown.sprite_rotation = sprite_rotation;
}

}  // namespace panel_view
