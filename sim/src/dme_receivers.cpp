/*
 * Finds the DME station on the active frequency and combines the map distance to it with the
 * aircraft's height into a slant distance. It also takes the share of the ground speed along the
 * line to the station.
 */
#include "dme_receivers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "envelope_limits.h"
#include "navaids.h"
#include "panel_sim/flight_envelope.h"

namespace panel_sim {

namespace {

const DmeStation* station_on(int32_t frequency) {
    const auto stations = dme_stations();
    const auto found = std::find_if(stations.begin(), stations.end(),
                                    [&](const DmeStation& s) { return s.frequency == frequency; });
    // Takes the first station with a matching frequency.
    return found == stations.end() ? nullptr : &*found;
}

// How fast the aircraft closes on or draws away from the station, in knots: the share of
// the ground speed along the line to it.
double closing_speed_kt(const GpsNavigation& gps, const DmeStation& station, double ground_speed_kt) {
    constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
    // At zero distance there is no bearing, so the speed is 0.
    if (distance_nm(gps.position, station.position) == 0.0) return 0.0;
    const double off_track_deg = gps_track_deg(gps) - bearing_deg(gps.position, station.position);
    // The absolute cosine makes the speed non-negative whether closing or receding. A track 90
    // degrees off the bearing gives 0.
    return ground_speed_kt * std::abs(std::cos(off_track_deg * kRadiansPerDegree));
}

}  // namespace

DmeReading dme_reading(int32_t active_frequency, const GpsNavigation& gps, double altitude_ft,
                       double ground_speed_kt) {
    const DmeStation* station = station_on(active_frequency);
    if (station == nullptr) return {.distance_nm = kNoDmeDistance, .speed_kt = 0.0};
    // Altitude is held to the envelope (not-a-number counts as 0) and converted to nautical miles
    // above a sea-level station.
    const double height_nm = std::abs(within(altitude_ft, kMinAltitudeFt, kMaxAltitudeFt)) / kFeetPerNm;
    const double across_nm = distance_nm(gps.position, station->position);
    // For example, 3 nm across and 4 nm up give a slant distance of 5 nm.
    return {.distance_nm = std::hypot(across_nm, height_nm), .speed_kt = closing_speed_kt(gps, *station, ground_speed_kt)};
}

}  // namespace panel_sim
