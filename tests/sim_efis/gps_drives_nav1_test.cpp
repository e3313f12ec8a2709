// With the course indicator on the GPS, the GPS drives NAV 1: its course, deviation and flags
// follow the GPS leg the autopilot flies, whatever NAV 1 is tuned to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "efis_fixture.h"

namespace efis_test {
namespace {

constexpr uint32_t kDesiredTrack = token::kGpsDesiredTrack;
constexpr uint32_t kCrossTrack = token::kGpsCrossTrack;  // metres, positive left of the leg
constexpr uint32_t kCourseSource = token::kCourseSourceGps;
constexpr double kNmPerMetre = 0.00054;

// The GPS's own deviation scale: five miles each way, as on its deviation bar, over the
// +-127 units of a receiver's deviation.
double gps_units(const Aircraft& a) {
    return std::clamp(a.number(kCrossTrack) * kNmPerMetre / 5.0 * 127.0, -127.0, 127.0);
}

void expect_nav1_on_the_leg(const Aircraft& a) {
    EXPECT_EQ(a.number(kVor1Course), a.number(kDesiredTrack));
    EXPECT_NEAR(a.number(kVor1Deviation), gps_units(a), 1e-6);
    EXPECT_EQ(a.flags(kVor1Flags), 0);
    EXPECT_EQ(a.number(kVor1Glideslope), 0.0);
}

struct TuningCase {
    const char* name;
    int32_t nav1;
};

class GpsDrivesNav1 : public ::testing::TestWithParam<TuningCase> {};

TEST_P(GpsDrivesNav1, ItsCourseDeviationAndFlagsFollowTheLegTheAutopilotFlies) {
    Aircraft a;
    a.tune_nav1(GetParam().nav1);
    a.send(kSetVor1Course, 123);
    a.send(event::kNavMode);
    a.send(event::kToggleCourseSource);
    ASSERT_EQ(a.number(kCourseSource), 1.0);
    a.run_frames(1);
    // At start the aircraft lies 0.6 of a mile right of the eastbound leg.
    EXPECT_EQ(a.number(kVor1Course), 90.0);
    EXPECT_NEAR(a.number(kVor1Deviation), -0.6 / 5.0 * 127.0, 0.5);
    expect_nav1_on_the_leg(a);

    // The autopilot flies onto the leg; NAV 1 shows it all the way.
    for (int second = 0; second < 300; ++second) {
        a.run_seconds(1);
        SCOPED_TRACE(second);
        expect_nav1_on_the_leg(a);
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_LT(std::abs(a.number(kVor1Deviation)), 0.5);

    // A course selected meanwhile waits for the NAV receiver.
    a.send(kVor1Up);
    EXPECT_EQ(a.number(kVor1Course), 90.0);
    a.send(event::kToggleCourseSource);
    a.run_frames(1);
    EXPECT_EQ(a.number(kVor1Course), 124.0);
    if (GetParam().nav1 == 0x1030) {
        EXPECT_NE(a.flags(kVor1Flags) & kLocalizerBit, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Nav1, GpsDrivesNav1,
                         ::testing::Values(TuningCase{"OnTheVor", 0x1340}, TuningCase{"OnTheLocalizer", 0x1030},
                                           TuningCase{"OnNoStation", 0x0800}),
                         [](const auto& info) { return std::string(info.param.name); });

// NAV 2 has no GPS to follow: it keeps its own station.
TEST(GpsDrivesNav1, Nav2KeepsItsLocalizer) {
    Aircraft a;
    a.run_frames(1);
    const int flags = a.flags(kVor2Flags);
    a.send(event::kToggleCourseSource);
    a.run_frames(1);
    EXPECT_EQ(a.flags(kVor2Flags), flags);
    EXPECT_NE(a.flags(kVor2Flags) & kLocalizerBit, 0);
    EXPECT_EQ(a.number(kVor2Course), 270.0);
}

}  // namespace
}  // namespace efis_test
