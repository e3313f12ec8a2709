/*
 * Works out what the two NAV receivers and the ADF read from the aircraft's map position, heading
 * and height above the ground. nav_receiver_readings handles a missing position and non-finite
 * heading or height, then calls receiver_reading once per receiver. receiver_reading asks
 * course_followed which course the receiver follows and, by its kind, takes the deviation from the
 * GPS cross-track, VOR or localizer helpers below. Each deviation is clamped to plus or minus
 * kDeviationFullScale, and a non-finite one reads 0.
 */
#include "efis/efis_nav_receivers.h"

#include <algorithm>
#include <cmath>

#include "common/angle_token_values.h"
#include "panel_abi/vocabulary/tokens.h"
#include "world/navaids.h"

namespace panel_sim {

namespace {

namespace vor_flag = panel_abi::vor_flag;

// The reading for a receiver that follows no course; it is also used for both receivers when the
// aircraft has no map position.
constexpr NavReceiverReading kNoStation{
    .relative_bearing_deg = 0.0, .flags = 0, .course_deviation = 0.0, .glideslope_deviation = 0.0};

// From -180 to 180.
double signed_angle(double degrees) {
    // An angle of 350 comes out as -10 and 190 as -170; exactly 180 stays 180, so the range
    // includes 180.
    const double within = degrees_within_circle(degrees);
    return within > 180.0 ? within - 360.0 : within;
}

// Every deviation is pinned to the needle's stops, so one far off the course still reads full
// scale rather than running past it.
double clamped_units(double units) { return std::clamp(units, -kDeviationFullScale, kDeviationFullScale); }

NavReceiverReading receiver_reading(const NavReceiverSetting& setting, MapPosition position, double heading_deg,
                                    double height_ft) {
    // No GPS leg and no station on the active frequency: flags, deviations and bearing all read 0.
    const std::optional<NavCourse> course = course_followed(setting);
    if (!course) return kNoStation;
    // With a GPS leg the receiver may be tuned to nothing on the map, so station can be null here
    // and the relative bearing then reads 0.
    const DmeStation* station = station_on(setting.active_frequency);
    const double relative_bearing =
        station != nullptr ? degrees_token_value(bearing_deg(position, station->position) - heading_deg) : 0.0;

    switch (course->kind) {
    // A GPS leg ignores the tuned station, so no localizer or glideslope flag is set, whatever the
    // frequency.
    case CourseKind::gps_leg:
        return {.relative_bearing_deg = relative_bearing,
                .flags = 0,
                .course_deviation = gps_deviation_units(cross_track_nm(course->line, position)),
                .glideslope_deviation = 0.0};
    // course_followed gives the vor kind only after station_on found a station, so station is
    // non-null here and below.
    case CourseKind::vor:
        return {.relative_bearing_deg = relative_bearing,
                .flags = 0,
                .course_deviation =
                    course_deviation_units(station->position, position, course->course_deg, kVorFullScaleDeg),
                .glideslope_deviation = 0.0};
    // A localizer leaves the switch and is handled after it, since it also needs the distance and
    // the glideslope test.
    case CourseKind::localizer: break;
    }

    const double distance = distance_nm(position, station->position);
    // In front of the localizer: the station lies within 90 degrees of the inbound course.
    const bool in_front = std::abs(signed_angle(bearing_deg(position, station->position) - course->course_deg)) < 90.0;
    // The glideslope bit and its deviation need both conditions; otherwise the glideslope
    // deviation reads 0.
    const bool glideslope = in_front && distance <= kGlideslopeRangeNm;
    // The localizer bit is always set here; the glideslope bit is OR-ed in only when the
    // glideslope is received.
    return {.relative_bearing_deg = relative_bearing,
            .flags = static_cast<int>(vor_flag::kLocalizerTuned | (glideslope ? vor_flag::kGlideslopeReceived : 0)),
            .course_deviation =
                course_deviation_units(station->position, position, course->course_deg, kLocalizerFullScaleDeg),
            .glideslope_deviation = glideslope ? glideslope_deviation_units(distance, height_ft) : 0.0};
}

// Replaces NaN or infinity, so a bad heading or height cannot reach the trigonometry.
double finite_or(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

}  // namespace

double course_deviation_units(MapPosition station, MapPosition position, double course_deg,
                              double full_scale_deg) {
    // At the station itself the bearing has no direction, so the deviation is taken as centred.
    if (distance_nm(position, station) == 0.0) return 0.0;
    // Flying the course toward the station, the station lies right of the course when the
    // aircraft is left of the course line; past the station, the aircraft's radial lies left
    // of the course.
    const double off_to = signed_angle(bearing_deg(position, station) - course_deg);
    // Past the station, the bearing to it lies more than 90 degrees off the course, so the side is
    // read from the station's radial to the aircraft, negated. Example: course 90, aircraft east
    // of the station and slightly south, radial 95: 95 - 90 = 5, negated to -5, right of the
    // course, fly left.
    const double off = std::abs(off_to) <= 90.0
                           ? off_to
                           : -signed_angle(bearing_deg(station, position) - course_deg);
    // Example: -5 degrees off a VOR course with 10 degrees full scale gives -5 / 10 * 127 = -63.5
    // units.
    return clamped_units(off / full_scale_deg * kDeviationFullScale);
}

double gps_deviation_units(double cross_track_nm) {
    // Example: 2.5 nm left of the leg with 5 nm full scale gives 2.5 / 5 * 127 = 63.5 units.
    const double units = cross_track_nm / kGpsFullScaleNm * kDeviationFullScale;
    return std::isfinite(units) ? clamped_units(units) : 0.0;
}

double glideslope_deviation_units(double distance_nm_to_station, double height_ft) {
    // The distance is floored at 1 ft, so the angle stays defined directly over the station.
    const double distance_ft = std::max(distance_nm_to_station * kFeetPerNm, 1.0);
    const double angle = std::atan2(height_ft, distance_ft) * 180.0 / M_PI;
    // Example: the aircraft seen 3.35 degrees above the station gives (3.35 - 3.0) / 0.7 * 127 =
    // 63.5 units, fly down. A negative height gives a negative angle, so the needle reads fly up.
    const double units =
        (angle - kGlideslopeAngleDeg) / kGlideslopeFullScaleDeg * kDeviationFullScale;
    return std::isfinite(units) ? clamped_units(units) : 0.0;
}

NavReceiverReadings nav_receiver_readings(std::optional<MapPosition> position, double heading_deg,
                                          double height_ft, NavReceiverSetting vor1, NavReceiverSetting vor2) {
    // Without a map position no bearing can be measured, so both receivers read kNoStation and the
    // ADF reads 0.
    if (!position) return {.vor1 = kNoStation, .vor2 = kNoStation, .adf_relative_bearing_deg = 0.0};
    const double heading = finite_or(heading_deg, 0.0);
    const double height = finite_or(height_ft, 0.0);
    // The ADF always points at the one fixed beacon, whatever the NAV receivers are tuned to.
    return {
        .vor1 = receiver_reading(vor1, *position, heading, height),
        .vor2 = receiver_reading(vor2, *position, heading, height),
        .adf_relative_bearing_deg = degrees_token_value(bearing_deg(*position, kAdfBeacon) - heading),
    };
}

}  // namespace panel_sim
