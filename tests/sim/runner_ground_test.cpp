// The ground as a user of the panel finds it: a descent into it ends there, the runner prints
// one line for it, and the script goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel_abi/vocabulary/units.h"
#include "runner_flight.h"

namespace sim_runner_test {
namespace {

TEST(GroundThroughTheRunner, ADescentIntoItIsSaidOnceAndTheScriptGoesOn) {
    // From 1000 ft at 1500 fpm down, held by the pilot: the ground at 500 ft after 20 s.
    const std::string descent = std::to_string(-1500.0 * panel_abi::units::kVerticalSpeedUnitsPerFpm);
    const std::vector<std::string> lines = run_with_aircraft(
        "set 0x4a 1000\n"
        "set 0x41 " + descent + "\n"
        "frames 1080\n"
        "token 0x4a\n"
        "token 0x41\n"
        "frames 180\n"
        "echo still flying\n");

    const std::vector<std::string> reports = lines_of_type(lines, "aircraft");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("\"text\":\"the aircraft reached the ground at 500 ft\""), std::string::npos)
        << reports[0];
    EXPECT_NEAR(field(reports[0], "frame"), 20.0 * 18.0, 2.0) << reports[0];

    const std::vector<std::string> tokens = lines_of_type(lines, "token");
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(field(tokens[0], "value"), 500.0) << tokens[0];
    EXPECT_EQ(field(tokens[1], "value"), 0.0) << tokens[1];
    EXPECT_EQ(lines_of_type(lines, "echo").size(), 1u);
}

}  // namespace
}  // namespace sim_runner_test
