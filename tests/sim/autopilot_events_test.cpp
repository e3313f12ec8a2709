// The key events of the autopilot head: lateral mode buttons, targets, and the pairs that
// engage and disengage the vertical autopilot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aircraft_fixture.h"
#include "panel_sim/flight_envelope.h"

namespace sim_test {
namespace {

struct ToggleCase {
    const char* name;
    uint32_t event;
    uint32_t mode_token;
};

class ModeButton : public ::testing::TestWithParam<ToggleCase> {};

constexpr uint32_t kLateralModeTokens[] = {kHeadingMode, kNavMode, kApproachMode, kBackCourseMode};

bool lateral_mode_token(uint32_t token) {
    for (uint32_t mode : kLateralModeTokens)
        if (mode == token) return true;
    return false;
}

// For each of five starting states (each lateral mode lit alone, or none, since 0 matches no mode
// token) the button is pressed twice. The first press lights its mode alone unless it was already
// lit, in which case all four go dark; the second press reverses that. Example with the Nav button
// and heading lit: after the first press only nav is 1, and after the second all four are 0.
TEST_P(ModeButton, EngagesItsModeAloneAndDropsItWhenPressedAgain) {
    Aircraft a;
    // A fresh aircraft that is sent nothing gives the baseline values of the tokens that must not
    // move.
    const Aircraft untouched;
    // From each lateral mode engaged, and from none.
    for (uint32_t engaged_before : {kHeadingMode, kNavMode, kApproachMode, kBackCourseMode, 0u}) {
        SCOPED_TRACE(::testing::Message() << "engaged before: 0x" << std::hex << engaged_before);
        // `a` is reused across passes and keeps the previous pass's presses, so all four lateral
        // tokens are reset to the starting state each time.
        for (uint32_t mode : kLateralModeTokens) a.set(mode, mode == engaged_before ? 1.0 : 0.0);
        const bool was_on = engaged_before == GetParam().mode_token;

        // send reports whether the event was taken. ASSERT stops the test here, because every
        // later check would be meaningless if it was not.
        ASSERT_TRUE(a.send(GetParam().event));
        for (uint32_t mode : kLateralModeTokens)
            EXPECT_EQ(a.store.number(mode), mode == GetParam().mode_token && !was_on ? 1.0 : 0.0)
                << "mode token 0x" << std::hex << mode;
        // Every other changing token must still match the fresh aircraft. The glide slope is
        // skipped because the approach button arms it. No frames are run, so even the tick count
        // must be equal.
        for (uint32_t token : kChangingTokens) {
            if (lateral_mode_token(token) || token == kGlideslopeMode) continue;
            EXPECT_EQ(a.store.number(token), untouched.store.number(token)) << "token 0x" << std::hex << token;
        }

        // The event value 77 is ignored by the button; only the press counts.
        ASSERT_TRUE(a.send(GetParam().event, 77));  // the value plays no part
        for (uint32_t mode : kLateralModeTokens)
            EXPECT_EQ(a.store.number(mode), mode == GetParam().mode_token && was_on ? 1.0 : 0.0)
                << "mode token 0x" << std::hex << mode;
    }
}

// A value that is neither 0 nor 1 counts as engaged. The first press drops it to exactly 0, and
// the second lights it at exactly 1.
TEST_P(ModeButton, SwitchesAModeHoldingAnOddValueOff) {
    Aircraft a;
    a.set(GetParam().mode_token, 0.5);
    a.send(GetParam().event);
    EXPECT_EQ(a.store.number(GetParam().mode_token), 0.0);
    a.send(GetParam().event);
    EXPECT_EQ(a.store.number(GetParam().mode_token), 1.0);
}

// Each case's name becomes the suffix of the test name through the lambda.
INSTANTIATE_TEST_SUITE_P(Buttons, ModeButton,
                         ::testing::Values(ToggleCase{"Heading", kHeadingButton, kHeadingMode},
                                           ToggleCase{"Nav", kNavButton, kNavMode},
                                           ToggleCase{"Approach", kApproachButton, kApproachMode},
                                           ToggleCase{"BackCourse", kBackCourseButton,
                                                      kBackCourseMode}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SequenceCase {
    const char* name;
    // Buttons are sent one after another on a fresh aircraft, which starts with heading mode lit.
    std::vector<uint32_t> buttons;  // pressed in turn, from the start (heading mode engaged)
    uint32_t engaged;               // the one lateral mode lit after them; 0 for none
};

class LateralModes : public ::testing::TestWithParam<SequenceCase> {};

// At most one lateral mode may be lit after the presses. The glide slope token must follow the
// approach mode exactly.
TEST_P(LateralModes, AreOneAtATime) {
    Aircraft a;
    for (uint32_t button : GetParam().buttons) ASSERT_TRUE(a.send(button));
    for (uint32_t mode : kLateralModeTokens)
        EXPECT_EQ(a.store.number(mode), mode == GetParam().engaged ? 1.0 : 0.0) << "mode token 0x" << std::hex << mode;
    // The approach mode arms the glide slope; no other mode does.
    EXPECT_EQ(a.store.number(kGlideslopeMode), GetParam().engaged == kApproachMode ? 1.0 : 0.0);
}

// Example traces: in NavApproachReverseAfterHeading, heading is replaced by nav, then by approach,
// then by back course, which leaves back course alone and the glide slope disarmed. In
// HeadingAgainDropsIt, pressing the already lit heading button leaves nothing lit.
INSTANTIATE_TEST_SUITE_P(
    Sequences, LateralModes,
    ::testing::Values(SequenceCase{"HeadingAtStart", {}, kHeadingMode},
                      SequenceCase{"NavAfterHeading", {kNavButton}, kNavMode},
                      SequenceCase{"NavApproachReverseAfterHeading", {kNavButton, kApproachButton, kBackCourseButton},
                                   kBackCourseMode},
                      SequenceCase{"ApproachArmsTheGlideSlope", {kApproachButton}, kApproachMode},
                      SequenceCase{"ApproachDroppedDisarmsIt", {kApproachButton, kApproachButton}, 0},
                      SequenceCase{"HeadingAgainDropsIt", {kHeadingButton}, 0},
                      SequenceCase{"HeadingBackAfterApproach", {kApproachButton, kHeadingButton}, kHeadingMode},
                      SequenceCase{"ReverseThenNav", {kBackCourseButton, kNavButton}, kNavMode}),
    [](const auto& info) { return std::string(info.param.name); });

struct TargetCase {
    const char* name;
    uint32_t event;
    int32_t value;
    uint32_t target_token;
};

class TargetEvent : public ::testing::TestWithParam<TargetCase> {};

// The event's value must land verbatim in its target token, and no other changing token may move.
TEST_P(TargetEvent, SetsItsTargetToken) {
    Aircraft a;
    const Aircraft untouched;
    ASSERT_TRUE(a.send(GetParam().event, GetParam().value));
    // The int32_t value is compared exactly with a double. This holds because these small integers
    // are exact in double.
    EXPECT_EQ(a.store.number(GetParam().target_token), GetParam().value);
    for (uint32_t token : kChangingTokens) {
        if (token == GetParam().target_token) continue;
        EXPECT_EQ(a.store.number(token), untouched.store.number(token))
            << "token 0x" << std::hex << token;
    }
}

// The cases cover negative rates, 0 and an altitude below sea level. An altitude target of 0 is
// the "no altitude" setting that other tests use to fly a rate alone.
INSTANTIATE_TEST_SUITE_P(
    Values, TargetEvent,
    ::testing::Values(
        TargetCase{"ClimbRate", kSetVerticalSpeedTarget, 700, kVerticalSpeedTarget},
        TargetCase{"DescentRate", kSetVerticalSpeedTarget, -1600, kVerticalSpeedTarget},
        TargetCase{"RateZero", kSetVerticalSpeedTarget, 0, kVerticalSpeedTarget},
        TargetCase{"AltitudeAbove", kSetAltitudeTarget, 12500, kAltitudeTarget},
        TargetCase{"AltitudeBelow", kSetAltitudeTarget, 3000, kAltitudeTarget},
        TargetCase{"NoAltitude", kSetAltitudeTarget, 0, kAltitudeTarget},
        TargetCase{"AltitudeBelowSeaLevel", kSetAltitudeTarget, -200, kAltitudeTarget}),
    [](const auto& info) { return std::string(info.param.name); });

struct EngageCase {
    const char* name;
    std::vector<uint32_t> events;
    bool engaged;
};

class EngageSequence : public ::testing::TestWithParam<EngageCase> {};

// The altitude target 0 gives the autopilot no altitude to capture. Engaged, it therefore flies
// the 700 fpm rate for as long as it runs.
TEST_P(EngageSequence, EngagesWhileBothHalvesAreOn) {
    Aircraft a;
    a.send(kSetVerticalSpeedTarget, 700);
    a.send(kSetAltitudeTarget, 0);
    // The engage and disengage events are taken even when they change nothing.
    for (uint32_t event : GetParam().events) ASSERT_TRUE(a.send(event));

    // Altitude hold is lit only after both engage halves, in either order. Either disengage half
    // alone drops it, a repeated engage pair keeps it, and a disengage pair while off leaves it
    // off.
    EXPECT_EQ(a.store.number(kAltitudeHold), GetParam().engaged ? 1.0 : 0.0);
    a.run_seconds(5);
    // Engaged, it has turned to the 700 fpm target; otherwise it still flies level.
    EXPECT_NEAR(a.vertical_speed_fpm(), GetParam().engaged ? 700.0 : 0.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, EngageSequence,
    ::testing::Values(
        EngageCase{"EngagePair", {kEngageFirst, kEngageSecond}, true},
        EngageCase{"EngagePairReversed", {kEngageSecond, kEngageFirst}, true},
        EngageCase{"FirstHalfOnly", {kEngageFirst}, false},
        EngageCase{"SecondHalfOnly", {kEngageSecond}, false},
        EngageCase{"EngagedThenFirstDisengage", {kEngageFirst, kEngageSecond, kDisengageFirst},
                   false},
        EngageCase{"EngagedThenSecondDisengage",
                   {kEngageFirst, kEngageSecond, kDisengageSecond}, false},
        EngageCase{"EngagedThenDisengagePair",
                   {kEngageFirst, kEngageSecond, kDisengageFirst, kDisengageSecond}, false},
        EngageCase{"EngagedAgainAfterDisengage",
                   {kEngageFirst, kEngageSecond, kDisengageFirst, kDisengageSecond, kEngageFirst,
                    kEngageSecond},
                   true},
        EngageCase{"EngagedTwice", {kEngageFirst, kEngageSecond, kEngageFirst, kEngageSecond},
                   true},
        EngageCase{"DisengageWhileOff", {kDisengageFirst, kDisengageSecond}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sim_test

namespace sim_test {
namespace {

// The altitude preselector's knob steps the vertical-speed target.
struct StepCase {
    const char* name;
    double before;
    uint32_t event;
    double after;
};

class VerticalSpeedStep : public ::testing::TestWithParam<StepCase> {};

// Each step moves the target by 100 from wherever it is, with no rounding to a hundred. The result
// is clamped to ±kMaxVerticalSpeedFpm. Example: -max + 50 stepped down gives -max, not -max - 50.
// The fresh aircraft's altitude target of 10000 must survive the step.
TEST_P(VerticalSpeedStep, MovesTheTargetByAHundredWithinTheEnvelope) {
    Aircraft a;
    // set reports whether the token was taken. An odd value such as -50 must be accepted for the
    // UpThroughZero case, which goes from -50 to 50.
    ASSERT_TRUE(a.set(kVerticalSpeedTarget, GetParam().before));
    ASSERT_TRUE(a.send(GetParam().event, 77));  // the value plays no part
    EXPECT_EQ(a.store.number(kVerticalSpeedTarget), GetParam().after);
    EXPECT_EQ(a.store.number(kAltitudeTarget), 10000.0) << "the altitude target stays";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, VerticalSpeedStep,
    ::testing::Values(StepCase{"Up", 700, event::kVerticalSpeedTargetUp, 800},
                      StepCase{"Down", 700, event::kVerticalSpeedTargetDown, 600},
                      StepCase{"UpThroughZero", -50, event::kVerticalSpeedTargetUp, 50},
                      StepCase{"DownFromZero", 0, event::kVerticalSpeedTargetDown, -100},
                      StepCase{"UpAtTheTop", panel_sim::kMaxVerticalSpeedFpm, event::kVerticalSpeedTargetUp,
                               panel_sim::kMaxVerticalSpeedFpm},
                      StepCase{"DownToTheBottom", -panel_sim::kMaxVerticalSpeedFpm + 50,
                               event::kVerticalSpeedTargetDown, -panel_sim::kMaxVerticalSpeedFpm}),
    [](const auto& info) { return std::string(info.param.name); });

// The vertical-speed lamp (the annunciator's VS, CWS and SEL) lights while the engaged
// vertical autopilot flies a rate toward its altitude or without one, not while it holds.
TEST(VerticalSpeedLamp, LitWhileARateIsFlownDarkWhileHolding) {
    Aircraft a;
    EXPECT_EQ(a.store.number(token::kVerticalModeLamp), 0.0) << "off at start";
    // Without climb power the engine might not give the 500 fpm, and the capture would not happen
    // within the 60 s.
    a.climb_power();
    a.send(kSetVerticalSpeedTarget, 500);
    a.send(kSetAltitudeTarget, 8600);
    EXPECT_EQ(a.store.number(token::kVerticalModeLamp), 0.0) << "not engaged";
    a.engage();
    // Lit from the moment of engaging, before any frame has run.
    EXPECT_EQ(a.store.number(token::kVerticalModeLamp), 1.0) << "climbing to capture";
    a.run_seconds(60);
    // The test expects the climb to 8600 to be captured within the 60 s, to within 2 ft.
    EXPECT_NEAR(a.altitude(), 8600.0, 2.0);
    EXPECT_EQ(a.store.number(token::kVerticalModeLamp), 0.0) << "captured: holding";
    EXPECT_EQ(a.store.number(kAltitudeHold), 1.0);

    // Setting the altitude target to 0 while holding leaves the engaged autopilot flying its rate
    // alone, which lights the lamp again.
    a.send(kSetAltitudeTarget, 0);
    EXPECT_EQ(a.store.number(token::kVerticalModeLamp), 1.0) << "no altitude: the rate alone";
    a.send(kSetVerticalSpeedTarget, 0);
    EXPECT_EQ(a.store.number(token::kVerticalModeLamp), 0.0) << "a rate of 0 holds";
    // A nonzero rate is set just before disengaging. This shows that disengaging darkens the lamp,
    // not the rate.
    a.send(kSetVerticalSpeedTarget, -300);
    a.disengage();
    EXPECT_EQ(a.store.number(token::kVerticalModeLamp), 0.0) << "disengaged";
}

}  // namespace
}  // namespace sim_test
