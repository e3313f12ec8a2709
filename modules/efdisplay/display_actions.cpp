// The display control actions shared by the display control panel and the qd41cdu bezel: step
// the module-wide selections, and set, step or synchronise the selected course and heading.
#include "display_actions.h"

#include "navigation_selections.h"
#include "panel_abi/numbers.h"
#include "panel_abi/services.h"
#include "panel_abi/vocabulary.h"

namespace efdisplay {

using namespace panel_abi;

namespace {

// Bearings towards the stations, refreshed right before use: relative to the nose in degrees,
// the GPS waypoint's in radians.
ModuleVariable vor1_relative_bearing = {.token = token::kVor1RelativeBearing};
ModuleVariable vor2_relative_bearing = {.token = token::kVor2RelativeBearing};
ModuleVariable adf_relative_bearing = {.token = token::kAdfRelativeBearing};
ModuleVariable gps_waypoint_bearing = {.token = token::kGpsBearing};

// Courses from a relative bearing wrap only above 360, so 360 stays 360. The comparison is
// unsigned: a negative sum also counts as above 360.
int32_t wrap_above_360(int32_t course) {
    return static_cast<uint32_t>(course) > 360u ? course - 360 : course;
}

// The GPS course wraps from 360 up, so 360 becomes 0.
int32_t wrap_from_360(int32_t course) {
    return static_cast<uint32_t>(course) >= 360u ? course - 360 : course;
}

uint32_t next_bearing_source(uint32_t source) {
    return source >= kSourceAdf ? kSourceOff : source + 1;
}

}  // namespace

int32_t GAUGE_CALL next_navigation_source(MousePosition*, uint32_t) {
    nav_source = nav_source >= kSourceAdf ? kSourceVor1 : nav_source + 1;
    return 0;
}

int32_t GAUGE_CALL next_bearing1_source(MousePosition*, uint32_t) {
    bearing1_source = next_bearing_source(bearing1_source);
    return 0;
}

int32_t GAUGE_CALL next_bearing2_source(MousePosition*, uint32_t) {
    bearing2_source = next_bearing_source(bearing2_source);
    return 0;
}

int32_t GAUGE_CALL toggle_speed_or_time(MousePosition*, uint32_t) {
    show_ground_speed = show_ground_speed == 0 ? 1 : 0;
    return 0;
}

int32_t GAUGE_CALL course_direct(MousePosition*, uint32_t) {
    // The heading is the value last refreshed by a situation display or by heading sync.
    const double heading = heading_variable.value.number;
    switch (nav_source) {
        case kSourceVor1: {
            const double bearing = lookup_number(&vor1_relative_bearing);
            trigger_key_event(event::kSetVor1Course,
                              wrap_above_360(truncate_to_int(bearing + heading + 1.0)));
            break;
        }
        case kSourceVor2: {
            const double bearing = lookup_number(&vor2_relative_bearing);
            trigger_key_event(event::kSetVor2Course,
                              wrap_above_360(truncate_to_int(bearing + heading + 1.0)));
            break;
        }
        case kSourceGps: {
            const double bearing = lookup_number(&gps_waypoint_bearing);
            trigger_key_event(event::kSetVor1Course,
                              wrap_from_360(truncate_to_int(bearing * units::kDegreesPerRadian)));
            break;
        }
        default: {  // ADF: the relative bearing plus the heading, nothing added
            const double bearing = lookup_number(&adf_relative_bearing);
            trigger_key_event(event::kSetVor1Course,
                              wrap_above_360(truncate_to_int(bearing + heading)));
            break;
        }
    }
    return 0;
}

int32_t GAUGE_CALL course_up(MousePosition*, uint32_t) {
    const bool vor2 = nav_source == kSourceVor2;
    trigger_key_event(vor2 ? event::kVor2CourseUp : event::kVor1CourseUp, 0);
    return 0;
}

int32_t GAUGE_CALL course_down(MousePosition*, uint32_t) {
    const bool vor2 = nav_source == kSourceVor2;
    trigger_key_event(vor2 ? event::kVor2CourseDown : event::kVor1CourseDown, 0);
    return 0;
}

int32_t GAUGE_CALL sync_heading(MousePosition*, uint32_t) {
    const double heading = lookup_number(&heading_variable);
    trigger_key_event(event::kSetSelectedHeading, truncate_to_int(heading));
    return 0;
}

}  // namespace efdisplay
