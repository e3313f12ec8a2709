// What the two NAV receivers and the ADF tell the flight instruments: bearings to their
// stations relative to the nose, the localizer and glideslope flags, and the course and
// glideslope deviations.
//
// A NAV receiver whose active frequency is a station of the map receives it at any distance;
// a localizer frequency (110.30 for the airport) gives the localizer bit and, within
// kGlideslopeRangeNm of the airport in front of it, the glideslope bit. Each receiver measures
// its deviation from the course it follows (nav_course.h): a VOR's selected course, a
// localizer's own inbound course, or, for NAV 1 while the GPS drives it, the GPS leg: then the
// course deviation is the GPS cross-track error, full scale at kGpsFullScaleNm as on the GPS's
// own deviation bar, the flags are 0 and the glideslope deviation 0, and the relative bearing
// is still that of the station NAV 1 is tuned to. Deviations are positive when the aircraft
// lies left of the course (the course lies to its right: fly right; the sense of the GPS
// cross-track error) and, for the glideslope, when it lies above the glide path (the path
// lies below: fly down); full scale is +-127 units at kVorFullScaleDeg,
// kLocalizerFullScaleDeg and kGlideslopeFullScaleDeg. A receiver with no station and no GPS
// leg, or an aircraft with no place on the map, reads flags 0, deviations 0 and a relative
// bearing of 0.
#pragma once

#include <cstdint>
#include <optional>

#include "efis/nav_course.h"
#include "world/map_geometry.h"

namespace panel_sim {

constexpr double kVorFullScaleDeg = 10.0;
constexpr double kLocalizerFullScaleDeg = 2.5;
constexpr double kGlideslopeFullScaleDeg = 0.7;
constexpr double kGlideslopeAngleDeg = 3.0;
constexpr double kGlideslopeRangeNm = 15.0;
constexpr double kGpsFullScaleNm = 5.0;
constexpr double kDeviationFullScale = 127.0;

// The ADF's beacon: a locator on the outer marker of the approach.
constexpr MapPosition kAdfBeacon{.east_nm = 14.5, .north_nm = 40.0};

// Deviation, in units, of `position` from the course `course_deg` through `station`: the angle
// off the course line seen from the station, on whichever side of it the aircraft is.
double course_deviation_units(MapPosition station, MapPosition position, double course_deg,
                              double full_scale_deg);

// Deviation, in units, of an aircraft `cross_track_nm` off a GPS leg (positive left of it).
double gps_deviation_units(double cross_track_nm);

// Deviation, in units, from the glide path to a station at ground level, `height_ft` above it.
double glideslope_deviation_units(double distance_nm, double height_ft);

// One NAV receiver's reading.
struct NavReceiverReading {
    double relative_bearing_deg;
    int flags;
    double course_deviation;
    double glideslope_deviation;
};

struct NavReceiverReadings {
    NavReceiverReading vor1;
    NavReceiverReading vor2;
    double adf_relative_bearing_deg;
};

// What the receivers read for an aircraft at `position` (none: not on the map) on
// `heading_deg`, `height_ft` above the ground.
NavReceiverReadings nav_receiver_readings(std::optional<MapPosition> position, double heading_deg,
                                          double height_ft, NavReceiverSetting vor1, NavReceiverSetting vor2);

}  // namespace panel_sim
