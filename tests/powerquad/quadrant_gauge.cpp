/*
 * Computes where a lever's knob top was drawn, from the element's position plus its slider offset.
 */
#include "quadrant_gauge.h"

namespace powerquad_test {

double QuadrantPanel::knob_top(const Lever& lever) const {
    const ElementState& state = knob(lever);
    if (state.element == nullptr) return 0.0;
    return state.element->position.y + state.slider_y;
}

}  // namespace powerquad_test
