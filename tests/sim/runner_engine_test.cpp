// The governor as a user of the panel finds it: the quadrant's propeller and power levers
// pushed full forward never take the engine past its 2500 RPM red line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "panel_abi/vocabulary/units.h"
#include "runner_flight.h"

namespace sim_runner_test {
namespace {

double rpm_of(const std::string& engine_speed_line) {
    namespace units = panel_abi::units;
    return field(engine_speed_line, "value") / units::kEngineSpeedUnitsPerFactor * units::kStandardEngineSpeedScale /
           units::kEngineSpeedScaleDivisor;
}

TEST(GovernorThroughThePanel, FullForwardStopsAtTheRedLine) {
    // Above a strip's top edge a drag sets its lever to full travel.
    std::string script =
        "place q powerquad ORIN_520_Quadrant\n"
        "drag q 55 30 55 -5\n"
        "drag q 20 30 20 -5\n";
    for (int second = 0; second < 60; ++second) script += "frames 18\ntoken 0x87\n";
    const std::vector<std::string> speeds = lines_of_type(run_with_aircraft(script), "token");
    ASSERT_EQ(speeds.size(), 60u);
    double fastest = 0.0;
    for (const std::string& line : speeds) fastest = std::max(fastest, rpm_of(line));
    EXPECT_LE(fastest, 2500.0 + 1e-6);
    EXPECT_NEAR(rpm_of(speeds.back()), 2500.0, 1.0);
}

}  // namespace
}  // namespace sim_runner_test
