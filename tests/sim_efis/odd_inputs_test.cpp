// Odd values put into the tokens the EFIS side reads: everything it writes stays finite and
// the angles stay within the circle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "efis_fixture.h"
#include "efis/efis_nav_receivers.h"

namespace efis_test {
namespace {

// Quiet NaN, positive infinity and the largest finite double; the table below also uses the
// largest and infinity negated, so both signs are covered.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLargest = std::numeric_limits<double>::max();

// One token and the odd value written into it through the aircraft before any frame runs.
struct OddCase {
    const char* name;
    uint32_t token;
    double value;
};

constexpr OddCase kOddValues[] = {
    {"HeadingNaN", kHeading, kNaN},
    {"HeadingInfinite", kHeading, kInfinity},
    {"HeadingLargest", kHeading, -kLargest},
    {"SelectedHeadingNaN", kSelectedHeading, kNaN},
    {"SelectedHeadingLargest", kSelectedHeading, kLargest},
    {"Vor1CourseNaN", kVor1Course, kNaN},
    {"Vor2CourseInfinite", kVor2Course, -kInfinity},
    {"AltitudeNaN", kAltitude, kNaN},
    {"AltitudeLargest", kAltitude, kLargest},
    {"VerticalSpeedInfinite", kVerticalSpeed, kInfinity},
    {"GroundSpeedNaN", kGroundSpeed, kNaN},
    {"GroundSpeedZero", kGroundSpeed, 0.0},
    {"GpsDistanceNaN", kGpsDistance, kNaN},
    {"GpsBearingInfinite", kGpsBearing, kInfinity},
    {"AutopilotMasterNaN", kAutopilotMaster, kNaN},
    {"VerticalSpeedTargetNaN", kVerticalSpeedTarget, kNaN},
};

// Only these five tokens are held to [0, 360); any other token in kEfisTokens gets just the
// finiteness check unless it is added here.
bool is_angle(uint32_t token) {
    return token == kVor1Bearing || token == kVor2Bearing || token == kAdfBearing ||
           token == kWindDirection || token == kHeading;
}

// The selected courses and the selected heading are skipped only when they are the very token the
// case set, because a selector keeps whatever was written until an event moves it. Every other
// EFIS token must still be finite.
void expect_sane_efis_tokens(const Aircraft& a, uint32_t set_token) {
    for (uint32_t token : kEfisTokens) {
        // A selector set from outside keeps that value until an event changes it.
        if (token == set_token &&
            (token == kVor1Course || token == kVor2Course || token == kSelectedHeading))
            continue;
        const double value = a.number(token);
        EXPECT_TRUE(std::isfinite(value)) << "token 0x" << std::hex << token;
        if (is_angle(token)) {
            EXPECT_GE(value, 0.0) << "token 0x" << std::hex << token;
            EXPECT_LT(value, 360.0) << "token 0x" << std::hex << token;
        }
    }
    // Deviation and glideslope needles have a full scale of 127 units each way, so an odd input
    // must peg them at most, never past.
    for (uint32_t token : {kVor1Deviation, kVor2Deviation, kVor1Glideslope, kVor2Glideslope})
        EXPECT_LE(std::abs(a.number(token)), 127.0) << "token 0x" << std::hex << token;
    // Bank is limited to 30 degrees; the 1e-9 allows for rounding in the bank computation.
    EXPECT_LE(std::abs(a.number(kBank)), 30.0 + 1e-9);
    EXPECT_GE(a.number(kRadioAltitude), 0.0);
}

class OddTokenValue : public ::testing::TestWithParam<OddCase> {};

TEST_P(OddTokenValue, LeavesEveryEfisValueFinite) {
    // Each case runs twice: once on heading, and once with a turn to 200 selected first, so the
    // odd value also passes through the heading-mode turn and its bank.
    for (bool turning : {false, true}) {
        SCOPED_TRACE(turning ? "turning" : "on heading");
        Aircraft a;
        if (turning) a.send(kSetHeading, 200);
        a.set(GetParam().token, GetParam().value);
        // Checked after one frame and again after 30 seconds, so both the first write and anything
        // that builds up over later frames are caught.
        a.run_frames(1);
        expect_sane_efis_tokens(a, GetParam().token);
        a.run_seconds(30);
        expect_sane_efis_tokens(a, GetParam().token);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, OddTokenValue, ::testing::ValuesIn(kOddValues));

// The receivers on their own, for an aircraft with no place on the map: they read as
// receiving nothing, whatever they are tuned to.
TEST(UnplacedAircraft, ReceiversReadNoStation) {
    Aircraft a;
    a.run_frames(1);
    // Both settings copy the starting tuning and courses, so the two calls below differ only in
    // the position passed.
    const panel_sim::NavReceiverSetting vor1{.active_frequency = a.store.integer(kNav1Active),
                                             .selected_course_deg = a.number(kVor1Course)};
    const panel_sim::NavReceiverSetting vor2{.active_frequency = a.store.integer(kNav2Active),
                                             .selected_course_deg = a.number(kVor2Course)};
    // No map position: every reading, the ADF included, must come back as exactly zero.
    const panel_sim::NavReceiverReadings nowhere =
        panel_sim::nav_receiver_readings(std::nullopt, 45.0, 1000.0, vor1, vor2);
    for (const panel_sim::NavReceiverReading& reading : {nowhere.vor1, nowhere.vor2}) {
        EXPECT_EQ(reading.relative_bearing_deg, 0.0);
        EXPECT_EQ(reading.flags, 0);
        EXPECT_EQ(reading.course_deviation, 0.0);
        EXPECT_EQ(reading.glideslope_deviation, 0.0);
    }
    EXPECT_EQ(nowhere.adf_relative_bearing_deg, 0.0);

    // The same receivers at a place on the map, south-east of the airport, receive again.
    const panel_sim::NavReceiverReadings placed =
        panel_sim::nav_receiver_readings(panel_sim::MapPosition{.east_nm = 20.0, .north_nm = 35.0}, 45.0, 1000.0,
                                         vor1, vor2);
    // At this position the NAV 2 localizer is received again, and the VOR's relative bearing is no
    // longer zero.
    EXPECT_EQ(placed.vor2.flags & kLocalizerBit, kLocalizerBit);
    EXPECT_NE(placed.vor1.relative_bearing_deg, 0.0);
}

}  // namespace
}  // namespace efis_test
