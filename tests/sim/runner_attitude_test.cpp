// The attitude display on the simulated aircraft: a climb moves the sphere's horizon down
// below the aircraft symbol, a descent moves it up (the pictures themselves are checked in
// tests/efis_pictures).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runner_flight.h"

namespace sim_runner_test {
namespace {

// The autopilot head's VS button engages the vertical autopilot at +100 fpm from level
// flight; each click on the knob's right or left half steps the target by 100 fpm.
constexpr const char* kEngageVerticalSpeed =
    "place ap autoflight autopilot\n"
    "place adi efdisplay qd42eadi\n"
    "click ap 370 85\n";
constexpr const char* kKnobUp = "click ap 470 88\n";
constexpr const char* kKnobDown = "click ap 425 88\n";

struct SphereCase {
    const char* name;
    int knob_clicks;  // positive up, negative down, from +100 fpm
    int sense;        // +1: the sphere's horizon moves down the display
};

void PrintTo(const SphereCase& c, std::ostream* out) { *out << c.name; }

class AttitudeDisplayInFlight : public ::testing::TestWithParam<SphereCase> {};

TEST_P(AttitudeDisplayInFlight, ShowsTheClimbOrDescentTheRightWayUp) {
    const SphereCase& c = GetParam();
    std::string script = kEngageVerticalSpeed;
    for (int i = 0; i < std::abs(c.knob_clicks); ++i) script += c.knob_clicks > 0 ? kKnobUp : kKnobDown;
    script += "frames 180\nshow adi 1\ntoken 0x41\n";
    const std::vector<std::string> lines = run_with_aircraft(script);
    const std::vector<std::string> sphere = lines_of_type(lines, "element");
    const std::vector<std::string> vertical_speed = lines_of_type(lines, "token");
    ASSERT_EQ(sphere.size(), 1u);
    ASSERT_EQ(vertical_speed.size(), 1u);
    EXPECT_NE(sphere[0].find("\"kind\":\"sprite\""), std::string::npos) << sphere[0];
    // Climbing or descending as asked...
    EXPECT_GT(field(vertical_speed[0], "value") * c.sense, 500.0) << vertical_speed[0];
    // ... and the sphere's window looking higher into the sphere in a climb (a negative shift,
    // pixels with y downwards), which moves the horizon down: sky below the aircraft symbol.
    EXPECT_LT(field(sphere[0], "y") * c.sense, -4.0) << sphere[0];
}

INSTANTIATE_TEST_SUITE_P(Flights, AttitudeDisplayInFlight,
                         ::testing::Values(SphereCase{"Climb1000", 9, +1}, SphereCase{"Descent1000", -11, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sim_runner_test
