// The GPS: the active leg at start, how distance, bearing, track and cross-track error follow
// where the aircraft really flies, the autopilot's NAV mode steering onto the course, and the
// flight plan's waypoints becoming active in turn.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "radio_fixture.h"

namespace radio_test {
namespace {

constexpr double kPi = 3.14159265358979323846;

double ground_speed_kt(const Aircraft& a) { return a.number(kGroundSpeed) * kKnotsPerMps; }

// How the panel shows an angle token in radians: whole degrees, truncated.
unsigned shown_degrees(double radians) {
    return static_cast<unsigned>(radians * kDegreesPerRadian);
}

// The values of one frame must fit together as a GPS's do.
void expect_consistent_gps(const Aircraft& a) {
    for (uint32_t token :
         {kGroundSpeed, kTrack, kDistance, kBearing, kCrossTrack, kBearingDegrees, kDesiredTrack})
        ASSERT_TRUE(std::isfinite(a.number(token))) << std::hex << token;
    EXPECT_FALSE(a.waypoint().empty());
    EXPECT_LE(a.waypoint().size(), 5u);
    EXPECT_GE(a.number(kDistance), 0.0);
    for (uint32_t token : {kTrack, kBearing}) {
        EXPECT_GE(a.number(token), 0.0) << std::hex << token;
        EXPECT_LT(a.number(token), 2.0 * kPi) << std::hex << token;
        EXPECT_LT(shown_degrees(a.number(token)), 360u) << std::hex << token;
    }
    for (uint32_t token : {kDesiredTrack, kBearingDegrees}) {
        EXPECT_GE(a.number(token), 0.0) << std::hex << token;
        EXPECT_LT(a.number(token), 360.0) << std::hex << token;
    }
    // Bearing in degrees and in radians name the same direction.
    EXPECT_NEAR(a.number(kBearingDegrees), a.number(kBearing) * 180.0 / kPi, 1e-4);
    // The waypoint lies on the leg, so its offset across the desired track seen from the
    // aircraft is the cross-track error: positive when the aircraft is left of the leg and the
    // waypoint lies right of the desired track.
    const double off_track = (a.number(kBearingDegrees) - a.number(kDesiredTrack)) * kPi / 180.0;
    EXPECT_NEAR(a.distance_nm() * std::sin(off_track), a.cross_track_nm(), 1e-6);
}

// The track over the ground as the GPS shows it, in degrees.
double track_deg(const Aircraft& a) { return a.number(kTrack) * kDegreesPerRadian; }

// From -180 to 180.
double degrees_apart(double a, double b) { return std::remainder(a - b, 360.0); }

// The autopilot in NAV with the course indicator on the GPS: it flies the flight plan.
void fly_the_flight_plan(Aircraft& a) {
    a.send(event::kNavMode);
    a.send(kToggleCourseSource);
    ASSERT_EQ(a.number(token::kNavMode), 1.0);
    ASSERT_EQ(a.number(kCourseSource), 1.0);
}

TEST(GpsAtStart, ShowsTheLegAndWhereTheAircraftReallyFlies) {
    Aircraft a;
    expect_consistent_gps(a);
    EXPECT_GT(a.distance_nm(), 5.0);
    EXPECT_LT(a.distance_nm(), 100.0);
    EXPECT_GT(ground_speed_kt(a), 120.0);
    EXPECT_LT(ground_speed_kt(a), 250.0);
    EXPECT_NE(a.cross_track_nm(), 0.0);
    EXPECT_LT(std::abs(a.cross_track_nm()), 5.0);
    // In heading mode on the heading at start, drifting a little with the wind.
    EXPECT_LT(std::abs(degrees_apart(track_deg(a), a.number(token::kHeading))), 15.0);
}

// Heading decides the track: turned away from the leg, the GPS shows the aircraft's own track
// and a cross-track error that grows, and the bearing to the waypoint swings.
TEST(GpsInHeadingMode, TheTrackFollowsTheHeadingNotTheLeg) {
    Aircraft a;
    const double desired = a.number(kDesiredTrack);
    const double bearing_before = a.number(kBearingDegrees);
    a.send(event::kSetSelectedHeading, 66);
    a.run_seconds(120);
    EXPECT_NEAR(a.number(token::kHeading), 66.0, 0.5);
    EXPECT_LT(std::abs(degrees_apart(track_deg(a), 66.0)), 15.0);
    EXPECT_GT(std::abs(degrees_apart(track_deg(a), desired)), 10.0);
    EXPECT_EQ(a.number(kDesiredTrack), desired);
    const double off_after_two_minutes = a.cross_track_nm();
    a.run_seconds(120);
    // North of an eastbound leg is left of it: the error grows positive.
    EXPECT_GT(a.cross_track_nm(), off_after_two_minutes + 1.0);
    // Now north of the waypoint's latitude, it lies more to the south-east.
    EXPECT_GT(a.number(kBearingDegrees), bearing_before + 5.0);
    expect_consistent_gps(a);
}

TEST(GpsInNavMode, TheAutopilotSteersOntoTheLegAndTheCrossTrackErrorDiesAway) {
    Aircraft a;
    fly_the_flight_plan(a);
    const double desired = a.number(kDesiredTrack);
    const std::string waypoint = a.waypoint();
    a.run_seconds(300);
    ASSERT_EQ(a.waypoint(), waypoint);
    EXPECT_LT(std::abs(a.cross_track_nm()), 0.02);
    // Holding the leg's track over the ground, the nose into the wind.
    EXPECT_LT(std::abs(degrees_apart(track_deg(a), desired)), 0.1);
    EXPECT_GT(std::abs(degrees_apart(a.number(token::kHeading), desired)), 0.2);
    // Distance falls at the ground speed.
    const double before_nm = a.distance_nm();
    a.run_seconds(60);
    EXPECT_NEAR(before_nm - a.distance_nm(), ground_speed_kt(a) / 60.0, 0.01);
    expect_consistent_gps(a);
}

TEST(GpsInNavMode, FliesTheWholeFlightPlanAndStartsItAgain) {
    Aircraft a;
    fly_the_flight_plan(a);
    std::vector<std::string> activated{a.waypoint()};
    std::vector<int> frames_active{0};
    int frames_on_a_leg = 0;
    const int two_hours = 2 * 3600 * panel_sim::kFramesPerSecond;
    for (int frame = 0; frame < two_hours; ++frame) {
        a.run_frames(1);
        if (a.waypoint() != activated.back()) {
            activated.push_back(a.waypoint());
            frames_active.push_back(0);
        }
        ++frames_active.back();
        if (frame % 100 == 0) expect_consistent_gps(a);
        if (std::abs(a.cross_track_nm()) < 0.05) ++frames_on_a_leg;
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GT(frames_on_a_leg, two_hours / 2);
    // The plan comes round again: its waypoints keep their order.
    ASSERT_GE(activated.size(), 8u);
    size_t plan_length = 1;
    while (plan_length < activated.size() && activated[plan_length] != activated[0]) ++plan_length;
    ASSERT_LT(plan_length, activated.size()) << "the first waypoint never came back";
    EXPECT_GE(plan_length, 3u);
    for (size_t i = plan_length; i < activated.size(); ++i)
        EXPECT_EQ(activated[i], activated[i - plan_length]) << i;
    // Every leg takes minutes to fly, none a single frame.
    for (size_t i = 1; i + 1 < frames_active.size(); ++i)
        EXPECT_GT(frames_active[i], 60 * panel_sim::kFramesPerSecond) << activated[i];
}

// On the NAV receiver, NAV mode flies the selected course through the VOR NAV 1 is tuned to:
// its course deviation dies away.
TEST(VorInNavMode, TheAutopilotSteersOntoTheSelectedCourse) {
    Aircraft a;
    ASSERT_EQ(a.number(kCourseSource), 0.0);
    a.send(event::kNavMode);
    const double deviation_at_start = std::abs(a.number(token::kVor1CourseDeviation));
    ASSERT_GT(deviation_at_start, 10.0);
    a.run_seconds(600);
    EXPECT_LT(std::abs(a.number(token::kVor1CourseDeviation)), 2.0);
    EXPECT_LT(std::abs(degrees_apart(track_deg(a), a.number(token::kVor1Course))), 2.0);
}

TEST(GpsInFlight, KeepsItsOwnStateWhateverIsWrittenIntoItsTokens) {
    Aircraft a;
    Aircraft untouched;
    for (uint32_t token :
         {kGroundSpeed, kTrack, kDistance, kBearing, kCrossTrack, kBearingDegrees, kDesiredTrack})
        a.store.set_number(token, std::numeric_limits<double>::quiet_NaN());
    a.store.set_text(kWaypoint, "XXXXX");
    a.run_frames(1);
    untouched.run_frames(1);
    for (uint32_t token :
         {kGroundSpeed, kTrack, kDistance, kBearing, kCrossTrack, kBearingDegrees, kDesiredTrack})
        EXPECT_EQ(a.number(token), untouched.number(token)) << std::hex << token;
    EXPECT_EQ(a.waypoint(), untouched.waypoint());
}

}  // namespace
}  // namespace radio_test
