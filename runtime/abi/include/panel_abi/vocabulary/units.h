// The unit scales simulator tokens are given in, and the conversions the gauges share.
#pragma once

namespace panel_abi::units {

// Navigation.
inline constexpr double kNauticalMilesPerMetre = 0.00054;
inline constexpr double kKnotsPerMetrePerSecond = 1.944;
inline constexpr double kDegreesPerRadian = 57.29578;
inline constexpr double kFeetPerMetre = 3.2808;

// Vertical speed (token units of 1/256 m/s): one foot per minute is 1.30048 units.
inline constexpr double kVerticalSpeedUnitsPerFpm = 1.30048;

// Engine. Manifold pressure counts 1040 per inHg, oil pressure 298 per psi, oil temperature is
// degrees F + 450, turbine inlet temperature counts 128 per hundred degrees F (1.28 per
// degree). Engine speed counts 16384 per unit of the speed factor, and RPM is the factor x the
// speed scale token / 4; at the standard scale of 16384 the token is four times the RPM.
inline constexpr double kManifoldUnitsPerInHg = 1040.0;
inline constexpr double kOilPressureUnitsPerPsi = 298.0;
inline constexpr double kOilTemperatureOffsetF = 450.0;
inline constexpr double kTurbineInletUnitsPerDegreeF = 1.28;
inline constexpr double kEngineSpeedUnitsPerFactor = 16384.0;
inline constexpr double kEngineSpeedScaleDivisor = 4.0;
inline constexpr double kStandardEngineSpeedScale = 16384.0;

// Lever positions run from 0 to this.
inline constexpr double kLeverFullTravel = 16383.0;

}  // namespace panel_abi::units
