// Extreme key-event values and token values: the aircraft keeps every value it writes finite
// and inside the flight envelope.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "aircraft_fixture.h"
#include "panel_sim/flight_envelope.h"
#include "panel_sim/start_state.h"

namespace sim_test {
namespace {

constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLargest = std::numeric_limits<double>::max();

// Checks what any sequence of inputs must leave behind: every start-state token holds a finite
// number, vertical speed and its target stay within the maximum rate, altitude lies between the
// ground and the top of the envelope, and the tick count is a whole number.
void expect_sane(const Aircraft& a) {
    for (const panel_sim::TokenValue& entry : panel_sim::start_state())
        EXPECT_TRUE(std::isfinite(a.store.number(entry.token)))
            << "token 0x" << std::hex << entry.token;
    EXPECT_LE(std::abs(a.vertical_speed_fpm()), panel_sim::kMaxVerticalSpeedFpm);
    EXPECT_GE(a.altitude(), panel_sim::kGroundElevationFt);
    EXPECT_LE(a.altitude(), panel_sim::kMaxAltitudeFt);
    EXPECT_LE(std::abs(a.store.number(kVerticalSpeedTarget)), panel_sim::kMaxVerticalSpeedFpm);
    // The altitude target is bounded by the envelope's minimum altitude, not by the ground
    // elevation that bounds the altitude itself.
    EXPECT_GE(a.store.number(kAltitudeTarget), panel_sim::kMinAltitudeFt);
    EXPECT_LE(a.store.number(kAltitudeTarget), panel_sim::kMaxAltitudeFt);
    const double ticks = a.store.number(kTickCount);
    EXPECT_GE(ticks, 0.0);
    // The bound is 2^32, the range of an unsigned 32-bit count.
    EXPECT_LT(ticks, 4294967296.0);
    EXPECT_EQ(ticks, std::floor(ticks));
}

class ExtremeEventValue : public ::testing::TestWithParam<int32_t> {};

TEST_P(ExtremeEventValue, EveryEventAcceptsItAndTheAircraftStaysSane) {
    Aircraft a;
    for (uint32_t event : {kHeadingButton, kNavButton, kApproachButton, kBackCourseButton,
                           kSetVerticalSpeedTarget, kSetAltitudeTarget, kEngageFirst,
                           kEngageSecond})
        EXPECT_TRUE(a.send(event, GetParam()));
    // After these events the altitude-hold token reads 1 for every value in the list.
    EXPECT_EQ(a.store.number(kAltitudeHold), 1.0);
    // Long enough to reach either end of the envelope at full vertical speed.
    a.run_seconds(15 * 60);
    expect_sane(a);

    // Disengaging with the same value and flying one more minute must leave the aircraft as sane
    // as the engaged flight did.
    EXPECT_TRUE(a.send(kDisengageFirst, GetParam()));
    EXPECT_TRUE(a.send(kDisengageSecond, GetParam()));
    a.run_seconds(60);
    expect_sane(a);
}

// Both ends of the int32 range, one step inside each, and ±1.
INSTANTIATE_TEST_SUITE_P(Values, ExtremeEventValue,
                         ::testing::Values(kInt32Min, kInt32Min + 1, -1, 1, kInt32Max - 1,
                                           kInt32Max));

TEST(ExtremeTargets, AreHeldToTheEnvelope) {
    Aircraft a;
    a.send(kSetVerticalSpeedTarget, kInt32Max);
    // The store shows the limit rather than the value sent, so each target is held to the envelope
    // as soon as it arrives.
    EXPECT_EQ(a.store.number(kVerticalSpeedTarget), panel_sim::kMaxVerticalSpeedFpm);
    a.send(kSetVerticalSpeedTarget, kInt32Min);
    EXPECT_EQ(a.store.number(kVerticalSpeedTarget), -panel_sim::kMaxVerticalSpeedFpm);
    a.send(kSetAltitudeTarget, kInt32Max);
    EXPECT_EQ(a.store.number(kAltitudeTarget), panel_sim::kMaxAltitudeFt);
    a.send(kSetAltitudeTarget, kInt32Min);
    EXPECT_EQ(a.store.number(kAltitudeTarget), panel_sim::kMinAltitudeFt);
}

TEST(ExtremeTargets, TheAircraftClimbsToItsCeilingAndNoFurther) {
    Aircraft a;
    a.climb_power();
    // The largest target is held to the maximum rate, which asks for more climb than the engine
    // can give, so the aircraft's own performance sets how high it gets.
    a.send(kSetVerticalSpeedTarget, kInt32Max);
    a.send(kSetAltitudeTarget, 0);
    a.engage();
    // Starting at 0 means the first minute's altitude always replaces it.
    double highest_ft = 0.0;
    // 100 minutes, with the top of the envelope checked after every minute.
    for (int minute = 0; minute < 100; ++minute) {
        a.run_seconds(60);
        highest_ft = std::max(highest_ft, a.altitude());
        ASSERT_LE(a.altitude(), panel_sim::kMaxAltitudeFt);
    }
    // The climb dies away as the air thins: at its ceiling the aircraft has all but stopped
    // climbing, far below the top of the envelope.
    const double at_100_minutes = a.altitude();
    a.run_seconds(600);
    // Less than 300 ft of change over ten more minutes and under 100 fpm: the climb has settled at
    // its ceiling.
    EXPECT_LT(std::abs(a.altitude() - at_100_minutes), 300.0);
    EXPECT_LT(std::abs(a.vertical_speed_fpm()), 100.0);
    // The settled height must fall between 20000 and 40000 ft.
    EXPECT_GT(highest_ft, 20000.0);
    EXPECT_LT(highest_ft, 40000.0);
}

TEST(ExtremeTargets, AnAircraftPutAtTheTopOfTheEnvelopeStaysInsideIt) {
    Aircraft a;
    // Starting 10 ft below the top at the maximum climb rate, the very first frames push against
    // the limit; checking every frame catches even one step past it.
    a.set(kAltitude, panel_sim::kMaxAltitudeFt - 10.0);
    a.set_vertical_speed_fpm(panel_sim::kMaxVerticalSpeedFpm);
    for (int frame = 0; frame < 60 * panel_sim::kFramesPerSecond; ++frame) {
        a.run_frames(1);
        ASSERT_LE(a.altitude(), panel_sim::kMaxAltitudeFt);
        ASSERT_LE(std::abs(a.vertical_speed_fpm()), panel_sim::kMaxVerticalSpeedFpm);
    }
}

struct TokenCase {
    const char* name;
    uint32_t token;
    double value;
};

class ExtremeTokenValue : public ::testing::TestWithParam<TokenCase> {};

TEST_P(ExtremeTokenValue, NeverReachesTheOtherTokens) {
    // Each pass uses a fresh aircraft, once without and once with the vertical autopilot flying a
    // 500 fpm target.
    for (bool engaged : {false, true}) {
        SCOPED_TRACE(engaged ? "vertical autopilot engaged" : "vertical autopilot off");
        Aircraft a;
        a.send(kSetVerticalSpeedTarget, 500);
        if (engaged) a.engage();
        // The extreme value comes after the engage, so it meets an autopilot that is already
        // flying.
        a.set(GetParam().token, GetParam().value);
        a.run_seconds(60);
        // Pressing the lateral mode buttons after the first minute adds mode changes to the minute
        // that follows.
        a.send_all({kHeadingButton, kNavButton, kApproachButton, kBackCourseButton});
        a.run_seconds(60);
        // The value set is checked on its way in: even the token set stays finite.
        for (uint32_t token : kChangingTokens)
            EXPECT_TRUE(std::isfinite(a.store.number(token))) << "token 0x" << std::hex << token;
        EXPECT_LE(std::abs(a.vertical_speed_fpm()), panel_sim::kMaxVerticalSpeedFpm);
        EXPECT_GE(a.altitude(), panel_sim::kGroundElevationFt);
        EXPECT_LE(a.altitude(), panel_sim::kMaxAltitudeFt);
    }
}

// Each owned token gets NaN, an infinity and the largest double, with the signs varied from token
// to token.
INSTANTIATE_TEST_SUITE_P(
    Values, ExtremeTokenValue,
    ::testing::Values(TokenCase{"VerticalSpeedNaN", kVerticalSpeed, kNaN},
                      TokenCase{"VerticalSpeedInfinite", kVerticalSpeed, kInfinity},
                      TokenCase{"VerticalSpeedLargest", kVerticalSpeed, -kLargest},
                      TokenCase{"AltitudeNaN", kAltitude, kNaN},
                      TokenCase{"AltitudeInfinite", kAltitude, -kInfinity},
                      TokenCase{"AltitudeLargest", kAltitude, kLargest},
                      TokenCase{"AltitudeTargetNaN", kAltitudeTarget, kNaN},
                      TokenCase{"AltitudeTargetInfinite", kAltitudeTarget, kInfinity},
                      TokenCase{"AltitudeTargetLargest", kAltitudeTarget, -kLargest},
                      TokenCase{"RateTargetNaN", kVerticalSpeedTarget, kNaN},
                      TokenCase{"RateTargetInfinite", kVerticalSpeedTarget, -kInfinity},
                      TokenCase{"RateTargetLargest", kVerticalSpeedTarget, kLargest},
                      TokenCase{"MasterNaN", kAutopilotMaster, kNaN},
                      TokenCase{"HeadingModeNaN", kHeadingMode, kNaN},
                      TokenCase{"TickCountNaN", kTickCount, kNaN}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sim_test
