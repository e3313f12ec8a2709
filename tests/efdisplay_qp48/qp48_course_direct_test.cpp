// The DIR knob's centre sets the selected VOR course to the bearing towards the navigation
// source.
#include "qp48_gauge.h"

#include <cmath>
#include <limits>

namespace efdisplay_qp48_test {
namespace {

// One row per navigation source and worked sum; expected is the single event the DIR centre click
// must send.
struct CourseDirect {
    const char* name;
    int nav_clicks;   // from source 1: 0 VOR 1, 1 VOR 2, 2 GPS, 3 ADF
    uint32_t bearing_token;
    double bearing;
    double heading;   // made the last refreshed heading by a heading sync first
    Sent expected;
};

std::ostream& operator<<(std::ostream& out, const CourseDirect& c) { return out << c.name; }

class Qp48CourseDirect : public Qp48Panel, public ::testing::WithParamInterface<CourseDirect> {};

// The SYNC click makes the heading the one course direct uses; take_events then drops its
// set-heading event so only the DIR event is compared.
TEST_P(Qp48CourseDirect, SendsTheCourseTowardsTheSource) {
    const CourseDirect& c = GetParam();
    set(token::kHeading, c.heading);
    click("SYNC centre");
    take_events();
    // Four NAV clicks go round VOR 1, VOR 2, GPS and ADF back to VOR 1.
    click_times("NAV", c.nav_clicks);
    set(c.bearing_token, c.bearing);
    click("DIR centre");
    EXPECT_EQ(take_events(), (Events{c.expected}));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, Qp48CourseDirect,
    ::testing::Values(
        CourseDirect{"Vor1WrapsAbove360", 0, token::kVor1RelativeBearing, 350.2, 20.0,
                     {event::kSetVor1Course, 11}},
        CourseDirect{"Vor1AddsOneDegree", 0, token::kVor1RelativeBearing, 45.0, 10.0,
                     {event::kSetVor1Course, 56}},
        CourseDirect{"Vor1Sum360StaysAt360", 0, token::kVor1RelativeBearing, 300.0, 59.0,
                     {event::kSetVor1Course, 360}},
        CourseDirect{"Vor1SumJustBelow361", 0, token::kVor1RelativeBearing, 300.0, 59.9,
                     {event::kSetVor1Course, 360}},
        CourseDirect{"Vor1Sum361WrapsTo1", 0, token::kVor1RelativeBearing, 300.0, 60.0,
                     {event::kSetVor1Course, 1}},
        CourseDirect{"Vor1NegativeSumCountsAsAbove360", 0, token::kVor1RelativeBearing, -100.0, 0.0,
                     {event::kSetVor1Course, -459}},
        CourseDirect{"Vor2SetsTheVor2Course", 1, token::kVor2RelativeBearing, 350.2, 20.0,
                     {event::kSetVor2Course, 11}},
        CourseDirect{"Vor2Sum360StaysAt360", 1, token::kVor2RelativeBearing, 180.0, 179.0,
                     {event::kSetVor2Course, 360}},
        CourseDirect{"GpsFullCircleWrapsTo0", 2, token::kGpsBearing, 6.2832, 20.0,
                     {event::kSetVor1Course, 0}},
        CourseDirect{"GpsIgnoresTheHeading", 2, token::kGpsBearing, 6.2, 20.0,
                     {event::kSetVor1Course, 355}},
        CourseDirect{"GpsJustBelow360", 2, token::kGpsBearing, 6.283, 0.0,
                     {event::kSetVor1Course, 359}},
        CourseDirect{"AdfAddsNoDegree", 3, token::kAdfRelativeBearing, 100.0, 20.0,
                     {event::kSetVor1Course, 120}},
        CourseDirect{"AdfSum360StaysAt360", 3, token::kAdfRelativeBearing, 340.0, 20.0,
                     {event::kSetVor1Course, 360}},
        CourseDirect{"AdfWrapsAbove360", 3, token::kAdfRelativeBearing, 350.0, 20.5,
                     {event::kSetVor1Course, 10}},
        CourseDirect{"AfterAFullNavCycleVor1Again", 4, token::kVor1RelativeBearing, 90.0, 0.0,
                     {event::kSetVor1Course, 91}}),
    [](const auto& info) { return std::string(info.param.name); });

// The heading token is 200 but nothing has refreshed it, so 30 + 0 + 1 = 31 is sent.
TEST_F(Qp48Panel, CourseDirectUsesHeadingZeroBeforeAnyRefresh) {
    set(token::kHeading, 200.0);
    set(token::kVor1RelativeBearing, 30.0);
    click("DIR centre");
    EXPECT_EQ(take_events(), (Events{{event::kSetVor1Course, 31}}));
}

// The sync reads heading 20; the later 90 is never refreshed, so 30 + 20 + 1 = 51 is sent.
TEST_F(Qp48Panel, CourseDirectUsesTheHeadingOfTheLastSync) {
    set(token::kHeading, 20.0);
    click("SYNC centre");
    set(token::kHeading, 90.0);
    set(token::kVor1RelativeBearing, 30.0);
    take_events();
    click("DIR centre");
    EXPECT_EQ(take_events(), (Events{{event::kSetVor1Course, 51}}));
}

// Each click reads the bearing then current, giving 31 and then 41.
TEST_F(Qp48Panel, CourseDirectReadsTheBearingAtTheClick) {
    set(token::kVor1RelativeBearing, 30.0);
    click("DIR centre");
    set(token::kVor1RelativeBearing, 40.0);
    click("DIR centre");
    EXPECT_EQ(take_events(), (Events{{event::kSetVor1Course, 31}, {event::kSetVor1Course, 41}}));
}

// A NaN bearing gives course 0; for a GPS bearing of 1e300 only the event id is checked, not the
// value.
TEST_F(Qp48Panel, CourseDirectSurvivesWildValues) {
    set(token::kVor1RelativeBearing, std::numeric_limits<double>::quiet_NaN());
    click("DIR centre");
    // Two NAV clicks from VOR 1 select GPS.
    click_times("NAV", 2);
    set(token::kGpsBearing, 1e300);
    click("DIR centre");
    const Events sent = take_events();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (Sent{event::kSetVor1Course, 0})) << "NaN becomes 0";
    EXPECT_EQ(sent[1].id, event::kSetVor1Course);
}

}  // namespace
}  // namespace efdisplay_qp48_test
