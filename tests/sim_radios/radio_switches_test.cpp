// The audio panel's selections and the course indicator's source.
#include <gtest/gtest.h>

#include <string>

#include "radio_fixture.h"

namespace radio_test {
namespace {

// Every switch token, to check that an event changes its own and no other.
constexpr uint32_t kSwitchTokens[] = {kCom1Selected, kCom2Selected, kComSplit,
                                      kMarkerAudio,  kNav1Ident,    kNav2Ident,
                                      kDmeAudio,     kAdfAudio,     kCourseSource};

// One switch: the name becomes the test's suffix, and the event is expected to flip only this
// token.
struct ToggleCase {
    const char* name;
    uint32_t event;
    uint32_t token;
};

class Toggle : public ::testing::TestWithParam<ToggleCase> {};

// A fresh Aircraft that receives no events is the baseline, so every other switch must still hold
// its starting value after the event.
TEST_P(Toggle, FlipsItsTokenBetween0And1AndNothingElse) {
    const ToggleCase& c = GetParam();
    Aircraft a;
    const Aircraft untouched;
    const double at_start = a.number(c.token);
    // Flipping is checked as 1 − start, which only means a toggle when the start is exactly 0 or
    // 1.
    ASSERT_TRUE(at_start == 0.0 || at_start == 1.0);

    EXPECT_TRUE(a.send(c.event));
    EXPECT_EQ(a.number(c.token), 1.0 - at_start);
    for (uint32_t token : kSwitchTokens) {
        if (token != c.token) {
            EXPECT_EQ(a.number(token), untouched.number(token)) << std::hex << token;
        }
    }

    // A second send restores the start value, which shows that the toggle is its own inverse and
    // that the event's value, here −3, is ignored.
    EXPECT_TRUE(a.send(c.event, -3));  // the value plays no part
    EXPECT_EQ(a.number(c.token), at_start);
}

TEST_P(Toggle, TurnsAnOddValueOn) {
    // The panel lights a switch's lamp only for exactly 1.0, so anything else counts as off.
    for (double odd : {0.5, -1.0, 2.0}) {
        Aircraft a;
        a.set(GetParam().token, odd);
        a.send(GetParam().event);
        EXPECT_EQ(a.number(GetParam().token), 1.0) << odd;
    }
}

// The word tokens must match exactly, and a sample of the GPS, DME and marker readings must be
// unchanged after a single toggle.
TEST_P(Toggle, LeavesTheRadiosAndTheGpsAlone) {
    Aircraft a;
    const Aircraft untouched;
    a.send(GetParam().event);
    for (uint32_t token : kWordTokens)
        EXPECT_EQ(a.word(token), untouched.word(token)) << std::hex << token;
    for (uint32_t token :
         {kDistance, kBearing, kTrack, kDme1Distance, kDme2Distance, kMarkerBeacon})
        EXPECT_EQ(a.number(token), untouched.number(token)) << std::hex << token;
}

// The COM1 and COM2 selections are not toggles, so they are left out here and covered by
// SelectCom.
INSTANTIATE_TEST_SUITE_P(
    Switches, Toggle,
    ::testing::Values(ToggleCase{"ComSplit", kToggleSplit, kComSplit},
                      ToggleCase{"MarkerAudio", kToggleMarkerAudio, kMarkerAudio},
                      ToggleCase{"Nav1Ident", kToggleNav1Ident, kNav1Ident},
                      ToggleCase{"Nav2Ident", kToggleNav2Ident, kNav2Ident},
                      ToggleCase{"DmeAudio", kToggleDmeAudio, kDmeAudio},
                      ToggleCase{"AdfAudio", kToggleAdfAudio, kAdfAudio},
                      ToggleCase{"CourseSource", kToggleCourseSource, kCourseSource}),
    [](const auto& info) { return std::string(info.param.name); });

// The receiver the event selects, and the other receiver, which must end up deselected.
struct SelectCase {
    const char* name;
    uint32_t event;
    uint32_t selected;
    uint32_t deselected;
};

class SelectCom : public ::testing::TestWithParam<SelectCase> {};

// The three bits of start give the initial selected, deselected and split values; for example,
// start 6 has the other receiver on and split on, with the selected one off. That makes eight
// starts in all.
TEST_P(SelectCom, SelectsThatReceiverAloneAndEndsTheSplit) {
    const SelectCase& c = GetParam();
    // From every combination of the three selections.
    for (int start = 0; start < 8; ++start) {
        // Labels any failure with the start combination that produced it.
        SCOPED_TRACE(start);
        Aircraft a;
        a.set(c.selected, start & 1 ? 1.0 : 0.0);
        a.set(c.deselected, start & 2 ? 1.0 : 0.0);
        a.set(kComSplit, start & 4 ? 1.0 : 0.0);
        // The value 1 here and the missing value on the second send show that the outcome does not
        // depend on the event's value.
        EXPECT_TRUE(a.send(c.event, 1));
        EXPECT_EQ(a.number(c.selected), 1.0);
        EXPECT_EQ(a.number(c.deselected), 0.0);
        EXPECT_EQ(a.number(kComSplit), 0.0);
        // Selecting again changes nothing.
        a.send(c.event);
        EXPECT_EQ(a.number(c.selected), 1.0);
        EXPECT_EQ(a.number(c.deselected), 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Receivers, SelectCom,
    ::testing::Values(SelectCase{"Com1", kSelectCom1, kCom1Selected, kCom2Selected},
                      SelectCase{"Com2", kSelectCom2, kCom2Selected, kCom1Selected}),
    [](const auto& info) { return std::string(info.param.name); });

// Turning split on and then off leaves the COM2 selection underneath it untouched.
TEST(ComSplit, KeepsTheSelectionUnderItForWhenItEnds) {
    Aircraft a;
    a.send(kSelectCom2);
    a.send(kToggleSplit);
    EXPECT_EQ(a.number(kComSplit), 1.0);
    EXPECT_EQ(a.number(kCom2Selected), 1.0);
    a.send(kToggleSplit);
    EXPECT_EQ(a.number(kComSplit), 0.0);
    EXPECT_EQ(a.number(kCom2Selected), 1.0);
    EXPECT_EQ(a.number(kCom1Selected), 0.0);
}

// All seven toggles are sent first, so most switches sit away from their initial value; then 30
// simulated seconds check that running frames does not rewrite them.
TEST(Switches, KeepTheirStateAsFramesRun) {
    Aircraft a;
    for (uint32_t event : {kToggleSplit, kToggleMarkerAudio, kToggleNav1Ident, kToggleNav2Ident,
                           kToggleDmeAudio, kToggleAdfAudio, kToggleCourseSource})
        a.send(event);
    // Sized from kSwitchTokens, so a token added to that list is checked here too, including both
    // COM selections.
    double after_events[std::size(kSwitchTokens)];
    for (size_t i = 0; i < std::size(kSwitchTokens); ++i)
        after_events[i] = a.number(kSwitchTokens[i]);
    a.run_seconds(30);
    for (size_t i = 0; i < std::size(kSwitchTokens); ++i)
        EXPECT_EQ(a.number(kSwitchTokens[i]), after_events[i]) << std::hex << kSwitchTokens[i];
}

}  // namespace
}  // namespace radio_test
