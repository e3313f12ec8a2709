// The aircraft at start, the tick count, reset, and key events the aircraft does not know.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "aircraft_fixture.h"
#include "panel_sim/start_state.h"

namespace sim_test {
namespace {

// A fresh aircraft is level at 8500 ft with vertical speed, tick count and altitude hold at zero,
// the autopilot master on with heading mode as the only lateral mode, and targets of 10000 ft and
// 0 fpm.
TEST(StartState, CruisesLevelAt8500FeetWithAutopilotInHeadingMode) {
    Aircraft a;
    EXPECT_EQ(a.altitude(), 8500.0);
    EXPECT_EQ(a.store.number(kVerticalSpeed), 0.0);
    EXPECT_EQ(a.store.number(kTickCount), 0.0);
    EXPECT_EQ(a.store.number(kAutopilotMaster), 1.0);
    EXPECT_EQ(a.store.number(kHeadingMode), 1.0);
    EXPECT_EQ(a.store.number(kNavMode), 0.0);
    EXPECT_EQ(a.store.number(kApproachMode), 0.0);
    EXPECT_EQ(a.store.number(kBackCourseMode), 0.0);
    EXPECT_EQ(a.store.number(kAltitudeTarget), 10000.0);
    EXPECT_EQ(a.store.number(kVerticalSpeedTarget), 0.0);
    EXPECT_EQ(a.store.number(kAltitudeHold), 0.0);

    // Level: a minute later it is still at 8500 ft.
    a.run_seconds(60);
    // Exact equality holds because the vertical speed is exactly zero and the vertical autopilot
    // is not engaged, so nothing changes the altitude over the minute.
    EXPECT_EQ(a.altitude(), 8500.0);
    EXPECT_EQ(a.store.number(kVerticalSpeed), 0.0);
}

TEST(StartState, EngineRunsAtCruise) {
    Aircraft a;
    // The engine instruments read RPM as value / 16384 x scale / 4.
    namespace units = panel_abi::units;
    const double rpm = a.store.number(token::kEngineSpeed) / units::kEngineSpeedUnitsPerFactor *
                       a.store.number(token::kEngineSpeedScale) / units::kEngineSpeedScaleDivisor;
    // The 2000 to 2700 rpm window bounds a cruise setting; the readings below only need to be
    // positive or above a floor.
    EXPECT_GT(rpm, 2000.0);
    EXPECT_LT(rpm, 2700.0);
    EXPECT_GT(a.store.number(token::kManifoldPressure) / units::kManifoldUnitsPerInHg, 20.0);
    EXPECT_GT(a.store.number(token::kOilPressure) / units::kOilPressureUnitsPerPsi, 30.0);
    EXPECT_GT(a.store.number(token::kFuelFlow), 0.0);
    EXPECT_GT(a.store.number(token::kLeftFuelQuantity), 0.0);
    EXPECT_GT(a.store.number(token::kRightFuelQuantity), 0.0);
}

// Frames accumulate across calls, and run_seconds advances 18 frames a second: 1 + 17 = 18, then
// 10 s adds 180 for 198.
TEST(TickCount, CountsOnePerFrame) {
    Aircraft a;
    a.run_frames(1);
    EXPECT_EQ(a.store.number(kTickCount), 1.0);
    a.run_frames(17);
    EXPECT_EQ(a.store.number(kTickCount), 18.0);
    a.run_seconds(10);
    EXPECT_EQ(a.store.number(kTickCount), 198.0);
}

// One table row: the count written before a frame and the count expected after that single frame.
struct TickCase {
    const char* name;
    double before;
    double after_one_frame;
};

class TickCountFrom : public ::testing::TestWithParam<TickCase> {};

// The count is made a whole number in [0, 2^32) before one is added.
TEST_P(TickCountFrom, AdvancesToAWholeUnsigned32BitCount) {
    Aircraft a;
    a.set(kTickCount, GetParam().before);
    a.run_frames(1);
    EXPECT_EQ(a.store.number(kTickCount), GetParam().after_one_frame);
}

// From the cases: 4294967295 wraps to 0, 41.7 is cut to 41 and becomes 42, and negative, NaN and
// infinite counts start again from 0 and so read 1. 1e300 is taken modulo 4294967296 before the
// step.
INSTANTIATE_TEST_SUITE_P(
    Cases, TickCountFrom,
    ::testing::Values(TickCase{"Zero", 0.0, 1.0},
                      TickCase{"LastBeforeWrap", 4294967294.0, 4294967295.0},
                      TickCase{"Wraps", 4294967295.0, 0.0},
                      TickCase{"Fraction", 41.7, 42.0},
                      TickCase{"Negative", -5.0, 1.0},
                      TickCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 1.0},
                      TickCase{"Infinite", std::numeric_limits<double>::infinity(), 1.0},
                      TickCase{"Huge", 1e300, std::fmod(1e300, 4294967296.0) + 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Drives an aircraft through every kind of change it knows.
void change_everything(Aircraft& a) {
    // Presses the four lateral mode buttons, asks for 900 fpm with no altitude target, engages,
    // flies 30 s so the altitude moves, then turns the master off.
    a.send_all({kHeadingButton, kNavButton, kApproachButton, kBackCourseButton});
    a.send(kSetVerticalSpeedTarget, 900);
    a.send(kSetAltitudeTarget, 0);
    a.engage();
    a.run_seconds(30);
    a.set(kAutopilotMaster, 0.0);
}

TEST(Reset, RestoresTheStartState) {
    Aircraft a;
    change_everything(a);
    // Checks that the state really moved; otherwise the comparisons after the reset would pass
    // without testing anything.
    ASSERT_NE(a.altitude(), 8500.0);
    a.aircraft.reset();

    for (const panel_sim::TokenValue& entry : panel_sim::start_state())
        EXPECT_EQ(a.store.number(entry.token), entry.value) << "token 0x" << std::hex << entry.token;
    const Aircraft fresh;
    for (uint32_t token : kChangingTokens)
        EXPECT_EQ(a.store.number(token), fresh.store.number(token)) << "token 0x" << std::hex << token;
}

TEST(Reset, DisengagesTheVerticalAutopilot) {
    Aircraft a;
    a.engage();
    a.aircraft.reset();
    EXPECT_EQ(a.store.number(kAltitudeHold), 0.0);

    // Both halves are off again: the second half alone does not engage it.
    a.send(kSetVerticalSpeedTarget, 700);
    a.send(kSetAltitudeTarget, 0);
    // Only the second half is sent, so altitude hold stays off only if the reset also cleared the
    // first half.
    a.send(kEngageSecond);
    a.run_seconds(10);
    EXPECT_EQ(a.store.number(kAltitudeHold), 0.0);
    EXPECT_EQ(a.store.number(kVerticalSpeed), 0.0);
}

class UnknownEvent : public ::testing::TestWithParam<uint32_t> {};

// Both aircraft are flown identically, so any difference after the event comes from the event
// alone. They are compared right away and again a minute later to catch a delayed effect.
TEST_P(UnknownEvent, IsRefusedAndChangesNothing) {
    // Two aircraft in the same state, climbing under the vertical autopilot; only one of them
    // gets the unknown event.
    Aircraft with_event;
    Aircraft without_event;
    for (Aircraft* a : {&with_event, &without_event}) {
        a->send(kSetVerticalSpeedTarget, 700);
        a->engage();
        a->run_seconds(2);
    }

    // send returns false for an event the aircraft does not handle.
    EXPECT_FALSE(with_event.send(GetParam(), 1234));
    for (uint32_t token : kChangingTokens)
        EXPECT_EQ(with_event.store.number(token), without_event.store.number(token))
            << "token 0x" << std::hex << token;

    with_event.run_seconds(60);
    without_event.run_seconds(60);
    for (uint32_t token : kChangingTokens)
        EXPECT_EQ(with_event.store.number(token), without_event.store.number(token))
            << "token 0x" << std::hex << token;
}

// Each id here must stay unhandled: giving any of them a handler makes this suite fail.
INSTANTIATE_TEST_SUITE_P(Ids, UnknownEvent,
                         ::testing::Values(0u, 0x6au, 0x10000u, 0x10107u, 0x10245u, 0x1024bu,
                                           0x7fffffffu, 0xffffffffu));

}  // namespace
}  // namespace sim_test
