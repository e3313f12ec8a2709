// Values given to the aircraft from outside, as a scenario's `set` gives them: a token the
// aircraft owns goes through its one validating entry and shows at once; a token it works out
// itself keeps the aircraft's value; a token it does not own is left to the caller. The store
// is only what the aircraft publishes: writing it directly does not reach the aircraft.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "aircraft_fixture.h"
#include "panel_sim/flight_envelope.h"

namespace sim_test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct OwnedCase {
    const char* name;
    uint32_t token;
    double given;
    double published;  // what the store shows at once
};

class OwnedToken : public ::testing::TestWithParam<OwnedCase> {};

TEST_P(OwnedToken, IsCheckedTakenAndPublishedAtOnce) {
    const OwnedCase& c = GetParam();
    Aircraft a;
    EXPECT_TRUE(a.aircraft.set_token(c.token, c.given));
    EXPECT_EQ(a.store.number(c.token), c.published);
}

INSTANTIATE_TEST_SUITE_P(
    Values, OwnedToken,
    ::testing::Values(OwnedCase{"Altitude", kAltitude, 9100.0, 9100.0},
                      OwnedCase{"AltitudeAboveTheEnvelope", kAltitude, 1e9, panel_sim::kMaxAltitudeFt},
                      OwnedCase{"AltitudeBelowTheGroundIsOnIt", kAltitude, 0.0, panel_sim::kGroundElevationFt},
                      OwnedCase{"AltitudeNaNIsOnTheGround", kAltitude, kNaN, panel_sim::kGroundElevationFt},
                      OwnedCase{"HeadingWrapsAroundTheCircle", token::kHeading, -90.0, 270.0},
                      OwnedCase{"PowerLeverHeldToItsTravel", token::kPowerLever, 20000.0,
                                panel_abi::units::kLeverFullTravel},
                      OwnedCase{"ModeOnForAnyNumberButZero", kNavMode, 0.5, 1.0},
                      OwnedCase{"ModeNaNLeavesItAsItWas", kHeadingMode, kNaN, 1.0},
                      OwnedCase{"MasterOffUnlessOne", kAutopilotMaster, 2.0, 0.0},
                      OwnedCase{"SwitchOnlyOnForOne", token::kMarkerAudio, 0.5, 0.0},
                      OwnedCase{"TickCountWholeNumbers", kTickCount, 41.7, 41.0},
                      OwnedCase{"SelectorNearestWholeDegree", token::kSelectedHeading, 123.6, 124.0},
                      OwnedCase{"BarometricSetting", token::kBarometricSetting, 30.12, 30.12},
                      OwnedCase{"BarometricSettingHeldToTheWindow", token::kBarometricSetting, 1013.25, 31.0}),
    [](const auto& info) { return std::string(info.param.name); });

struct WorkedOutCase {
    const char* name;
    uint32_t token;
};

class WorkedOutToken : public ::testing::TestWithParam<WorkedOutCase> {};

TEST_P(WorkedOutToken, KeepsTheAircraftsOwnValue) {
    Aircraft a;
    const Aircraft untouched;
    EXPECT_TRUE(a.aircraft.set_token(GetParam().token, 12.5));
    EXPECT_EQ(a.store.number(GetParam().token), untouched.store.number(GetParam().token));
}

INSTANTIATE_TEST_SUITE_P(Tokens, WorkedOutToken,
                         ::testing::Values(WorkedOutCase{"Pitch", token::kPitchAttitude},
                                           WorkedOutCase{"RadioAltitude", token::kRadioAltitude},
                                           WorkedOutCase{"GpsDistance", token::kGpsDistance},
                                           WorkedOutCase{"Dme1Distance", token::kDme1Distance},
                                           WorkedOutCase{"Vor2Flags", token::kVor2Flags},
                                           WorkedOutCase{"AltitudeHold", kAltitudeHold},
                                           WorkedOutCase{"VerticalSpeedLamp", token::kVerticalModeLamp}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TokenNotOwned, IsLeftToTheCaller) {
    Aircraft a;
    // Tokens no system of the aircraft keeps: one of the simulator's and one of our own range.
    for (uint32_t token : {0x7777u, 0xe0ffu}) {
        EXPECT_FALSE(a.aircraft.set_token(token, 1.0)) << std::hex << token;
        EXPECT_EQ(a.store.number(token), 0.0) << std::hex << token;
    }
    EXPECT_FALSE(a.aircraft.set_token_integer(0x7777u, 5));
}

TEST(IntegerAndText, GoThroughTheSameEntry) {
    Aircraft a;
    // A BCD word as its integer, or as a number truncated toward zero.
    EXPECT_TRUE(a.aircraft.set_token_integer(token::kCom1Standby, 0x2345));
    EXPECT_EQ(a.store.integer(token::kCom1Standby), 0x2345);
    EXPECT_TRUE(a.aircraft.set_token(token::kCom1Standby, 0x2190 + 0.9));
    EXPECT_EQ(a.store.integer(token::kCom1Standby), 0x2190);
    // An integer for a number token is that number.
    EXPECT_TRUE(a.aircraft.set_token_integer(kAltitude, 9000));
    EXPECT_EQ(a.altitude(), 9000.0);
    // The GPS identifier is the aircraft's own.
    const std::string waypoint = a.store.text(token::kGpsWaypointIdentifier);
    EXPECT_TRUE(a.aircraft.set_token_text(token::kGpsWaypointIdentifier, "XXXXX"));
    EXPECT_EQ(a.store.text(token::kGpsWaypointIdentifier), waypoint);
}

TEST(TheStoreWrittenDirectly, DoesNotReachTheAircraft) {
    Aircraft a;
    const Aircraft untouched;
    for (uint32_t token : {kAltitude, kVerticalSpeed, kAltitudeTarget, kHeadingMode, token::kPowerLever,
                           token::kLeftFuelQuantity, token::kSelectedHeading})
        a.store.set_number(token, 1234.0);
    a.run_frames(1);
    Aircraft b;
    b.run_frames(1);
    for (uint32_t token : {kAltitude, kVerticalSpeed, kAltitudeTarget, kHeadingMode, token::kPowerLever,
                           token::kSelectedHeading})
        EXPECT_EQ(a.store.number(token), b.store.number(token)) << std::hex << token;
}

TEST(AValueSetFromOutside, IsWhereTheAircraftGoesOnFrom) {
    Aircraft a;
    a.set(kAltitude, 9000.0);
    a.set(kVerticalSpeed, 500.0 * kUnitsPerFpm);
    a.run_seconds(60);
    EXPECT_NEAR(a.altitude(), 9500.0, 1e-6);
}

}  // namespace
}  // namespace sim_test
