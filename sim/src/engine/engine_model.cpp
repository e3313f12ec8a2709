#include "engine/engine_model.h"

#include <algorithm>

namespace panel_sim {

namespace {

// Mixture lever travel below which the engine gets no fuel (idle cut-off).
constexpr double kMixtureCutOff = 0.05;

// Engine speed. The constant-speed propeller's governor holds the speed the propeller lever
// selects, from 2000 RPM at the bottom of its travel to the 2500 RPM redline at the top, as
// long as the propeller can turn that fast: the governor fines the blades down to their
// fine-pitch stop, and on the stop the propeller turns at a speed that grows with the airspeed
// that drives it and with the throttle. At cruise airspeed even a closed throttle keeps the
// selected speed; slow, at closed throttle, the speed falls below it. On the ground at closed
// throttle the engine idles at about 600 RPM.
constexpr double kRedlineRpm = 2500.0;
constexpr double kLowestGovernedRpm = 2000.0;
constexpr double kFinePitchIdleRpm = 600.0;
constexpr double kFinePitchRpmPerKnot = 17.0;
constexpr double kFinePitchRpmPerPowerTravel = 2200.0;
// An engine that does not run is turned by its propeller alone: on the fine-pitch stop at
// 12 RPM a knot of indicated airspeed (about 1100 RPM at the best glide speed, 1750 RPM at
// 145 kt), held by the governor to the selected speed as a running engine is.
constexpr double kWindmillingRpmPerKnot = 12.0;

constexpr double kRatedPowerHp = 310.0;

// Manifold pressure from the power lever, 10 inHg at closed throttle to 38 inHg at full
// power; the turbocharger can raise it to at most 2.8 times the air's pressure, so full power
// holds 38 inHg up to about 20000 ft.
constexpr double kClosedThrottleInhg = 10.0;
constexpr double kFullThrottleInhg = 38.0;
constexpr double kMaxBoostRatio = 2.8;

// Fuel flow, full rich: 2 gal/h at idle to 25 gal/h at full power. Leaning to just above
// cut-off takes it down to 60 per cent of that.
constexpr double kIdleFlowGph = 2.0;
constexpr double kFullPowerFlowGph = 25.0;
constexpr double kLeanestFlowShare = 0.6;

// Temperatures in degrees F: a base at idle, full rich; the rise at full power; the rise
// from full rich to fully leaned. The turbine inlet never settles above its 1650 F limit.
struct TemperatureRule {
    double idle_rich_f;
    double rise_at_full_power_f;
    double rise_when_leaned_f;
};
constexpr TemperatureRule kTurbineInlet = {.idle_rich_f = 1100.0, .rise_at_full_power_f = 450.0, .rise_when_leaned_f = 300.0};
constexpr double kTurbineInletLimitF = 1650.0;
constexpr TemperatureRule kCylinderHead = {.idle_rich_f = 220.0, .rise_at_full_power_f = 180.0, .rise_when_leaned_f = 60.0};
constexpr TemperatureRule kOil = {.idle_rich_f = 150.0, .rise_at_full_power_f = 50.0, .rise_when_leaned_f = 0.0};

// Oil pressure grows with engine speed, 80 psi at redline. The vacuum pump's regulator holds
// 5 inHg of suction from 1200 RPM up; below that the suction falls with the speed.
constexpr double kOilPressureAtRedlinePsi = 80.0;
constexpr double kRegulatedSuctionInhg = 5.0;
constexpr double kRegulatedSuctionFromRpm = 1200.0;

double manifold_pressure_inhg(const EngineControls& controls, const AmbientAir& air) {
    const double lever_inhg =
        kClosedThrottleInhg + (kFullThrottleInhg - kClosedThrottleInhg) * controls.power;
    return std::min(lever_inhg, kMaxBoostRatio * air.pressure_inhg);
}

double governed_rpm(const EngineControls& controls) {
    return kLowestGovernedRpm + (kRedlineRpm - kLowestGovernedRpm) * controls.propeller;
}

double engine_speed_rpm(const EngineControls& controls, double indicated_airspeed_kt) {
    const double on_fine_pitch_stop = kFinePitchIdleRpm +
                                      kFinePitchRpmPerKnot * std::max(0.0, indicated_airspeed_kt) +
                                      kFinePitchRpmPerPowerTravel * controls.power;
    return std::min(governed_rpm(controls), on_fine_pitch_stop);
}

double windmilling_rpm(const EngineControls& controls, double indicated_airspeed_kt) {
    if (!(indicated_airspeed_kt >= kWindmillingFromKt)) return 0.0;
    return std::min(governed_rpm(controls), kWindmillingRpmPerKnot * indicated_airspeed_kt);
}

double oil_pressure_psi(double rpm) { return kOilPressureAtRedlinePsi * rpm / kRedlineRpm; }

double suction_inhg(double rpm) { return kRegulatedSuctionInhg * std::min(1.0, rpm / kRegulatedSuctionFromRpm); }

// The share of full rated power the engine makes: manifold pressure above closed throttle
// times engine speed, both as shares of their full-power values.
double power_share(double manifold_inhg, double rpm) {
    const double pressure_share = std::clamp(
        (manifold_inhg - kClosedThrottleInhg) / (kFullThrottleInhg - kClosedThrottleInhg), 0.0, 1.0);
    return pressure_share * rpm / kRedlineRpm;
}

// How far the mixture is leaned: 0 at full rich, 1 just above cut-off.
double leaning(const EngineControls& controls) {
    return std::clamp((1.0 - controls.mixture) / (1.0 - kMixtureCutOff), 0.0, 1.0);
}

double temperature_f(const TemperatureRule& rule, double power, double leaned) {
    return rule.idle_rich_f + rule.rise_at_full_power_f * power + rule.rise_when_leaned_f * leaned;
}

}  // namespace

bool engine_runs(const EngineControls& controls, bool fuel_available) {
    return fuel_available && controls.mixture > kMixtureCutOff;
}

EngineReadings settled_readings(const EngineControls& controls, const EngineSurroundings& surroundings,
                                bool fuel_available) {
    const AmbientAir& air = surroundings.air;
    if (!engine_runs(controls, fuel_available)) {
        const double rpm = windmilling_rpm(controls, surroundings.indicated_airspeed_kt);
        return {
            .rpm = rpm,
            .manifold_inhg = air.pressure_inhg,
            .fuel_flow_gph = 0.0,
            .turbine_inlet_f = air.temperature_f,
            .cylinder_head_f = air.temperature_f,
            .oil_temperature_f = air.temperature_f,
            .oil_pressure_psi = oil_pressure_psi(rpm),
            .suction_inhg = suction_inhg(rpm),
        };
    }

    const double manifold_inhg = manifold_pressure_inhg(controls, air);
    const double rpm = engine_speed_rpm(controls, surroundings.indicated_airspeed_kt);
    const double power = power_share(manifold_inhg, rpm);
    const double leaned = leaning(controls);
    const double rich_flow_gph = kIdleFlowGph + (kFullPowerFlowGph - kIdleFlowGph) * power;
    return {
        .rpm = rpm,
        .manifold_inhg = manifold_inhg,
        .fuel_flow_gph = rich_flow_gph * (1.0 - (1.0 - kLeanestFlowShare) * leaned),
        .turbine_inlet_f = std::min(kTurbineInletLimitF, temperature_f(kTurbineInlet, power, leaned)),
        .cylinder_head_f = temperature_f(kCylinderHead, power, leaned),
        .oil_temperature_f = temperature_f(kOil, power, leaned),
        .oil_pressure_psi = oil_pressure_psi(rpm),
        .suction_inhg = suction_inhg(rpm),
    };
}

double shaft_power_hp(const EngineReadings& readings, bool runs) {
    if (!runs) return 0.0;
    // Readings given from outside may stand anywhere for a moment; the engine gives no more
    // than its rated power.
    return kRatedPowerHp * power_share(readings.manifold_inhg, std::clamp(readings.rpm, 0.0, kRedlineRpm));
}

}  // namespace panel_sim
