// The halves of the DIR and SYNC knobs step the selected course and heading; the SYNC centre
// sets the selected heading to the heading.
#include "qp48_gauge.h"

namespace efdisplay_qp48_test {
namespace {

// The events the DIR knob's left and right halves must send with the source reached by nav_clicks.
struct CourseStep {
    const char* name;
    int nav_clicks;  // from source 1
    Sent down;
    Sent up;
};

std::ostream& operator<<(std::ostream& out, const CourseStep& c) { return out << c.name; }

class Qp48CourseStep : public Qp48Panel, public ::testing::WithParamInterface<CourseStep> {};

// GPS and ADF rows expect the VOR 1 course events, so only VOR 2 switches the knob to the other
// course.
TEST_P(Qp48CourseStep, DirHalvesStepTheSelectedVorCourse) {
    click_times("NAV", GetParam().nav_clicks);
    click("DIR left half");
    click("DIR right half");
    // The left half is clicked first, so its down event must come before the up event.
    EXPECT_EQ(take_events(), (Events{GetParam().down, GetParam().up}));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, Qp48CourseStep,
    ::testing::Values(
        CourseStep{"Vor1", 0, {event::kVor1CourseDown, 0}, {event::kVor1CourseUp, 0}},
        CourseStep{"Vor2", 1, {event::kVor2CourseDown, 0}, {event::kVor2CourseUp, 0}},
        CourseStep{"GpsStepsVor1", 2, {event::kVor1CourseDown, 0}, {event::kVor1CourseUp, 0}},
        CourseStep{"AdfStepsVor1", 3, {event::kVor1CourseDown, 0}, {event::kVor1CourseUp, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The heading is truncated towards zero: 359.7 sends 359, 127.99 sends 127, -0.5 sends 0.
struct HeadingSync {
    const char* name;
    double heading;
    int32_t sent;
};

std::ostream& operator<<(std::ostream& out, const HeadingSync& h) { return out << h.name; }

class Qp48HeadingSync : public Qp48Panel, public ::testing::WithParamInterface<HeadingSync> {};

TEST_P(Qp48HeadingSync, SendsTheTruncatedHeading) {
    set(token::kHeading, GetParam().heading);
    click("SYNC centre");
    EXPECT_EQ(take_events(), (Events{{event::kSetSelectedHeading, GetParam().sent}}));
}

INSTANTIATE_TEST_SUITE_P(Headings, Qp48HeadingSync,
                         ::testing::Values(HeadingSync{"North", 0.0, 0},
                                           HeadingSync{"AlmostNorth", 359.7, 359},
                                           HeadingSync{"Fraction", 127.99, 127},
                                           HeadingSync{"SmallNegativeTowardZero", -0.5, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The heading is read at each click: 10, then 250.4 sends 250.
TEST_F(Qp48Panel, SyncReadsTheHeadingAtEachClick) {
    set(token::kHeading, 10.0);
    click("SYNC centre");
    set(token::kHeading, 250.4);
    click("SYNC centre");
    EXPECT_EQ(take_events(),
              (Events{{event::kSetSelectedHeading, 10}, {event::kSetSelectedHeading, 250}}));
}

// The halves send value 0 whatever the heading, here 123.
TEST_F(Qp48Panel, SyncHalvesSendTheHeadingStepsWithValueZero) {
    set(token::kHeading, 123.0);
    click("SYNC left half");
    click("SYNC right half");
    EXPECT_EQ(take_events(),
              (Events{{event::kSelectedHeadingDown, 0}, {event::kSelectedHeadingUp, 0}}));
}

// A knob half and the one step event it must repeat while held.
struct HeldHalf {
    const char* spot;
    Sent step;
};

std::ostream& operator<<(std::ostream& out, const HeldHalf& h) { return out << h.spot; }

class Qp48HeldHalf : public Qp48Panel, public ::testing::WithParamInterface<HeldHalf> {};

// Holding the spot for 40 must send more than two events, each the same step; ten more frames
// after the release must send none.
TEST_P(Qp48HeldHalf, RepeatsItsStepWhileHeld) {
    hold(GetParam().spot, 40);
    const Events sent = take_events();
    EXPECT_GT(sent.size(), 2u);
    for (const Sent& s : sent) EXPECT_EQ(s, GetParam().step);
    frames(10);
    EXPECT_TRUE(take_events().empty()) << "no step after the release";
}

// test_name keeps a spot's letters and digits for the instance name.
INSTANTIATE_TEST_SUITE_P(
    Halves, Qp48HeldHalf,
    ::testing::Values(HeldHalf{"DIR left half", {event::kVor1CourseDown, 0}},
                      HeldHalf{"DIR right half", {event::kVor1CourseUp, 0}},
                      HeldHalf{"SYNC left half", {event::kSelectedHeadingDown, 0}},
                      HeldHalf{"SYNC right half", {event::kSelectedHeadingUp, 0}}),
    [](const auto& info) { return test_name(info.param.spot); });

// Held for as long as the halves, each centre sends exactly one event.
TEST_F(Qp48Panel, HeldCentresActOnce) {
    set(token::kHeading, 45.0);
    for (const char* spot : {"SYNC centre", "DIR centre"}) {
        hold(spot, 40);
        EXPECT_EQ(take_events().size(), 1u) << spot;
    }
}

}  // namespace
}  // namespace efdisplay_qp48_test
