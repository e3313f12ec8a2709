// The heading the autopilot's lateral mode flies.
//
// - Heading mode: the selected heading.
// - NAV, approach and back course: onto the course NAV 1 follows (efis/nav_course.h), the
//   course its indicator shows. With the course indicator on the GPS that is the GPS's active
//   leg; on the NAV receiver, NAV 1's selected course through the VOR it is tuned to, or the
//   inbound course of its localizer, and back course flies that line the other way. With no
//   station on NAV 1's frequency the heading stays as it is.
//
// Off the course the aircraft intercepts it at 30 degrees per nautical mile off (at most 30
// degrees), so the cross-track error dies away within a minute or two, and it holds the
// course's track over the ground by heading into the wind.
#pragma once

#include <optional>

#include "autopilot/autopilot_state.h"
#include "efis/efis_selectors.h"
#include "flight/flight_system.h"
#include "radios/gps_navigation.h"
#include "radios/radio_state.h"

namespace panel_sim {

constexpr double kInterceptDegPerNm = 30.0;
constexpr double kMaxInterceptDeg = 30.0;

// The track that brings an aircraft `cross_track_nm` off a course (positive left of it) onto
// the course `course_deg`.
double intercept_track_deg(double course_deg, double cross_track_nm);

// The heading that makes good `track_deg` over the ground at the flight's airspeed in its wind.
double heading_for_track_deg(double track_deg, const FlightState& flight);

struct LateralInputs {
    const AutopilotState& autopilot;
    const EfisSelectors& selectors;
    const RadioState& radios;
    const GpsNavigation& gps;
    const FlightState& flight;
};

// None while no lateral mode steers (the heading stays).
std::optional<double> commanded_heading_deg(const LateralInputs& inputs);

}  // namespace panel_sim
