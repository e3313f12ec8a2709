// Where the altitude preselector's buttons and knob are on its face, in its design pixels.
#pragma once

#include "gauge_bench.h"

namespace autoflight_test {

using namespace gauge_test;

inline constexpr Spot kPreselectorSpots[] = {
    {"DTA", 19, 34},       {"BAR", 19, 58},        {"ALT", 40, 83},
    {"ALR", 71, 83},       {"DH", 103, 83},        {"VS", 137, 83},
    {"MAN", 172, 83},      {"knob left", 181, 45}, {"knob right", 207, 45},
    {"knob centre", 195, 45},
};

}  // namespace autoflight_test
