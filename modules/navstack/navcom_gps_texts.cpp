// The GPS data of the units (the simulator's one GPS, the same on both), the course source
// label, and the deviation bar.
#include "navcom_unit.h"
#include "panel_abi/services.h"
#include "panel_abi/vocabulary.h"

namespace navstack::navcom {

using namespace panel_abi;

namespace {

// Distances from 100 nautical miles up are shown without a decimal.
constexpr double kWholeMilesFrom = 100.0;
// The deviation bar's full deflection, in nautical miles either way.
constexpr double kFullDeflectionMiles = 5.0;

constexpr double kSecondsRange = 4294967296.0;  // counts of seconds are unsigned 32-bit

// Simulator variables, refreshed with lookup_var right before each use.
ModuleVariable ground_speed = {.token = token::kGpsGroundSpeed};     // metres per second
ModuleVariable track = {.token = token::kGpsTrack};                   // radians
ModuleVariable gps_distance = {.token = token::kGpsDistance};         // metres to the waypoint
ModuleVariable bearing = {.token = token::kGpsBearing};               // radians
ModuleVariable cross_track = {.token = token::kGpsCrossTrack};        // metres off the leg
ModuleVariable waypoint = {.token = token::kGpsWaypointIdentifier};   // text
ModuleVariable desired_track = {.token = token::kGpsDesiredTrack};    // degrees
ModuleVariable course_source = {.token = token::kCourseSourceGps};    // 1.0: the GPS drives

}  // namespace

bool gps_drives_course() { return lookup_number(&course_source) == 1.0; }

namespace {

void write_gps_distance(TextString* text) {
    const double miles = lookup_number(&gps_distance) * units::kNauticalMilesPerMetre;
    if (miles < kWholeMilesFrom)
        readout_of(*text).fixed(miles, 1, 4);
    else
        readout_of(*text).fixed(miles, 0, 4);
}

void write_angle(TextString* text, double degrees) {
    readout_of(*text).whole(truncate_to_unsigned(degrees), 3, Readout::Fill::zeros);
}

// Time to the active waypoint as minutes and seconds; whole hours are dropped.
void write_ete(TextString* text) {
    const double distance = lookup_number(&gps_distance);
    const double speed = lookup_number(&ground_speed);
    uint32_t seconds = 0;
    if (speed != 0.0) {
        const double quotient = distance / speed;
        if (quotient >= 0.0 && quotient < kSecondsRange) seconds = truncate_to_unsigned(quotient);
    }
    readout_of(*text)
        .whole((seconds % 3600) / 60, 2, Readout::Fill::zeros)
        .text(":")
        .whole(seconds % 60, 2, Readout::Fill::zeros);
}

void write_waypoint(TextString* text) {
    lookup_var(&waypoint);
    const char* identifier = waypoint.value.text;
    readout_of(*text).text(identifier != nullptr ? identifier : "");
}

// "GPS" only on the unit whose CDI button asked for it, while the GPS drives the course.
void write_source_label(UnitId unit, TextString* text) {
    if (gps_drives_course() && gps_label_latch[unit] != 0) {
        readout_of(*text).text("GPS");
        return;
    }
    readout_of(*text).text("NAV");
    gps_label_latch[unit] = 0;
}

}  // namespace

void write_throttled_text(UnitId unit, ThrottledText which, TextString* text) {
    switch (which) {
    case kSourceLabel: write_source_label(unit, text); break;
    case kEte: write_ete(text); break;
    case kTrack: write_angle(text, lookup_number(&track) * units::kDegreesPerRadian); break;
    case kGroundSpeed: {
        const double knots = lookup_number(&ground_speed) * units::kKnotsPerMetrePerSecond;
        readout_of(*text).whole(truncate_to_unsigned(knots), 3);
        break;
    }
    case kBearing: write_angle(text, lookup_number(&bearing) * units::kDegreesPerRadian); break;
    case kDesiredTrack: write_angle(text, lookup_number(&desired_track)); break;
    case kGpsDistance: write_gps_distance(text); break;
    case kWaypoint: write_waypoint(text); break;
    case kThrottledTextCount: break;
    }
}

double GAUGE_CALL deviation_bar_offset(Element*) {
    double miles = lookup_number(&cross_track) * units::kNauticalMilesPerMetre;
    if (miles < -kFullDeflectionMiles) miles = -kFullDeflectionMiles;
    if (miles > kFullDeflectionMiles) miles = kFullDeflectionMiles;
    return miles;
}

}  // namespace navstack::navcom
