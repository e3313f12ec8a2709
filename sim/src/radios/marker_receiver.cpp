/*
 * Reports the state of the last listed marker beacon whose radius contains the position, or 0 when
 * none does.
 */
#include "radios/marker_receiver.h"

#include "world/navaids.h"

namespace panel_sim {

int marker_received(MapPosition position) {
    int received = 0;
    for (const MarkerBeacon& marker : marker_beacons())
        if (distance_nm(position, marker.position) < marker.radius_nm) received = marker.state;
    return received;
}

}  // namespace panel_sim
