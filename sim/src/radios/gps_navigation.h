// The GPS's flight plan as the aircraft flies it: which waypoint is active, and what the unit
// reads from where the aircraft really is.
//
// The aircraft's position, ground speed and track come from the flight (heading, airspeed and
// wind); the GPS only measures them against the active leg. When the aircraft comes abeam the
// active waypoint, the next waypoint of the flight plan becomes active and the new leg starts
// at the waypoint just passed.
#pragma once

#include <cstddef>

#include "world/map_geometry.h"

namespace panel_sim {

struct GpsNavigation {
    size_t active_waypoint;  // index into the flight plan
};

// Where the aircraft is and how it moves over the ground.
struct GroundPath {
    MapPosition position;
    double ground_speed_kt;
    double track_deg;  // in [0, 360)
};

// The second waypoint active: the aircraft starts on the first leg.
GpsNavigation gps_navigation_at_start();

// From the waypoint before the active one to the active one.
Leg active_leg(const GpsNavigation& gps);

// After the aircraft moved to `position`: the next waypoint once it is abeam the active one.
void sequence_waypoints(GpsNavigation& gps, MapPosition position);

}  // namespace panel_sim
