/*
 * Decides which course each NAV receiver follows, from the radio tuning, the EFIS course selectors
 * and the GPS. nav1_setting and nav2_setting bundle a receiver's frequency, selected course and,
 * for NAV 1 only, the GPS leg. course_followed then takes the GPS leg if there is one, and
 * otherwise the tuned station, as a localizer or a VOR according to its frequency word.
 */
#include "efis/nav_course.h"

#include "world/navaids.h"

namespace panel_sim {

namespace {

// The course line through a station, as a leg flown along `course_deg` that ends there.
Leg course_through(MapPosition station, double course_deg) {
    // The line's start is 1.0 back along the reciprocal of the course, so the leg runs along the
    // course and ends at the station.
    return {.from = moved(station, course_deg + 180.0, 1.0), .to = station};
}

}  // namespace

bool is_localizer(int32_t word) {
    // Each nibble is one decimal digit. Example: 0x1030 gives tens 1, units 0 and tenths 3, so 110
    // MHz with an odd tenth: a localizer. 0x1150 gives 115 MHz, outside the range.
    const int tens = (word >> 12) & 0xf;
    const int units = (word >> 8) & 0xf;
    const int tenths = (word >> 4) & 0xf;
    const int mhz = 100 + tens * 10 + units;
    return mhz >= 108 && mhz <= 111 && tenths % 2 == 1;
}

NavReceiverSetting nav1_setting(const RadioState& radios, const EfisSelectors& selectors, const GpsNavigation& gps) {
    return {.active_frequency = radios.nav1_active,
            .selected_course_deg = static_cast<double>(selectors.vor1_course),
            .gps_leg = radios.course_from_gps ? std::optional<Leg>(active_leg(gps)) : std::nullopt};
}

NavReceiverSetting nav2_setting(const RadioState& radios, const EfisSelectors& selectors) {
    return {.active_frequency = radios.nav2_active, .selected_course_deg = static_cast<double>(selectors.vor2_course)};
}

std::optional<NavCourse> course_followed(const NavReceiverSetting& setting) {
    // The GPS leg wins over the tuned frequency, even one with no station.
    if (setting.gps_leg)
        return NavCourse{.kind = CourseKind::gps_leg,
                         .course_deg = desired_track_deg(*setting.gps_leg),
                         .line = *setting.gps_leg};
    const DmeStation* station = station_on(setting.active_frequency);
    if (station == nullptr) return std::nullopt;
    const bool localizer = is_localizer(setting.active_frequency);
    // A localizer ignores the selected course. The course is wrapped into [0, 360) as NavCourse
    // requires.
    const double course = degrees_within_circle(localizer ? kLocalizerCourseDeg : setting.selected_course_deg);
    return NavCourse{.kind = localizer ? CourseKind::localizer : CourseKind::vor,
                     .course_deg = course,
                     .line = course_through(station->position, course)};
}

}  // namespace panel_sim
