// Reading a situation display's frame: the module-wide variables it reads, refreshed once when
// the frame opens.
#include "situation_frame.h"

#include "navigation_selections.h"
#include "panel_abi/services.h"
#include "panel_abi/vocabulary.h"

namespace efdisplay {

using namespace panel_abi;

// The one snapshot that every rule of a frame reads. It starts zeroed and holds only zeros until
// open_situation_frame first runs.
SituationFrame situation_frame = {};

namespace {

// Of these four pairs, only the pair that nav_source picks is looked up in a given frame.
ModuleVariable vor1_course = {.token = token::kVor1Course};
ModuleVariable vor2_course = {.token = token::kVor2Course};
ModuleVariable dme1_distance = {.token = token::kDme1Distance};
ModuleVariable dme1_speed = {.token = token::kDme1Speed};
ModuleVariable dme2_distance = {.token = token::kDme2Distance};
ModuleVariable dme2_speed = {.token = token::kDme2Speed};
// All four bearings are looked up every frame, whatever the bearing sources are, because either
// pointer may select any of them.
ModuleVariable vor1_bearing = {.token = token::kVor1RelativeBearing};
ModuleVariable vor2_bearing = {.token = token::kVor2RelativeBearing};
ModuleVariable adf_bearing = {.token = token::kAdfRelativeBearing};
ModuleVariable gps_bearing = {.token = token::kGpsBearingDegrees};
ModuleVariable gps_distance = {.token = token::kGpsDistance};
ModuleVariable gps_ground_speed = {.token = token::kGpsGroundSpeed};
ModuleVariable gps_cross_track = {.token = token::kGpsCrossTrack};

}  // namespace

void open_situation_frame() {
    // The selections are copied first so that everything below keys off frame.nav_source.
    SituationFrame& frame = situation_frame;
    frame.nav_source = nav_source;
    frame.bearing1_source = bearing1_source;
    frame.bearing2_source = bearing2_source;
    frame.show_ground_speed = show_ground_speed;

    // Any source other than VOR 2 (VOR 1, GPS, ADF or off) takes VOR 1's course and DME 1.
    const bool vor2_selected = frame.nav_source == kSourceVor2;
    frame.heading = lookup_number(&heading_variable);
    // With GPS or ADF as the source, the receiver comes back unselected and none of its variables
    // are read.
    frame.receiver = read_selected_receiver(frame.nav_source);
    frame.course = lookup_number(vor2_selected ? &vor2_course : &vor1_course);
    // Only one DME's variables are looked up. For example, with nav_source VOR 2 this reads
    // dme2_distance and dme2_speed and leaves DME 1 unread for the frame.
    frame.dme = vor2_selected ? DmeReading{.distance = lookup_number(&dme2_distance),
                                           .speed = lookup_number(&dme2_speed)}
                              : DmeReading{.distance = lookup_number(&dme1_distance),
                                           .speed = lookup_number(&dme1_speed)};

    frame.vor1_bearing = lookup_number(&vor1_bearing);
    frame.vor2_bearing = lookup_number(&vor2_bearing);
    frame.adf_bearing = lookup_number(&adf_bearing);
    frame.gps_bearing = lookup_number(&gps_bearing);

    // The GPS readings are taken whatever the source, since the ground-speed readout and bearing
    // distances use them with other navigation sources too.
    frame.gps_distance = lookup_number(&gps_distance);
    frame.gps_ground_speed = lookup_number(&gps_ground_speed);
    frame.gps_cross_track = lookup_number(&gps_cross_track);
}

}  // namespace efdisplay
