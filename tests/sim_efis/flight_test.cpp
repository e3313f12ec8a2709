// Heading, attitude, flight director, radio altitude and wind as the aircraft flies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "efis_fixture.h"
#include "panel_abi/vocabulary/units.h"

namespace efis_test {
namespace {

struct TurnCase {
    const char* name;
    int32_t selected;
    int direction;  // +1 right, -1 left
};

// The aircraft starts on heading 090 with the heading mode on.
constexpr TurnCase kTurns[] = {
    {"RightBy30", 120, +1},        {"LeftBy30", 60, -1},    {"RightBy170", 260, +1},
    {"LeftThroughNorth", 300, -1}, {"ByOneDegree", 91, +1},
};

class HeadingModeTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(HeadingModeTurn, TurnsTheShorterWayAtStandardRateBankedAndRollsOutOnTheHeading) {
    const TurnCase& c = GetParam();
    Aircraft a;
    ASSERT_EQ(a.number(kHeading), 90.0);
    ASSERT_NE(a.number(kHeadingMode), 0.0);
    a.send(kSetHeading, c.selected);

    double heading = a.number(kHeading);
    double remaining = std::abs(angle_between(heading, c.selected));
    for (int frame = 0; frame < 120 * panel_sim::kFramesPerSecond; ++frame) {
        a.run_frames(1);
        const double now = a.number(kHeading);
        const double turned = angle_between(heading, now);
        ASSERT_GE(now, 0.0);
        ASSERT_LT(now, 360.0);
        // Never faster than 3 degrees a second (the heading is written to a millionth of a
        // degree), always toward the selected heading.
        ASSERT_LE(std::abs(turned), 3.0 / panel_sim::kFramesPerSecond + 2e-6);
        ASSERT_GE(turned * c.direction, 0.0);
        const double left = std::abs(angle_between(now, c.selected));
        ASSERT_LE(left, remaining + 2e-6);
        // Banked into the turn (left wing down positive), the flight director asking the same.
        if (std::abs(turned) > 1e-6) {
            ASSERT_LT(a.number(kBank) * c.direction, 0.0);
        }
        ASSERT_LE(std::abs(a.number(kBank)), 30.0 + 1e-9);
        ASSERT_EQ(a.number(kBankScale), a.number(kBank));
        ASSERT_EQ(a.number(kDirectorBank), a.number(kBank));
        heading = now;
        remaining = left;
    }
    EXPECT_LT(remaining, 0.01);
    EXPECT_LT(std::abs(a.number(kBank)), 0.1);
}

INSTANTIATE_TEST_SUITE_P(Selected, HeadingModeTurn, ::testing::ValuesIn(kTurns));

// The true airspeed, knots: the GPS's velocity over the ground less the wind's.
double true_airspeed_kt(const Aircraft& a) {
    const double ground_kt = a.number(kGroundSpeed) * panel_abi::units::kKnotsPerMetrePerSecond;
    const double track = a.number(kGpsTrack);
    const double wind_toward = (a.number(kWindDirection) + 180.0) * M_PI / 180.0;
    const double east = ground_kt * std::sin(track) - a.number(kWindSpeed) * std::sin(wind_toward);
    const double north = ground_kt * std::cos(track) - a.number(kWindSpeed) * std::cos(wind_toward);
    return std::hypot(east, north);
}

struct BankCase {
    const char* name;
    double altitude_ft;
    int32_t power_lever;
    // The true airspeed the aircraft settles to there, and the bank of its turn.
    double slowest_kt, fastest_kt;
    double least_bank_deg, most_bank_deg;
};

// In cruise the standard rate banks about 25 degrees; at full power low down, near 190 kt,
// about 27.5; faster than about 210 kt, at full power high up, the bank stays at 30 degrees
// and the turn is slower than the standard rate.
constexpr BankCase kBanks[] = {
    {"CruiseAt8500Feet", 8500.0, 11702, 160.0, 175.0, 23.5, 26.0},
    {"FullPowerAt6000Feet", 6000.0, 16383, 185.0, 195.0, 26.5, 28.5},
    {"FullPowerAt20000Feet", 20000.0, 16383, 212.0, 260.0, 30.0, 30.0},
};

class StandardRateTurn : public ::testing::TestWithParam<BankCase> {};

TEST_P(StandardRateTurn, BanksAsTheTrueAirspeedAsksUpToThirtyDegrees) {
    const BankCase& c = GetParam();
    Aircraft a;
    // Level at the case's altitude and power, the vertical autopilot holding the altitude,
    // long enough for the speed to settle.
    a.set(kAltitude, c.altitude_ft);
    a.send(event::kSetPowerLever, c.power_lever);
    a.send(event::kSetPropellerLever, 16383);
    a.send(event::kSetAltitudeTarget, static_cast<int32_t>(c.altitude_ft));
    a.send(kEngageFirst);
    a.send(kEngageSecond);
    a.run_seconds(15 * 60);

    a.send(kSetHeading, static_cast<int32_t>(std::lround(a.number(kHeading) + 150.0)) % 360);
    a.run_seconds(5);
    const double heading_before = a.number(kHeading);
    a.run_seconds(1);
    const double turn_deg_per_second = angle_between(heading_before, a.number(kHeading));
    const double airspeed_kt = true_airspeed_kt(a);
    EXPECT_GE(airspeed_kt, c.slowest_kt);
    EXPECT_LE(airspeed_kt, c.fastest_kt);

    // tan(bank) = turn rate x true airspeed / g, at the standard rate while that banks 30
    // degrees or less.
    constexpr double kGravity = 9.80665;
    const double airspeed_mps = airspeed_kt / panel_abi::units::kKnotsPerMetrePerSecond;
    const double standard_rate_bank = std::atan(3.0 * M_PI / 180.0 * airspeed_mps / kGravity) * 180.0 / M_PI;
    const double expected_bank = std::min(standard_rate_bank, 30.0);
    const double expected_rate = std::tan(expected_bank * M_PI / 180.0) * kGravity / airspeed_mps * 180.0 / M_PI;
    EXPECT_NEAR(turn_deg_per_second, expected_rate, 0.01);
    // A right turn banks right wing down: negative.
    EXPECT_NEAR(-a.number(kBank), expected_bank, 0.1);
    EXPECT_GE(-a.number(kBank), c.least_bank_deg - 1e-9);
    EXPECT_LE(-a.number(kBank), c.most_bank_deg + 1e-9);
    EXPECT_EQ(a.number(kDirectorBank), a.number(kBank));
}

INSTANTIATE_TEST_SUITE_P(Speeds, StandardRateTurn, ::testing::ValuesIn(kBanks),
                         [](const auto& info) { return std::string(info.param.name); });

struct HoldCase {
    const char* name;
    uint32_t switch_off;  // the token switched off before the new selected heading
};

constexpr HoldCase kHolds[] = {{"HeadingModeOff", kHeadingMode},
                               {"AutopilotOff", kAutopilotMaster}};

class WithoutHeadingMode : public ::testing::TestWithParam<HoldCase> {};

TEST_P(WithoutHeadingMode, TheHeadingStaysAndTheWingsStayLevel) {
    Aircraft a;
    a.set(GetParam().switch_off, 0.0);
    a.send(kSetHeading, 200);
    a.run_seconds(30);
    EXPECT_EQ(a.number(kHeading), 90.0);
    EXPECT_EQ(a.number(kBank), 0.0);
    EXPECT_EQ(a.number(kDirectorBank), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Switches, WithoutHeadingMode, ::testing::ValuesIn(kHolds));

TEST(FlightDirector, IsOnWithTheAutopilotMasterAndOffWithout) {
    Aircraft a;
    a.run_frames(1);
    EXPECT_EQ(a.number(kDirectorOn), 1.0);
    a.set(kAutopilotMaster, 0.0);
    a.run_frames(1);
    EXPECT_EQ(a.number(kDirectorOn), 0.0);
    a.set(kAutopilotMaster, 1.0);
    a.run_frames(1);
    EXPECT_EQ(a.number(kDirectorOn), 1.0);
}

struct ClimbCase {
    const char* name;
    int32_t vertical_speed_fpm;
};

constexpr ClimbCase kClimbs[] = {{"Climb1000", 1000}, {"Descend1500", -1500}};

class VerticalSpeedTarget : public ::testing::TestWithParam<ClimbCase> {};

TEST_P(VerticalSpeedTarget, PitchAndItsCommandFollowTheFlightPath) {
    const ClimbCase& c = GetParam();
    Aircraft a;
    a.run_frames(1);
    EXPECT_EQ(a.number(kPitch), 0.0) << "level at start";
    EXPECT_EQ(a.number(kDirectorPitch), 0.0);

    a.send(kSetVerticalSpeedTarget, c.vertical_speed_fpm);
    a.send(kEngageFirst);
    a.send(kEngageSecond);
    ASSERT_NE(a.number(kAltitudeHold), 0.0);
    a.run_frames(1);
    // Pitch is positive nose up: a climb asks for a positive pitch at once.
    const double sense = c.vertical_speed_fpm > 0 ? 1.0 : -1.0;
    EXPECT_GT(a.number(kDirectorPitch) * sense, 0.5);
    a.run_seconds(10);
    // Once established the attitude matches the command: the flight path angle at the
    // GPS ground speed.
    const double ground_speed_mps = a.number(kGroundSpeed);
    const double path_deg =
        std::atan2(c.vertical_speed_fpm * kMetresPerFoot / 60.0, ground_speed_mps) * 180.0 / M_PI;
    EXPECT_NEAR(a.number(kPitch), path_deg, 0.05);
    EXPECT_NEAR(a.number(kDirectorPitch), path_deg, 0.05);
    // The sphere's pitch has the opposite sense: positive nose down.
    EXPECT_EQ(a.number(kSpherePitch), -a.number(kPitch));
}

INSTANTIATE_TEST_SUITE_P(Targets, VerticalSpeedTarget, ::testing::ValuesIn(kClimbs));

struct SphereCase {
    const char* name;
    int32_t vertical_speed_fpm;
    int sphere_sense;  // +1: the horizon moves down (sky below the aircraft symbol)
};

constexpr SphereCase kSphereCases[] = {{"ClimbMovesTheHorizonDown", 1000, +1},
                                       {"DescentMovesTheHorizonUp", -1000, -1},
                                       {"LevelLeavesItCentred", 0, 0}};

class AttitudeSphere : public ::testing::TestWithParam<SphereCase> {};

TEST_P(AttitudeSphere, MovesDownForNoseUp) {
    const SphereCase& c = GetParam();
    Aircraft a;
    a.send(kSetVerticalSpeedTarget, c.vertical_speed_fpm);
    a.send(kEngageFirst);
    a.send(kEngageSecond);
    a.run_seconds(5);
    const double sphere = a.number(kSpherePitch);
    if (c.sphere_sense == 0) {
        EXPECT_EQ(sphere, 0.0);
        return;
    }
    // The display's window looks lower into the sphere by its pitch, so the horizon moves up
    // for a positive value: a climb publishes a negative one.
    EXPECT_LT(sphere * c.sphere_sense, -1.0);
    EXPECT_GT(a.number(kPitch) * c.sphere_sense, 1.0) << "the attitude itself is positive nose up";
}

INSTANTIATE_TEST_SUITE_P(Climbs, AttitudeSphere, ::testing::ValuesIn(kSphereCases));

struct HeightCase {
    const char* name;
    double altitude_ft;
    double radio_altitude_m;
};

constexpr HeightCase kHeights[] = {
    {"Cruise", 8500.0, 8000.0 * kMetresPerFoot},
    {"LowOnApproach", 1500.0, 1000.0 * kMetresPerFoot},
    {"OnTheGround", kGroundElevationFt, 0.0},
    {"BelowTheGroundReadsZero", -1000.0, 0.0},
};

class RadioAltitude : public ::testing::TestWithParam<HeightCase> {};

TEST_P(RadioAltitude, IsTheHeightAboveTheFlatGroundInMetres) {
    Aircraft a;
    a.set(kAltitude, GetParam().altitude_ft);
    a.run_frames(1);
    EXPECT_NEAR(a.number(kRadioAltitude), GetParam().radio_altitude_m, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Altitudes, RadioAltitude, ::testing::ValuesIn(kHeights));

TEST(Wind, VeersAndStrengthensWithAltitude) {
    Aircraft low;
    low.set(kAltitude, 2000.0);
    low.run_frames(1);
    Aircraft high;
    high.set(kAltitude, 20000.0);
    high.run_frames(1);
    for (const Aircraft* a : {&low, &high}) {
        EXPECT_GE(a->number(kWindDirection), 0.0);
        EXPECT_LT(a->number(kWindDirection), 360.0);
        EXPECT_GT(a->number(kWindSpeed), 0.0);
    }
    EXPECT_GT(high.number(kWindSpeed), low.number(kWindSpeed));
    EXPECT_GT(angle_between(low.number(kWindDirection), high.number(kWindDirection)), 0.0);
}

}  // namespace
}  // namespace efis_test
