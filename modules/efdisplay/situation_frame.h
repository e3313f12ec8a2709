// What the situation display reads in one frame. The first element of the chain that has a
// callback (the compass card) opens the frame: it reads every input the rules use, once, into
// this snapshot, and every callback of the frame, the card's own included, reads the snapshot.
// No rule refreshes a variable of its own accord, so none depends on another having run
// before it; each display (qd42ehsi, qd41cdu) opens its own frame.
#pragma once

#include <cstdint>

#include "panel_abi/calling.h"
#include "panel_abi/records.h"
#include "vor_receiver.h"

namespace efdisplay {

// A DME as the time to go reads it.
struct DmeReading {
    double distance;  // nautical miles; panel_abi::kNoDmeDistance without a station
    double speed;     // knots
};

struct SituationFrame {
    // The module-wide selections as the frame found them.
    uint32_t nav_source;
    uint32_t bearing1_source;
    uint32_t bearing2_source;
    uint32_t show_ground_speed;

    double heading;         // degrees; also left in the module-wide heading variable
    VorReceiver receiver;   // the VOR receiver nav_source selects
    double course;          // selected course: VOR 2's with VOR 2, VOR 1's with any other source
    DmeReading dme;         // DME 2 with VOR 2, DME 1 with any other source

    // What the bearing pointers may point at.
    double vor1_bearing;    // degrees from the nose
    double vor2_bearing;    // degrees from the nose
    double adf_bearing;     // degrees from the nose
    double gps_bearing;     // compass degrees to the waypoint

    double gps_distance;      // metres to the waypoint
    double gps_ground_speed;  // metres per second
    double gps_cross_track;   // metres
};

// The frame the rules read.
extern SituationFrame situation_frame;

// Takes the selections and refreshes the heading and every variable the rules read.
void open_situation_frame();

// The callback of the chain's first driven element: opens the frame, then runs the element's
// own rule on it.
template <panel_abi::ElementCallback rule>
double GAUGE_CALL opening_frame(panel_abi::Element* element) {
    open_situation_frame();
    return rule(element);
}

}  // namespace efdisplay
