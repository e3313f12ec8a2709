#include "autopilot/lateral_guidance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "efis/nav_course.h"
#include "panel_abi/vocabulary/units.h"
#include "world/wind.h"

namespace panel_sim {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

double onto_leg(const Leg& leg, const FlightState& flight) {
    const double track = intercept_track_deg(desired_track_deg(leg), cross_track_nm(leg, flight.position));
    return heading_for_track_deg(track, flight);
}

// Back course flies a station's course line the other way; a GPS leg is flown as it is.
Leg as_flown(const NavCourse& course, LateralMode mode) {
    if (mode != LateralMode::back_course || course.kind == CourseKind::gps_leg) return course.line;
    return {.from = course.line.to, .to = course.line.from};
}

}  // namespace

double intercept_track_deg(double course_deg, double cross_track_nm) {
    // Left of the course (positive) the aircraft turns right to come back, and the other way.
    const double intercept =
        std::clamp(kInterceptDegPerNm * cross_track_nm, -kMaxInterceptDeg, kMaxInterceptDeg);
    return degrees_within_circle(course_deg + (std::isfinite(intercept) ? intercept : 0.0));
}

double heading_for_track_deg(double track_deg, const FlightState& flight) {
    const Wind wind = wind_at(flight.altitude_ft);
    const double air_kt = flight.true_airspeed_mps * panel_abi::units::kKnotsPerMetrePerSecond;
    if (!(air_kt > wind.speed_kt)) return track_deg;
    // The air's share across the track cancels the wind's.
    const double wind_across_kt = wind.speed_kt * std::sin((wind.from_deg + 180.0 - track_deg) * kRadiansPerDegree);
    const double correction_deg = std::asin(-wind_across_kt / air_kt) / kRadiansPerDegree;
    return degrees_within_circle(track_deg + correction_deg);
}

std::optional<double> commanded_heading_deg(const LateralInputs& in) {
    if (!lateral_mode_steers(in.autopilot)) return std::nullopt;
    if (in.autopilot.lateral == LateralMode::heading) return in.selectors.selected_heading;
    const std::optional<NavCourse> course = course_followed(nav1_setting(in.radios, in.selectors, in.gps));
    if (!course) return std::nullopt;
    return onto_leg(as_flown(*course, in.autopilot.lateral), in.flight);
}

}  // namespace panel_sim
