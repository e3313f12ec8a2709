// The engine control quadrant as the host draws it, compared with reviewed goldens: the
// power, propeller and mixture knobs where the simulator's lever positions put them (0 at the
// back of the strip, 16383 fully forward). Each case sets the three lever tokens, runs a frame
// and draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "gauge_drawing.h"
#include "golden_case.h"
#include "picture_compare.h"
#include "powerquad/quadrant_gauge.h"

namespace golden {
namespace {

using gauge_test::GaugeBench;
using gauge_test::GaugeDrawing;
using gauge_test::kNoInstance;
using powerquad_test::kQuadrant;
namespace token = panel_abi::token;

struct QuadrantCase {
    const char* name;   // also the golden's name
    const char* shows;  // what the reviewed picture shows
    double power;
    double propeller;
    double mixture;
};


const QuadrantCase kCases[] = {
    {"powerquad_power_forward",
     "power knob fully forward, propeller knob half way, mixture knob fully back", 16383, 8192,
     0},
    {"powerquad_power_back",
     "power knob fully back, propeller and mixture knobs fully forward", 0, 16383, 16383},
};

Picture draw_case(const QuadrantCase& quadrant_case) {
    GaugeBench gauge;
    EXPECT_NE(gauge.place(kQuadrant), kNoInstance) << gauge.error();
    if (gauge.gauge() == kNoInstance) return nullptr;
    gauge.set(token::kPowerLever, quadrant_case.power);
    gauge.set(token::kPropellerLever, quadrant_case.propeller);
    gauge.set(token::kMixtureLever, quadrant_case.mixture);
    gauge.frame();
    return GaugeDrawing(gauge).draw(gauge.gauge());
}

INSTANTIATE_TEST_SUITE_P(Powerquad, GoldenPicture, ::testing::ValuesIn(golden_cases(kCases, draw_case)),
                         case_name);

// The two lever settings must not pass for each other under the tolerance.
TEST(QuadrantGoldenCases, TheTwoLeverSettingsLookDifferent) {
    const Picture forward = draw_case(kCases[0]);
    const Picture back = draw_case(kCases[1]);
    ASSERT_TRUE(forward && back);
    const Comparison comparison = compare_pictures(forward.get(), back.get());
    EXPECT_FALSE(comparison.matches()) << describe(comparison);
}

}  // namespace
}  // namespace golden
