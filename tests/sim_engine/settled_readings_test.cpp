// What the engine's readings settle to for a few lever settings, and how they move as one
// lever sweeps its travel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace engine_test {
namespace {

// The altitude for most cases below; kStillAirPressure and kStillAirTemperature describe the air
// at this altitude.
constexpr double kCruiseAltitudeFt = 8500.0;

// Inclusive bounds, so a Range of {0.0, 0.0} demands exactly 0, as the fuel flow with the mixture
// cut off does.
struct Range {
    double low;
    double high;
};

// One lever setting and altitude, with the range each settled reading must fall in.
struct SettledCase {
    const char* name;
    Levers levers;
    double altitude_ft;
    Range rpm;
    Range manifold_inhg;
    Range fuel_flow_gph;
    Range turbine_inlet_f;
    Range cylinder_head_f;
    Range oil_temperature_f;
    Range oil_pressure_psi;
    Range suction_inhg;
};

// The air at 8500 ft: about 21.8 inHg and 29 F.
constexpr Range kStillAirPressure = {21.0, 22.6};
// Used for the turbine inlet, the cylinder heads and the oil with the mixture cut: stopped, all
// three settle to the air's temperature.
constexpr Range kStillAirTemperature = {20.0, 40.0};

class SettledReadings : public ::testing::TestWithParam<SettledCase> {};

// Two separate expectations, so readings below and above the range are reported apart. A NaN
// reading fails both, since every comparison with NaN is false.
void expect_within(const char* what, double value, const Range& range) {
    EXPECT_GE(value, range.low) << what;
    EXPECT_LE(value, range.high) << what;
}

// Altitude and levers are both written before settle(), so the readings settle under the case's
// own conditions rather than the start ones.
TEST_P(SettledReadings, AreThoseOfATurbochargedSixCylinder) {
    const SettledCase& c = GetParam();
    EngineAircraft a;
    a.set(kAltitude, c.altitude_ft);
    a.set_levers(c.levers);
    a.settle();

    expect_within("engine speed, RPM", a.rpm(), c.rpm);
    expect_within("manifold pressure, inHg", a.manifold_inhg(), c.manifold_inhg);
    expect_within("fuel flow, gal/h", a.fuel_flow_gph(), c.fuel_flow_gph);
    expect_within("turbine inlet, F", a.turbine_inlet_f(), c.turbine_inlet_f);
    expect_within("cylinder heads, F", a.cylinder_head_f(), c.cylinder_head_f);
    expect_within("oil temperature, F", a.oil_temperature_f(), c.oil_temperature_f);
    expect_within("oil pressure, psi", a.oil_pressure_psi(), c.oil_pressure_psi);
    expect_within("suction, inHg", a.suction_inhg(), c.suction_inhg);
}

// The engine speed ranges top out at 2500, the red line. Full power at 8500 ft must hold 37.95 to
// 38 inHg, while the 25000 ft case allows as little as 25.
INSTANTIATE_TEST_SUITE_P(
    Levers, SettledReadings,
    ::testing::Values(
        SettledCase{.name = "FullPowerFullRich",
                    .levers = {.power = kFullTravel, .propeller = kFullTravel, .mixture = kFullTravel},
                    .altitude_ft = kCruiseAltitudeFt,
                    .rpm = {2499.5, 2500.0},
                    .manifold_inhg = {37.95, 38.0},
                    .fuel_flow_gph = {24.95, 25.0},
                    .turbine_inlet_f = {1450.0, 1650.0},
                    .cylinder_head_f = {350.0, 460.0},
                    .oil_temperature_f = {170.0, 245.0},
                    .oil_pressure_psi = {60.0, 100.0},
                    .suction_inhg = {4.5, 5.5}},
        SettledCase{.name = "Cruise",
                    .levers = {.power = 11702, .propeller = 13107, .mixture = 8601},
                    .altitude_ft = kCruiseAltitudeFt,
                    .rpm = {2399.0, 2401.0},
                    .manifold_inhg = {29.9, 30.1},
                    .fuel_flow_gph = {11.0, 17.0},
                    .turbine_inlet_f = {1500.0, 1650.0},
                    .cylinder_head_f = {320.0, 420.0},
                    .oil_temperature_f = {160.0, 230.0},
                    .oil_pressure_psi = {55.0, 90.0},
                    .suction_inhg = {4.5, 5.5}},
        // At idle the aircraft slows to its best glide speed, too slow for the propeller on its
        // fine-pitch stop to turn at the selected speed.
        SettledCase{.name = "IdleFullRich",
                    .levers = {.power = 0, .propeller = kFullTravel, .mixture = kFullTravel},
                    .altitude_ft = kCruiseAltitudeFt,
                    .rpm = {1900.0, 2300.0},
                    .manifold_inhg = {8.0, 14.0},
                    .fuel_flow_gph = {1.0, 4.0},
                    .turbine_inlet_f = {900.0, 1300.0},
                    .cylinder_head_f = {150.0, 300.0},
                    .oil_temperature_f = {100.0, 180.0},
                    .oil_pressure_psi = {50.0, 75.0},
                    .suction_inhg = {2.0, 5.0}},
        SettledCase{.name = "FullPowerPropellerBack",
                    .levers = {.power = kFullTravel, .propeller = 0, .mixture = kFullTravel},
                    .altitude_ft = kCruiseAltitudeFt,
                    .rpm = {1999.5, 2000.5},
                    .manifold_inhg = {37.95, 38.0},
                    .fuel_flow_gph = {10.0, 25.0},
                    .turbine_inlet_f = {1300.0, 1650.0},
                    .cylinder_head_f = {250.0, 460.0},
                    .oil_temperature_f = {150.0, 245.0},
                    .oil_pressure_psi = {40.0, 80.0},
                    .suction_inhg = {4.5, 5.5}},
        SettledCase{.name = "FullPowerFullyLeaned",
                    .levers = {.power = kFullTravel, .propeller = kFullTravel, .mixture = 1000},
                    .altitude_ft = kCruiseAltitudeFt,
                    .rpm = {2499.5, 2500.0},
                    .manifold_inhg = {37.95, 38.0},
                    .fuel_flow_gph = {12.0, 20.0},
                    .turbine_inlet_f = {1600.0, 1650.0},
                    .cylinder_head_f = {350.0, 500.0},
                    .oil_temperature_f = {170.0, 245.0},
                    .oil_pressure_psi = {60.0, 100.0},
                    .suction_inhg = {4.5, 5.5}},
        // Stopped, gliding at the best glide speed: the propeller windmills, turning the engine
        // and its oil and vacuum pumps slowly.
        SettledCase{.name = "MixtureCutOff",
                    .levers = {.power = kFullTravel, .propeller = kFullTravel, .mixture = 0},
                    .altitude_ft = kCruiseAltitudeFt,
                    .rpm = {900.0, 1300.0},
                    .manifold_inhg = kStillAirPressure,
                    .fuel_flow_gph = {0.0, 0.0},
                    .turbine_inlet_f = kStillAirTemperature,
                    .cylinder_head_f = kStillAirTemperature,
                    .oil_temperature_f = kStillAirTemperature,
                    .oil_pressure_psi = {25.0, 45.0},
                    .suction_inhg = {3.5, 5.0}},
        // Above the turbocharger's critical altitude full power no longer reaches 38 inHg.
        SettledCase{.name = "FullPowerAt25000Feet",
                    .levers = {.power = kFullTravel, .propeller = kFullTravel, .mixture = kFullTravel},
                    .altitude_ft = 25000.0,
                    .rpm = {2499.5, 2500.0},
                    .manifold_inhg = {25.0, 35.0},
                    .fuel_flow_gph = {15.0, 24.0},
                    .turbine_inlet_f = {1300.0, 1650.0},
                    .cylinder_head_f = {300.0, 460.0},
                    .oil_temperature_f = {150.0, 245.0},
                    .oil_pressure_psi = {60.0, 100.0},
                    .suction_inhg = {4.5, 5.5}}),
    [](const auto& info) { return std::string(info.param.name); });

// How one reading moves as a lever goes up.
struct Trend {
    // The name shown in failure traces.
    const char* reading_name;
    ReadingOf reading;
    int direction;  // +1: never falls as the lever goes up; -1: never rises
    bool strictly;  // it must also move at every step
};

// One lever swept through kSweepPositions while the other two are held, with the trend each listed
// reading must follow.
struct SweepCase {
    const char* name;
    uint32_t lever_event;
    Levers others;  // the other two levers; the swept one's entry is not used
    std::vector<Trend> trends;
};

class LeverSweep : public ::testing::TestWithParam<SweepCase> {};

// The swept lever's positions: from just above the mixture's cut-off to full travel.
constexpr int32_t kSweepPositions[] = {1500, 3500, 5500, 7500, 9500, 11500, 13500, 16383};

// Reads each settled aircraft in sweep order and compares neighbours. Each step is multiplied by
// the direction, so a falling reading under -1 counts as positive: 1600 then 1590 gives (1590 -
// 1600) * -1 = 10. Strict trends need every change above a tiny tolerance; non-strict ones need it
// no lower than minus that tolerance.
void expect_trend(const Trend& trend, const std::vector<const EngineAircraft*>& settled) {
    std::vector<double> values;
    for (const EngineAircraft* a : settled) values.push_back(trend.reading(*a));
    // Positions i - 1 and i in the trace match values i - 1 and i because settled is built in the
    // order of kSweepPositions.
    for (size_t i = 1; i < values.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << trend.reading_name << " from lever "
                                          << kSweepPositions[i - 1] << " to " << kSweepPositions[i]);
        const double change = (values[i] - values[i - 1]) * trend.direction;
        // One part in a billion of the later value, which is zero when that value is 0, so a
        // strict trend there must still move.
        const double tolerance = 1e-9 * std::abs(values[i]);
        if (trend.strictly) {
            EXPECT_GT(change, tolerance);
        } else {
            EXPECT_GE(change, -tolerance);
        }
    }
    // Even a non-strict trend must differ between the first and last position, so a reading flat
    // across the whole sweep fails.
    EXPECT_NE(values.front(), values.back()) << trend.reading_name << " does not follow the lever";
}

TEST_P(LeverSweep, MovesEachReadingOneWay) {
    const SweepCase& c = GetParam();
    // Each aircraft lives on the heap behind a unique_ptr, so the raw pointers in settled stay
    // valid when the owning vector grows and reallocates.
    std::vector<std::unique_ptr<EngineAircraft>> aircraft;
    std::vector<const EngineAircraft*> settled;
    for (int32_t position : kSweepPositions) {
        aircraft.push_back(std::make_unique<EngineAircraft>());
        EngineAircraft& a = *aircraft.back();
        a.set_levers(c.others);
        // Sent after set_levers, so the sweep position overrides the swept lever's entry in
        // others.
        a.send(c.lever_event, position);
        // Each position settles on its own aircraft, so no reading depends on the position visited
        // before it.
        a.settle();
        settled.push_back(&a);
    }
    for (const Trend& trend : c.trends) expect_trend(trend, settled);
}

// All three levers at full travel: the held levers for every sweep.
constexpr Levers kAllFull = {.power = kFullTravel, .propeller = kFullTravel, .mixture = kFullTravel};

double engine_speed(const EngineAircraft& a) { return a.rpm(); }
double manifold_pressure(const EngineAircraft& a) { return a.manifold_inhg(); }
double fuel_flow(const EngineAircraft& a) { return a.fuel_flow_gph(); }
double turbine_inlet(const EngineAircraft& a) { return a.turbine_inlet_f(); }
double cylinder_heads(const EngineAircraft& a) { return a.cylinder_head_f(); }
double oil_temperature(const EngineAircraft& a) { return a.oil_temperature_f(); }
double oil_pressure(const EngineAircraft& a) { return a.oil_pressure_psi(); }

// Non-strict trends are those a governor or limit can hold flat: the engine speed once it is
// governed, and the turbine inlet with power and when leaned far. Strict ones must change at each
// of the seven steps between the eight positions.
INSTANTIATE_TEST_SUITE_P(
    Levers, LeverSweep,
    ::testing::Values(
        // The engine speed rises with power until the governor holds it.
        SweepCase{"Power", kSetPower, kAllFull,
                  {{"manifold pressure", manifold_pressure, +1, true},
                   {"engine speed", engine_speed, +1, false},
                   {"fuel flow", fuel_flow, +1, true},
                   {"turbine inlet", turbine_inlet, +1, false},
                   {"cylinder heads", cylinder_heads, +1, true},
                   {"oil temperature", oil_temperature, +1, true}}},
        SweepCase{"Propeller", kSetPropeller, kAllFull,
                  {{"engine speed", engine_speed, +1, true},
                   {"oil pressure", oil_pressure, +1, true}}},
        // A richer mixture burns more fuel and runs cooler; leaned far, the turbine inlet
        // stays at its limit.
        SweepCase{"Mixture", kSetMixture, kAllFull,
                  {{"fuel flow", fuel_flow, +1, true},
                   {"turbine inlet", turbine_inlet, -1, false},
                   {"cylinder heads", cylinder_heads, -1, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine_test
