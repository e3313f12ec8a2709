// An engine that stops in flight is turned by its propeller in the airflow: the faster the
// aircraft flies the faster it windmills, never beyond the speed the propeller lever selects,
// and too slow the propeller stands still.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine_fixture.h"
#include "panel_sim/flight_envelope.h"

namespace engine_test {
namespace {

constexpr double kGroundFt = panel_sim::kGroundElevationFt;

double ground_speed_kt(const EngineAircraft& a) {
    return a.value(token::kGpsGroundSpeed) * units::kKnotsPerMetrePerSecond;
}

TEST(Windmilling, AfterCutOffTheEngineSpeedFollowsTheAirspeed) {
    EngineAircraft a;  // in cruise at 2400 RPM
    a.send(kSetMixture, 0);
    a.run_seconds(10);
    const double fast_rpm = a.rpm();
    const double fast_kt = ground_speed_kt(a);
    EXPECT_GT(fast_rpm, 1400.0);
    EXPECT_LT(fast_rpm, 2000.0);
    EXPECT_EQ(a.fuel_flow_gph(), 0.0);

    // Slowed to the best glide speed, it windmills slower, its pumps still turning.
    a.run_seconds(5 * 60);
    ASSERT_LT(ground_speed_kt(a), fast_kt - 30.0);
    EXPECT_LT(a.rpm(), fast_rpm - 300.0);
    EXPECT_GT(a.rpm(), 900.0);
    EXPECT_GT(a.oil_pressure_psi(), 20.0);
    EXPECT_GT(a.suction_inhg(), 3.0);
}

TEST(Windmilling, NeverTurnsFasterThanThePropellerLeverSelects) {
    EngineAircraft a;
    a.set_levers({.power = 0, .propeller = 0, .mixture = 0});  // 2000 RPM selected
    // Diving, held at one altitude: the airspeed rises to the aircraft's top speed, and the
    // engine comes down from the 2400 RPM it ran at.
    a.set(token::kVerticalSpeed, -6000.0 * units::kVerticalSpeedUnitsPerFpm);
    a.run_seconds(30);
    double fastest = 0.0;
    for (int frame = 0; frame < 3 * 60 * panel_sim::kFramesPerSecond; ++frame) {
        a.run_frames(1);
        fastest = std::max(fastest, a.rpm());
    }
    EXPECT_LE(fastest, 2000.0 + 1e-6);
    EXPECT_GT(a.rpm(), 1990.0);
}

TEST(Windmilling, TooSlowThePropellerStandsStill) {
    EngineAircraft a;
    // On the ground the aircraft slows below any speed that can turn the propeller.
    a.set(kAltitude, kGroundFt);
    a.send(kSetMixture, 0);
    a.run_seconds(3 * 60);
    ASSERT_LT(ground_speed_kt(a), 60.0);
    // No speed at all: the lit lamps turn red.
    EXPECT_EQ(a.value(kEngineSpeed), 0.0);
    EXPECT_EQ(a.value(kOilPressure), 0.0);
    EXPECT_EQ(a.value(kSuction), 0.0);
}

}  // namespace
}  // namespace engine_test
