// The flight path follows the engine, as a user of the panel finds it: the quadrant's levers
// pulled back, the autopilot asked to climb.
#include <gtest/gtest.h>

#include <string>

#include "panel_abi/vocabulary/units.h"
#include "runner_flight.h"

namespace sim_runner_test {
namespace {

// The quadrant's strips: power lever (left), mixture lever (right); dragging below a strip's
// bottom edge sets the lever to 0: idle, or idle cut-off.
constexpr const char* kPlace = "place q powerquad ORIN_520_Quadrant\nplace ap autoflight autopilot\n";
constexpr const char* kPowerToIdle = "drag q 20 30 20 75\n";
constexpr const char* kMixtureToCutOff = "drag q 80 30 80 75\n";
// VS engages at +100 fpm from level flight; nine clicks on the knob make it +1000.
constexpr const char* kClimbAThousand =
    "click ap 370 85\nclick ap 470 88\nclick ap 470 88\nclick ap 470 88\nclick ap 470 88\nclick ap 470 88\n"
    "click ap 470 88\nclick ap 470 88\nclick ap 470 88\nclick ap 470 88\n";

struct PathCase {
    const char* name;
    std::string controls;
    double lowest_fpm;
    double highest_fpm;
    double highest_altitude_ft;  // three minutes later, from 8500 ft
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class FlightPathThroughThePanel : public ::testing::TestWithParam<PathCase> {};

TEST_P(FlightPathThroughThePanel, FollowsTheEngine) {
    const PathCase& c = GetParam();
    const std::vector<std::string> tokens = lines_of_type(
        run_with_aircraft(std::string(kPlace) + "token 0x340\n" + c.controls + "frames 3240\ntoken 0x41\ntoken 0x4a\ntoken 0x340\n"),
        "token");
    ASSERT_EQ(tokens.size(), 4u);
    const double fpm = field(tokens[1], "value") / panel_abi::units::kVerticalSpeedUnitsPerFpm;
    EXPECT_GE(fpm, c.lowest_fpm) << tokens[1];
    EXPECT_LE(fpm, c.highest_fpm) << tokens[1];
    EXPECT_LT(field(tokens[2], "value"), c.highest_altitude_ft) << tokens[2];
    // Slower than in cruise: down to about the best glide speed.
    EXPECT_LT(field(tokens[3], "value"), field(tokens[0], "value") - 10.0);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, FlightPathThroughThePanel,
    ::testing::Values(
        // The autopilot cannot hold a climb the engine cannot give.
        PathCase{"IdlePowerWithAClimbTargetDescends", std::string(kPowerToIdle) + kClimbAThousand, -1400.0, -100.0,
                 8500.0},
        PathCase{"IdlePowerLosesHeight", kPowerToIdle, -1400.0, -500.0, 7500.0},
        PathCase{"MixtureCutOffGlides", kMixtureToCutOff, -1400.0, -700.0, 7000.0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sim_runner_test
