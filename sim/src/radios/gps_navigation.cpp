/*
 * Derives the active leg from the active index, and moves that index on when nothing remains to go
 * along the leg.
 */
#include "radios/gps_navigation.h"

#include "world/navaids.h"

namespace panel_sim {

GpsNavigation gps_navigation_at_start() { return {.active_waypoint = 1}; }

Leg active_leg(const GpsNavigation& gps) {
    const auto plan = flight_plan();
    // Adding size minus one keeps the unsigned index from going below zero: index 0 gives the last
    // waypoint as the leg's start.
    const size_t previous = (gps.active_waypoint + plan.size() - 1) % plan.size();
    return {.from = plan[previous].position, .to = plan[gps.active_waypoint].position};
}

void sequence_waypoints(GpsNavigation& gps, MapPosition position) {
    if (to_go_along_nm(active_leg(gps), position) <= 0.0)
        gps.active_waypoint = (gps.active_waypoint + 1) % flight_plan().size();
}

}  // namespace panel_sim
