// The ground: flat, at the airport's elevation. However the aircraft comes down, it never goes
// below the ground; the descent ends on it, the aircraft says so once, and it flies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aircraft_fixture.h"
#include "panel_sim/flight_envelope.h"

namespace sim_test {
namespace {

// Every altitude check in this file compares exactly with this elevation, so the aircraft must end
// on it precisely, not merely near it.
constexpr double kGroundFt = panel_sim::kGroundElevationFt;
constexpr const char* kGroundReport = "the aircraft reached the ground at 500 ft";

// An aircraft whose reports are kept.
struct ReportingAircraft : Aircraft {
    // The callback is registered at construction, so every report from the first frame on is
    // appended to reports in the order it is made.
    ReportingAircraft() {
        aircraft.on_report([this](const std::string& text) { reports.push_back(text); });
    }
    std::vector<std::string> reports;
};

struct DescentCase {
    const char* name;
    void (*start_down)(Aircraft& a);
};

constexpr int32_t kFullTravel = 16383;

constexpr DescentCase kDescents[] = {
    {"VerticalAutopilotDescending",
     [](Aircraft& a) {
         // An altitude target of 0 is no higher than the ground (an altitude set to 0 puts the
         // aircraft on it, as the last test shows), so the autopilot keeps descending until the
         // ground stops it.
         a.send(kSetVerticalSpeedTarget, -1500);
         a.send(kSetAltitudeTarget, 0);
         a.engage();
     }},
    {"GlideWithTheMixtureCut", [](Aircraft& a) { a.send(event::kSetMixtureLever, 0); }},
    {"DiveHeldAtFullPower",
     [](Aircraft& a) {
         // Full power with the steepest descent the envelope allows, the hardest arrival of the
         // three.
         a.climb_power();
         a.set_vertical_speed_fpm(-panel_sim::kMaxVerticalSpeedFpm);
     }},
};

class DescentToTheGround : public ::testing::TestWithParam<DescentCase> {};

TEST_P(DescentToTheGround, EndsOnItSaidOnceAndTheAircraftGoesOn) {
    ReportingAircraft a;
    a.set(kAltitude, 1500.0);
    GetParam().start_down(a);
    // -1 means the aircraft has not reached the ground yet; from then on it holds the report count
    // from the first frame spent there.
    int reports_at_arrival = -1;
    // Five minutes of frames, run one at a time so that any single frame below the ground is
    // caught.
    for (int frame = 0; frame < 5 * 60 * panel_sim::kFramesPerSecond; ++frame) {
        a.run_frames(1);
        ASSERT_GE(a.altitude(), kGroundFt) << "frame " << frame;
        // Taking the count in the first frame on the ground is what makes the check below prove
        // the report came in that same frame.
        if (reports_at_arrival < 0 && a.altitude() == kGroundFt) reports_at_arrival = static_cast<int>(a.reports.size());
    }
    EXPECT_EQ(reports_at_arrival, 1) << "said in the frame it reached the ground";
    EXPECT_EQ(a.altitude(), kGroundFt);
    EXPECT_EQ(a.vertical_speed_fpm(), 0.0);
    EXPECT_EQ(a.store.number(token::kRadioAltitude), 0.0);
    EXPECT_EQ(a.reports, std::vector<std::string>{kGroundReport});
    // It goes on moving over the map.
    const double tick = a.store.number(kTickCount);
    a.run_seconds(10);
    EXPECT_GT(a.store.number(kTickCount), tick);
    EXPECT_GT(a.ground_speed_kt(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Ways, DescentToTheGround, ::testing::ValuesIn(kDescents),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Ground, AClimbTakesTheAircraftUpAgainAndTheNextArrivalIsSaidAgain) {
    ReportingAircraft a;
    // 100 ft at 1000 fpm takes 6 s, so 30 s leaves the aircraft on the ground well before the
    // checks.
    a.set(kAltitude, kGroundFt + 100.0);
    a.set_vertical_speed_fpm(-1000.0);
    a.run_seconds(30);
    ASSERT_EQ(a.altitude(), kGroundFt);
    ASSERT_EQ(a.reports.size(), 1u);

    a.climb_power();
    a.send(kSetVerticalSpeedTarget, 1000);
    a.send(kSetAltitudeTarget, 0);
    a.engage();
    a.run_seconds(60);
    EXPECT_GT(a.altitude(), kGroundFt + 500.0);
    // Leaving the ground adds no report: the count is still the first arrival's one.
    EXPECT_EQ(a.reports.size(), 1u);

    a.send(kSetVerticalSpeedTarget, -2000);
    a.run_seconds(120);
    EXPECT_EQ(a.altitude(), kGroundFt);
    // The second descent must be reported again, so reporting is not a one-time latch.
    EXPECT_EQ(a.reports.size(), 2u);
}

TEST(Ground, AnAircraftPutOnItIsNotSaidToHaveReachedIt) {
    ReportingAircraft a;
    // An altitude of 0 is taken as the ground elevation at once, with no descent to it.
    a.set(kAltitude, 0.0);
    ASSERT_EQ(a.altitude(), kGroundFt);
    a.set_vertical_speed_fpm(-500.0);
    a.run_seconds(10);
    EXPECT_EQ(a.altitude(), kGroundFt);
    EXPECT_EQ(a.vertical_speed_fpm(), 0.0);
    // No report, because the aircraft was put on the ground instead of coming down onto it.
    EXPECT_TRUE(a.reports.empty());
}

}  // namespace
}  // namespace sim_test
