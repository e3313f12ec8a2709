// The DME of each NAV receiver: the slant distance to the station of the active frequency,
// from the aircraft's map position and altitude (stations at sea level), and the speed toward
// or away from it (the ground speed's share along the line to the station, in knots). With no
// DME station on the active frequency the distance is -1.0 and the speed 0.
#pragma once

#include <cstdint>

#include "radios/gps_navigation.h"

namespace panel_sim {

constexpr double kNoDmeDistance = -1.0;

struct DmeReading {
    double distance_nm;
    double speed_kt;
};

DmeReading dme_reading(int32_t active_frequency, const GroundPath& path, double altitude_ft);

}  // namespace panel_sim
