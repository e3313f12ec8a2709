#include "radios/dme_receivers.h"

#include <cmath>
#include <numbers>

#include "common/envelope_limits.h"
#include "panel_sim/flight_envelope.h"
#include "world/navaids.h"

namespace panel_sim {

namespace {

// How fast the aircraft closes on or draws away from the station, in knots: the share of
// the ground speed along the line to it.
double closing_speed_kt(const GroundPath& path, const DmeStation& station) {
    constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
    if (distance_nm(path.position, station.position) == 0.0) return 0.0;
    const double off_track_deg = path.track_deg - bearing_deg(path.position, station.position);
    return path.ground_speed_kt * std::abs(std::cos(off_track_deg * kRadiansPerDegree));
}

}  // namespace

DmeReading dme_reading(int32_t active_frequency, const GroundPath& path, double altitude_ft) {
    const DmeStation* station = station_on(active_frequency);
    if (station == nullptr) return {.distance_nm = kNoDmeDistance, .speed_kt = 0.0};
    const double height_nm = std::abs(within(altitude_ft, kMinAltitudeFt, kMaxAltitudeFt)) / kFeetPerNm;
    const double across_nm = distance_nm(path.position, station->position);
    return {.distance_nm = std::hypot(across_nm, height_nm), .speed_kt = closing_speed_kt(path, *station)};
}

}  // namespace panel_sim
