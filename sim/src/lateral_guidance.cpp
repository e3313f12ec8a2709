/*
 * Works out the heading the autopilot steers in its lateral modes. commanded_heading_deg picks the
 * source: nothing when the lateral mode does not steer, the selected heading in heading mode,
 * otherwise the GPS active leg when the course source is GPS, else NAV1's course line through its
 * station. A leg becomes a track through intercept_track_deg, and the track becomes a heading
 * through heading_for_track_deg, which turns into the wind at the aircraft's altitude.
 */
#include "lateral_guidance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "efis_nav_receivers.h"
#include "navaids.h"
#include "panel_abi/vocabulary/units.h"
#include "wind.h"

namespace panel_sim {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// The course line through a station, as a leg flown along `course_deg` that ends there.
Leg course_through(MapPosition station, double course_deg) {
    // The start point lies 1 nautical mile back along the reciprocal, so the leg points along
    // course_deg and ends at the station.
    return {.from = moved(station, course_deg + 180.0, 1.0), .to = station};
}

std::optional<double> onto_leg(const Leg& leg, const FlightState& flight) {
    const double track = intercept_track_deg(desired_track_deg(leg), cross_track_nm(leg, flight.position));
    return heading_for_track_deg(track, flight);
}

std::optional<double> onto_nav1_course(const LateralInputs& in) {
    const DmeStation* station = station_on(in.radios.nav1_active);
    // Without a station for NAV1's active frequency there is no course line to steer to, so no
    // heading is commanded.
    if (station == nullptr) return std::nullopt;
    double course = is_localizer(in.radios.nav1_active) ? kLocalizerCourseDeg
                                                        : static_cast<double>(in.selectors.vor1_course);
    // On the back course the line is flown the other way, so its direction is reversed.
    if (in.autopilot.lateral == LateralMode::back_course) course += 180.0;
    return onto_leg(course_through(station->position, course), in.flight);
}

}  // namespace

double intercept_track_deg(double course_deg, double cross_track_nm) {
    // Left of the course (positive) the aircraft turns right to come back, and the other way.
    const double intercept =
        std::clamp(kInterceptDegPerNm * cross_track_nm, -kMaxInterceptDeg, kMaxInterceptDeg);
    // A NaN cross-track passes through std::clamp unchanged; it counts as no intercept, so the
    // course itself is flown.
    return degrees_within_circle(course_deg + (std::isfinite(intercept) ? intercept : 0.0));
}

double heading_for_track_deg(double track_deg, const FlightState& flight) {
    const Wind wind = wind_at(flight.altitude_ft);
    const double air_kt = flight.true_airspeed_mps * panel_abi::units::kKnotsPerMetrePerSecond;
    // When the wind is as fast as the air speed or faster, or either is NaN, asin could get an
    // argument beyond 1, so the track is flown uncorrected.
    if (!(air_kt > wind.speed_kt)) return track_deg;
    // The air's share across the track cancels the wind's.
    const double wind_across_kt = wind.speed_kt * std::sin((wind.from_deg + 180.0 - track_deg) * kRadiansPerDegree);
    // Example: wind from 270 at 20 kt, track 0, air speed 100 kt: wind_across_kt is 20, the
    // correction asin(-0.2) is about -11.5 degrees, and the heading is about 348.5, turned into
    // the wind.
    const double correction_deg = std::asin(-wind_across_kt / air_kt) / kRadiansPerDegree;
    return degrees_within_circle(track_deg + correction_deg);
}

std::optional<double> commanded_heading_deg(const LateralInputs& in) {
    if (!lateral_mode_steers(in.autopilot)) return std::nullopt;
    if (in.autopilot.lateral == LateralMode::heading) return in.selectors.selected_heading;
    if (in.radios.course_from_gps) return onto_leg(active_leg(in.gps), in.flight);
    return onto_nav1_course(in);
}

}  // namespace panel_sim
