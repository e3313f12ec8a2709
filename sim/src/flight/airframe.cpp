/*
 * Computes the aircraft's point-mass performance from the standard atmosphere and a fixed drag
 * polar. Density comes from the ideal gas law, and indicated and true airspeed convert by the
 * square root of the density ratio. Drag power and propeller thrust power are combined into excess
 * power, which the climb rate, the speed change and the level-flight search all share. Each
 * function is stateless and takes the true airspeed in metres per second.
 */
#include "flight/airframe.h"

#include <algorithm>
#include <cmath>

#include "panel_abi/vocabulary/units.h"
#include "world/standard_atmosphere.h"

namespace panel_sim {

namespace {

constexpr double kNewtonsPerPound = 4.44822;
constexpr double kWeightN = 3600.0 * kNewtonsPerPound;
// About 16014 N / 9.80665, close to 1633 kg.
constexpr double kMassKg = kWeightN / kGravity;
constexpr double kWingAreaM2 = 16.3;
constexpr double kZeroLiftDrag = 0.0216;
constexpr double kInducedDragFactor = 0.0684;
constexpr double kWindmillingDrag = 0.015;
// The windmilling drag fades out as the engine's power rises to this share of its maximum.
constexpr double kWindmillingUpToPowerShare = 0.15;
constexpr double kPropellerEfficiency = 0.82;

constexpr double kWattsPerHp = 745.7;
constexpr double kPascalsPerInHg = 3386.39;
constexpr double kGasConstant = 287.05;  // J/(kg K), dry air
// Multiplying knots by this gives metres per second.
constexpr double kMetresPerSecondPerKnot = 1.0 / panel_abi::units::kKnotsPerMetrePerSecond;
// One foot per minute is 0.00508 m/s.
constexpr double kMetresPerSecondPerFpm = 0.3048 / 60.0;

// Slower than this the sums below stop making sense; the aircraft never gets there.
constexpr double kSlowestMps = 20.0;

// For example, 59 F gives 15 C, which is 288.15 K.
double kelvin(double fahrenheit) { return (fahrenheit - 32.0) / 1.8 + 273.15; }

double sea_level_density() { return air_density(0.0); }

double windmilling_share(double shaft_power_hp) {
    // 1 at zero power, falling linearly to 0 at 46.5 hp (0.15 x 310) and above; 23.25 hp gives
    // 0.5.
    return std::clamp(1.0 - shaft_power_hp / (kWindmillingUpToPowerShare * kMaxShaftPowerHp), 0.0, 1.0);
}

// Negative shaft power gives no thrust rather than a pull backwards.
double thrust_power_w(double shaft_power_hp) { return kPropellerEfficiency * std::max(0.0, shaft_power_hp) * kWattsPerHp; }

}  // namespace

double air_density(double altitude_ft) {
    const AmbientAir air = ambient_air_at(altitude_ft);
    // rho = p / (R T), with the pressure converted from inHg to pascals.
    return air.pressure_inhg * kPascalsPerInHg / (kGasConstant * kelvin(air.temperature_f));
}

double indicated_airspeed_kt(double true_airspeed_mps, double altitude_ft) {
    // IAS = TAS x sqrt(rho / rho0), then converted from m/s to knots.
    return true_airspeed_mps * std::sqrt(air_density(altitude_ft) / sea_level_density()) / kMetresPerSecondPerKnot;
}

double true_airspeed_mps(double indicated_airspeed_kt, double altitude_ft) {
    return indicated_airspeed_kt * kMetresPerSecondPerKnot / std::sqrt(air_density(altitude_ft) / sea_level_density());
}

double drag_power_w(double true_airspeed_mps, double altitude_ft, double shaft_power_hp) {
    // Floored so that the dynamic pressure and the lift coefficient stay bounded; any slower speed
    // is costed as 20 m/s.
    const double speed = std::max(true_airspeed_mps, kSlowestMps);
    const double dynamic_pressure = 0.5 * air_density(altitude_ft) * speed * speed;
    // Lift equals weight, so CL = W / (q S).
    const double lift_coefficient = kWeightN / (dynamic_pressure * kWingAreaM2);
    const double drag_coefficient = kZeroLiftDrag + kInducedDragFactor * lift_coefficient * lift_coefficient +
                                    kWindmillingDrag * windmilling_share(shaft_power_hp);
    // Drag force q S CD times speed gives the power.
    return dynamic_pressure * kWingAreaM2 * drag_coefficient * speed;
}

double excess_power_w(double true_airspeed_mps, double altitude_ft, double shaft_power_hp) {
    return thrust_power_w(shaft_power_hp) - drag_power_w(true_airspeed_mps, altitude_ft, shaft_power_hp);
}

double steady_vertical_speed_fpm(double true_airspeed_mps, double altitude_ft, double shaft_power_hp) {
    // Excess power divided by weight is the climb in m/s, converted to fpm.
    return excess_power_w(true_airspeed_mps, altitude_ft, shaft_power_hp) / kWeightN / kMetresPerSecondPerFpm;
}

double airspeed_change_mps2(double true_airspeed_mps, double altitude_ft, double shaft_power_hp,
                            double vertical_speed_fpm) {
    // Power spent lifting the weight at this climb rate.
    const double climb_power_w = kWeightN * vertical_speed_fpm * kMetresPerSecondPerFpm;
    const double speed = std::max(true_airspeed_mps, kSlowestMps);
    // From P = F v and F = m a, the rate is a = P / (m v).
    return (excess_power_w(speed, altitude_ft, shaft_power_hp) - climb_power_w) / (kMassKg * speed);
}

double level_flight_airspeed_mps(double altitude_ft, double shaft_power_hp) {
    // Excess power falls with speed above the best glide speed: bisect for where it is 0.
    double slow = true_airspeed_mps(kSpeedFloorKt, altitude_ft);
    double fast = true_airspeed_mps(kSpeedCeilingKt, altitude_ft);
    // No excess even at the floor: the floor speed is returned.
    if (excess_power_w(slow, altitude_ft, shaft_power_hp) <= 0.0) return slow;
    // Still excess at the ceiling: the ceiling speed is returned.
    if (excess_power_w(fast, altitude_ft, shaft_power_hp) >= 0.0) return fast;
    // Each step keeps the half of the interval whose ends straddle zero excess power; 100 halvings
    // narrow it below double precision.
    for (int step = 0; step < 100; ++step) {
        const double middle = 0.5 * (slow + fast);
        (excess_power_w(middle, altitude_ft, shaft_power_hp) > 0.0 ? slow : fast) = middle;
    }
    return 0.5 * (slow + fast);
}

}  // namespace panel_sim
