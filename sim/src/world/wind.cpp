/*
 * Wind from 250 degrees at 5 kt at sea level, veering 2 degrees and gaining 2.5 kt for each
 * thousand feet of clamped altitude.
 */
#include "world/wind.h"

#include <algorithm>
#include <cmath>

#include "common/angle_token_values.h"
#include "panel_sim/flight_envelope.h"

namespace panel_sim {

Wind wind_at(double altitude_ft) {
    const double thousands = std::clamp(std::isfinite(altitude_ft) ? altitude_ft : 0.0, 0.0, kMaxAltitudeFt) / 1000.0;
    return {.from_deg = degrees_token_value(250.0 + 2.0 * thousands), .speed_kt = 5.0 + 2.5 * thousands};
}

}  // namespace panel_sim
