// The engine control quadrant as its tests see it: its three levers, each a strip the pilot
// drags and a knob that shows the simulator's lever position. No simulated aircraft stands
// behind it: the levers move only when a test sets their tokens.
#pragma once

#include <cstdint>

#include "gauge_bench.h"

namespace powerquad_test {

using namespace gauge_test;

// The middle of each lever's strip, in gauge pixels; its top edge is y = 0, its bottom edge
// y = 68.
inline constexpr Spot kStrips[] = {
    {"power", 20, 34},
    {"propeller", 54, 34},
    {"mixture", 80, 34},
};
inline constexpr Gauge kQuadrant{"powerquad", "ORIN_520_Quadrant", kStrips};

// The highest lever position: lever fully forward.
inline constexpr int32_t kLeverForward = static_cast<int32_t>(units::kLeverFullTravel);

struct Lever {
    const char* name;     // also the name of its strip's spot
    uint32_t token;       // the simulator's lever position, 0 … 16383
    uint32_t key_event;   // sets the lever's position
    int32_t knob_image;   // the knob's picture
};
inline constexpr Lever kPower{"power", token::kPowerLever, event::kSetPowerLever, 102};
inline constexpr Lever kPropeller{"propeller", token::kPropellerLever,
                                  event::kSetPropellerLever, 103};
inline constexpr Lever kMixture{"mixture", token::kMixtureLever, event::kSetMixtureLever, 104};
inline constexpr Lever kLevers[] = {kPower, kPropeller, kMixture};

class QuadrantPanel : public GaugeTest {
protected:
    QuadrantPanel() : GaugeTest(kQuadrant) {}

    // The point of the lever's strip at that height.
    static Point on_strip(const Lever& lever, int y) {
        return {spot_of(kQuadrant, lever.name).x, y};
    }

    // The lever's knob after the last frame.
    const ElementState& knob(const Lever& lever) const {
        return element(
            {.name = lever.name, .kind = panel_abi::kSlider, .picture = lever.knob_image});
    }
    // Where the top of the lever's knob was drawn after the last frame, in gauge pixels.
    double knob_top(const Lever& lever) const;
};

}  // namespace powerquad_test
