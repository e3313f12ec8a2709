// The flight path follows the engine: power, drag, weight and the climb asked for decide the
// airspeed and the climb the aircraft can keep.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "aircraft_fixture.h"

namespace sim_test {
namespace {

struct PathCase {
    const char* name;
    int32_t power_lever;  // the propeller lever stays where it is at start
    int32_t mixture_lever;
    bool vertical_autopilot;  // engaged at the vertical-speed target below, else the pilot holds level
    int32_t target_fpm;
    double minutes;
    // What the aircraft does then.
    double lowest_fpm;
    double highest_fpm;
    double least_height_change_ft;  // after the minutes flown, from 8500 ft
    double most_height_change_ft;
    // The ground speed's change, knots (heading east, the wind is about behind).
    double least_speed_change_kt;
    double most_speed_change_kt;
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

constexpr int32_t kCruisePower = 11702, kCruiseMixture = 8601, kFullTravel = 16383;

class FlightPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(FlightPath, FollowsThePower) {
    const PathCase& c = GetParam();
    Aircraft a;
    const double speed_at_start = a.ground_speed_kt();
    a.send(event::kSetPowerLever, c.power_lever);
    a.send(event::kSetMixtureLever, c.mixture_lever);
    if (c.vertical_autopilot) {
        a.send(kSetVerticalSpeedTarget, c.target_fpm);
        a.send(kSetAltitudeTarget, 0);
        a.engage();
    }
    a.run_seconds(c.minutes * 60.0);
    EXPECT_GE(a.vertical_speed_fpm(), c.lowest_fpm);
    EXPECT_LE(a.vertical_speed_fpm(), c.highest_fpm);
    EXPECT_GE(a.altitude() - 8500.0, c.least_height_change_ft);
    EXPECT_LE(a.altitude() - 8500.0, c.most_height_change_ft);
    const double speed_change = a.ground_speed_kt() - speed_at_start;
    EXPECT_GE(speed_change, c.least_speed_change_kt);
    EXPECT_LE(speed_change, c.most_speed_change_kt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlightPath,
    ::testing::Values(
        // Cruise power holds level flight at the cruise speed.
        PathCase{"CruiseStaysLevel", kCruisePower, kCruiseMixture, false, 0, 5, 0.0, 0.0, 0.0, 0.0, -1.0, 1.0},
        // At idle the pilot holding level loses speed down to the best glide speed, then height.
        PathCase{"IdleLosesSpeedThenHeight", 0, kCruiseMixture, false, 0, 5, -1400.0, -600.0, -6000.0, -2000.0, -90.0, -40.0},
        // Engine stopped: a glide of some 900 to 1300 fpm at the best glide speed.
        PathCase{"MixtureCutOffGlides", kCruisePower, 0, false, 0, 5, -1400.0, -700.0, -6000.0, -2000.0, -90.0, -40.0},
        // The autopilot cannot hold a climb the engine cannot give: at idle it trades the speed
        // away and then descends.
        PathCase{"IdleClimbTargetDescends", 0, kCruiseMixture, true, 1000, 5, -1400.0, -100.0, -5500.0, 500.0, -90.0, -40.0},
        // At cruise power a 1500 fpm climb bleeds the speed to the floor and the climb to what
        // the power gives there.
        PathCase{"CruisePowerFastClimbFallsBack", kCruisePower, kCruiseMixture, true, 1500, 5, 300.0, 1100.0, 2500.0, 6000.0, -90.0, -40.0},
        // Full power holds 1000 fpm.
        PathCase{"FullPowerHoldsAThousand", kFullTravel, kFullTravel, true, 1000, 5, 1000.0, 1000.0, 4900.0, 5000.0, -30.0, 0.0},
        // Full power level: faster than cruise.
        PathCase{"FullPowerLevelSpeedsUp", kFullTravel, kFullTravel, false, 0, 5, 0.0, 0.0, 0.0, 0.0, 10.0, 40.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Glide, IsAboutTenToOneAtTheBestGlideSpeed) {
    Aircraft a;
    a.send(event::kSetMixtureLever, 0);
    a.run_seconds(5 * 60);
    // Settled in the glide: the height lost against the distance flown through the air. Heading
    // east, the ground speed less the wind's share along the heading gives the airspeed.
    const double altitude_before = a.altitude();
    const double sink_fpm = -a.vertical_speed_fpm();
    const double wind_along_kt =
        a.store.number(token::kWindSpeed) *
        std::cos((a.store.number(token::kWindDirection) + 180.0 - 90.0) * M_PI / 180.0);
    const double airspeed_kt = a.ground_speed_kt() - wind_along_kt;
    const double glide_ratio = airspeed_kt * 6076.12 / 60.0 / sink_fpm;
    EXPECT_GT(glide_ratio, 8.5);
    EXPECT_LT(glide_ratio, 11.5);
    // The best glide speed, indicated about 90 kt: at 8000 ft some 100 kt true.
    EXPECT_GT(airspeed_kt, 90.0);
    EXPECT_LT(airspeed_kt, 115.0);
    a.run_seconds(60);
    EXPECT_LT(a.altitude(), altitude_before - 700.0);
}

}  // namespace
}  // namespace sim_test
