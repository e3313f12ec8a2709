// The course a NAV receiver follows: the one line over the map that its course indicator
// shows and that the autopilot's NAV, approach and back-course modes fly.
//
// - A VOR: the selected course through the station.
// - A localizer: its own inbound course through the station, whatever course is selected.
// - The GPS: while the course indicator's source is the GPS, the GPS drives NAV 1. Its course
//   is then the active leg's desired track and its line the leg itself, whatever NAV 1 is
//   tuned to.
// A receiver tuned to no station of the map, and not driven by the GPS, follows no course.
#pragma once

#include <cstdint>
#include <optional>

#include "efis/efis_selectors.h"
#include "radios/gps_navigation.h"
#include "radios/radio_state.h"
#include "world/map_geometry.h"

namespace panel_sim {

// The inbound course of the airport's localizer: the final approach course, flown west.
constexpr double kLocalizerCourseDeg = 270.0;

// Localizers are the 108.10 - 111.95 MHz channels with an odd tenth digit. The BCD word holds
// the frequency's digits after the leading 1: 0x1030 is 110.30.
bool is_localizer(int32_t word);

// How one NAV receiver is set.
struct NavReceiverSetting {
    int32_t active_frequency;  // BCD word
    double selected_course_deg;
    // The GPS leg that drives the receiver; none while the receiver follows its station.
    std::optional<Leg> gps_leg = std::nullopt;
};

// NAV 1, driven by the GPS while the course indicator's source is the GPS.
NavReceiverSetting nav1_setting(const RadioState& radios, const EfisSelectors& selectors, const GpsNavigation& gps);
NavReceiverSetting nav2_setting(const RadioState& radios, const EfisSelectors& selectors);

enum class CourseKind { vor, localizer, gps_leg };

struct NavCourse {
    CourseKind kind;
    double course_deg;  // in [0, 360)
    // Flown from `from` toward `to`: toward the station, or the leg's waypoint.
    Leg line;
};

std::optional<NavCourse> course_followed(const NavReceiverSetting& setting);

}  // namespace panel_sim
