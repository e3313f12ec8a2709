// The autopilot's glide slope: armed by the approach mode, captured as the glideslope pointer
// centres, then flown down the glide path by the vertical autopilot.
//
// Armed: engaging the approach mode arms it, leaving the approach mode disarms it. Its lamp
// flashes while it waits.
//
// Captured: while armed, once NAV 1 receives the localizer and its glideslope (the course
// indicator on the NAV receiver), the localizer pointer lies within half scale, the vertical
// autopilot is engaged, and the glideslope pointer comes to the centre or passes it between
// two frames, from above or from below. The lamp then stays lit, and the vertical autopilot's
// altitude hold and vertical-speed lamps go dark: it no longer flies its own targets.
//
// On the glide slope the vertical autopilot descends at the glide path's own rate for the
// ground speed (some 5.3 feet per minute per knot on the 3 degree path), corrected toward the
// path by what the glideslope pointer shows, taken as a height at the distance from the
// glideslope antenna.
//
// The capture ends, and the glide slope stays off until the approach mode is engaged anew,
// when the vertical autopilot is disengaged or engaged afresh for a mode of its own (the
// autopilot head's ALT, VS or capture button), when another lateral mode is chosen, or when
// NAV 1 loses the glideslope. A vertical autopilot still engaged then flies its own targets
// again from where the aircraft is, as if it had not captured its altitude before: with a
// vertical-speed target of 0 it holds the altitude it is at.
#pragma once

#include <cstdint>

#include "autopilot/autopilot_state.h"
#include "efis/efis_nav_receivers.h"
#include "world/map_geometry.h"

namespace panel_sim {

// What NAV 1 tells the autopilot of the glide slope this frame.
struct GlideslopeSignal {
    bool received;  // the localizer and its glideslope
    double localizer_units;
    double glideslope_units;  // positive: the aircraft above the path
    double antenna_distance_nm;
    double ground_speed_kt;
};

// The signal from NAV 1's reading, tuned to `frequency`, for an aircraft at `position`.
GlideslopeSignal nav1_glideslope_signal(const NavReceiverReading& nav1, int32_t frequency, MapPosition position,
                                        double ground_speed_kt);

// The lateral mode chosen: engaging the approach mode arms the glide slope, any other mode
// (or none) leaves it off. The same mode again changes nothing.
void select_lateral_mode(AutopilotState& autopilot, LateralMode mode);

// One frame: the armed lamp's flashing, the capture, and its end.
void follow_glideslope(AutopilotState& autopilot, const GlideslopeSignal& signal);

// The vertical autopilot engaged or disengaged: a capture ends.
void end_glideslope_capture(AutopilotState& autopilot);

// The vertical speed, feet per minute, that brings and holds the aircraft on the glide path.
double glide_path_vertical_speed_fpm(const GlideslopeSignal& signal);

}  // namespace panel_sim
