// The display control panel qp48 as its tests see it: where its controls are, and which VOR
// course its DIR knob steps.
#pragma once

#include "gauge_bench.h"

namespace efdisplay_qp48_test {

using namespace gauge_test;

inline constexpr Spot kQp48Spots[] = {
    {"NAV", 229, 54},
    {"DIR centre", 70, 106},
    {"DIR left half", 45, 106},
    {"DIR right half", 95, 106},
    {"single arrow", 135, 100},
    {"double arrow", 182, 100},
    {"SYNC centre", 340, 106},
    {"SYNC left half", 315, 106},
    {"SYNC right half", 365, 106},
    {"TST/REF knob", 253, 19},
    // Painted controls that no mouse area covers.
    {"HSI", 135, 54},
    {"ARC", 182, 54},
    {"RING up", 276, 54},
    {"1-2", 229, 100},
    {"RING down", 276, 100},
    {"BRT", 370, 28},
};
inline constexpr Gauge kQp48{"efdisplay", "qp48", kQp48Spots};

inline constexpr const char* kPaintedControls[] = {"HSI", "ARC", "RING up",
                                                   "1-2", "RING down", "BRT"};

class Qp48Panel : public GaugeTest {
protected:
    Qp48Panel() : GaugeTest(kQp48) {}
    // Places the panel and runs a first frame.
    void SetUp() override;

    void click_times(std::string_view spot, int times) {
        for (int i = 0; i < times; ++i) click(spot);
    }
    // The VOR whose course the DIR knob steps, read by a click on its right half: 1 or 2.
    int stepped_vor();
};

}  // namespace efdisplay_qp48_test
