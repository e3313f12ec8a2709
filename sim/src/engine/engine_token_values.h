// The engine's readings in the scaled units the engine instruments read their tokens in, and
// back.
#pragma once

#include "panel_abi/vocabulary/units.h"

namespace panel_sim::engine_units {

using namespace panel_abi::units;

constexpr double engine_speed_token(double rpm, double scale) {
    return rpm * kEngineSpeedScaleDivisor * kEngineSpeedUnitsPerFactor / scale;
}
constexpr double rpm_from_token(double token, double scale) {
    return token / kEngineSpeedUnitsPerFactor * scale / kEngineSpeedScaleDivisor;
}

constexpr double manifold_pressure_token(double inhg) { return inhg * kManifoldUnitsPerInHg; }
constexpr double oil_pressure_token(double psi) { return psi * kOilPressureUnitsPerPsi; }
constexpr double turbine_inlet_token(double degrees_f) { return degrees_f * kTurbineInletUnitsPerDegreeF; }
constexpr double oil_temperature_token(double degrees_f) { return degrees_f + kOilTemperatureOffsetF; }

// The cylinder head temperature token is in degrees C.
constexpr double kFahrenheitPerCelsius = 1.8;
constexpr double kFahrenheitAtFreezing = 32.0;
constexpr double cylinder_head_token(double degrees_f) {
    return (degrees_f - kFahrenheitAtFreezing) / kFahrenheitPerCelsius;
}
constexpr double fahrenheit_from_celsius(double degrees_c) {
    return degrees_c * kFahrenheitPerCelsius + kFahrenheitAtFreezing;
}

}  // namespace panel_sim::engine_units
