/*
 * Rounds directions for degrees tokens, and nudges the radians value up so the panel's conversion
 * back never falls below the whole degree.
 */
#include "common/angle_token_values.h"

#include <cmath>
#include <limits>

#include "panel_abi/vocabulary/units.h"
#include "world/map_geometry.h"

namespace panel_sim {

using panel_abi::units::kDegreesPerRadian;

double degrees_token_value(double degrees) {
    constexpr double kSteps = 1e6;
    // For example, 89.99999999999999 rounds to 90.
    return degrees_within_circle(std::round(degrees * kSteps) / kSteps);
}

double radians_token_value(double degrees) {
    const double written = degrees_token_value(degrees);
    double radians = written / kDegreesPerRadian;
    // Steps up one representable double at a time until the conversion back reaches the written
    // degrees.
    while (radians * kDegreesPerRadian < written)
        radians = std::nextafter(radians, std::numeric_limits<double>::infinity());
    return radians;
}

}  // namespace panel_sim
