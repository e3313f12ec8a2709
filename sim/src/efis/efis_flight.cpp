#include "efis/efis_flight.h"

#include <algorithm>
#include <cmath>

#include "panel_abi/vocabulary/units.h"

namespace panel_sim {

namespace {

constexpr double kMetresPerFoot = 0.3048;
constexpr double kFpmPerMps = 60.0 / kMetresPerFoot;
// The ground speed assumed while the GPS gives none that makes sense.
constexpr double kFallbackGroundSpeedMps = 85.0;

double bank_of_turn(const FlightState& flight) {
    // Left wing down is positive: a turn to the right banks negative.
    return -turn_bank_deg(flight);
}

// The flight path angle is taken over the ground.
double usable_ground_speed_mps(const FlightState& flight) {
    const double ground_speed_mps = ground_speed_kt(flight) / panel_abi::units::kKnotsPerMetrePerSecond;
    return std::isfinite(ground_speed_mps) && ground_speed_mps > 1.0 ? ground_speed_mps : kFallbackGroundSpeedMps;
}

// The vertical speed the flight director asks for, metres per second.
double commanded_vertical_speed_mps(const AutopilotState& autopilot, double altitude_ft) {
    if (on_glideslope(autopilot)) return autopilot.glideslope.path_vertical_speed_fpm / kFpmPerMps;
    if (!engaged(autopilot.vertical)) return 0.0;
    const double target_ft = autopilot.altitude_target_ft;
    if (target_ft != 0.0 && std::abs(target_ft - altitude_ft) <= kLevelOffBandFt) return 0.0;
    return autopilot.vertical_speed_target_fpm / kFpmPerMps;
}

}  // namespace

double nose_up_pitch_deg(double vertical_speed_mps, double ground_speed_mps) {
    const double path = std::atan2(vertical_speed_mps, ground_speed_mps) * 180.0 / M_PI;
    return std::isfinite(path) ? path : 0.0;
}

double height_above_ground_ft(double altitude_ft) { return std::max(altitude_ft - kGroundElevationFt, 0.0); }

FlightInstrumentReadings flight_instrument_readings(const FlightState& flight, const AutopilotState& autopilot) {
    const double ground_speed = usable_ground_speed_mps(flight);
    const double nose_up = nose_up_pitch_deg(vertical_speed_fpm(flight) / kFpmPerMps, ground_speed);
    const double bank = bank_of_turn(flight);
    return {
        .pitch_deg = nose_up,
        .sphere_pitch_deg = -nose_up,
        .bank_deg = bank,
        .director_on = autopilot.master,
        .director_pitch_deg =
            nose_up_pitch_deg(commanded_vertical_speed_mps(autopilot, flight.altitude_ft), ground_speed),
        .director_bank_deg = lateral_mode_steers(autopilot) ? bank : 0.0,
        .radio_altitude_m = height_above_ground_ft(flight.altitude_ft) * kMetresPerFoot,
        .wind = wind_at(flight.altitude_ft),
    };
}

}  // namespace panel_sim
