// The situation display's rules: compass card, course pointer and deviation bar, bearing
// pointers, heading bug, glideslope, wind, annunciator and readouts. Each reads the frame the
// compass card opened (situation_frame.h) and, where the element carries them, its own
// variables, which the host refreshed right before the call.
#include "situation_rules.h"

#include <cmath>

#include "navigation_selections.h"
#include "panel_abi/numbers.h"
#include "panel_abi/readout.h"
#include "panel_abi/vocabulary.h"
#include "situation_frame.h"
#include "visibility.h"

namespace efdisplay {

using namespace panel_abi;

namespace {

const SituationFrame& frame = situation_frame;

// The course pointer, drawn pointing up, turns by course − (heading − 0.5).
constexpr double kCourseOffset = 0.5;
// The bearing pointers, heading bug and wind arrow are drawn along 3 o'clock from their pivot.
// To point at a bearing from the nose they turn a quarter turn less than it; to point at a
// compass direction on the turning card, by (heading + 89.5) less than it.
constexpr double kQuarterTurn = 90.0;
constexpr double kCardQuarterTurn = 89.5;

// The GPS cross-track full scale (5 NM) maps to 127 deviation units.
constexpr double kCrossTrackLimitNm = 5.0;
constexpr double kDeviationUnitsPerNm = 25.4;

// GPS distances from 100 NM up are shown without a decimal.
constexpr double kWholeMilesFrom = 100.0;
constexpr double kSecondsPerHour = 3600.0;
// The DME time to go is blank from an hour on.
constexpr uint32_t kMinutesShown = 60;

constexpr double kDark = -1.0;

// Annunciator pictures.
constexpr double kVor1Picture = 0.0;
constexpr double kLoc1Picture = 1.0;
constexpr double kVor2Picture = 2.0;
constexpr double kLoc2Picture = 3.0;
constexpr double kGpsPicture = 4.0;
constexpr double kAdfPicture = 5.0;

const char kSixBlanks[] = "      ";

// The turn that brings a 3 o'clock picture from a compass direction onto the card.
double card_turn() { return frame.heading + kCardQuarterTurn; }

char* buffer_of(Element* element) { return reinterpret_cast<TextString*>(element)->buffer; }

double own_number(Element* element, int index) {
    return reinterpret_cast<TextString*>(element)->sources[index].value.number;
}

double own_needle_number(Element* element) {
    return reinterpret_cast<Needle*>(element)->source.value.number;
}

Readout readout_of(Element* element) { return Readout(buffer_of(element), kTextBufferBytes); }

void write_text(Element* element, const char* text) { readout_of(element).text(text); }

// Readouts of a whole number (of degrees, of knots), taken as an unsigned 16-bit number, after
// a prefix: three digits with leading zeros unless asked otherwise.
void write_degrees(Element* element, double degrees, const char* prefix = "", int width = 3,
                   Readout::Fill fill = Readout::Fill::zeros) {
    const auto shown = static_cast<uint16_t>(truncate_to_int(degrees));
    readout_of(element).text(prefix).whole(shown, width, fill);
}

double bearing_pointer_value(Element* element, uint32_t source) {
    show(element, source != kSourceOff);
    switch (source) {
    case kSourceVor1: return frame.vor1_bearing - kQuarterTurn;
    case kSourceVor2: return frame.vor2_bearing - kQuarterTurn;
    case kSourceGps: return frame.gps_bearing - card_turn();
    case kSourceAdf: return frame.adf_bearing - kQuarterTurn;
    default: return 0.0;
    }
}

void write_dme_distance(Element* element, double distance_nm) {
    if (distance_nm == kNoDmeDistance)
        write_text(element, "--.- NM");
    else
        readout_of(element).fixed(distance_nm, 1, 4).text(" NM");
}

// Distance to the source: the element's own DME variables (Dme1Distance, Dme2Distance), or
// the GPS.
void write_distance(Element* element, uint32_t source) {
    switch (source) {
    case kSourceVor1: write_dme_distance(element, own_number(element, 0)); return;
    case kSourceVor2: write_dme_distance(element, own_number(element, 1)); return;
    case kSourceGps: {
        const double nm = frame.gps_distance * units::kNauticalMilesPerMetre;
        readout_of(element).fixed(nm, nm < kWholeMilesFrom ? 1 : 0, 4).text(" NM");
        return;
    }
    default: write_text(element, kSixBlanks); return;
    }
}

void write_label(Element* element, uint32_t source) {
    switch (source) {
    case kSourceVor1: write_text(element, "VOR 1"); return;
    case kSourceVor2: write_text(element, "VOR 2"); return;
    case kSourceGps: write_text(element, "GPS  "); return;
    case kSourceAdf: write_text(element, "ADF  "); return;
    default: write_text(element, "    "); return;
    }
}

void write_minutes_seconds(Element* element, uint32_t minutes, uint32_t seconds) {
    readout_of(element).whole(minutes, 2, Readout::Fill::zeros).text(":").whole(seconds, 2, Readout::Fill::zeros);
}

// Time to go from a DME: blank without speed, and from an hour on.
void write_dme_time(Element* element, const DmeReading& dme) {
    if (dme.speed == 0.0) {
        write_text(element, kSixBlanks);
        return;
    }
    const double seconds = dme.distance * kSecondsPerHour / dme.speed;
    const auto t = static_cast<uint32_t>(truncate_to_int(seconds));
    const uint32_t minutes = t / 60;
    if (minutes < kMinutesShown)
        write_minutes_seconds(element, minutes, t % 60);
    else
        write_text(element, kSixBlanks);
}

// Seconds to the GPS waypoint, as an unsigned 32-bit count; 0 without ground speed or when the
// quotient is no finite number within the 64-bit integer range.
uint32_t gps_seconds_to_go(double metres, double metres_per_second) {
    if (metres_per_second == 0.0) return 0;
    const double quotient = metres / metres_per_second;
    if (!std::isfinite(quotient) || quotient >= 9223372036854775807.0 ||
        quotient < -9223372036854775808.0)
        return 0;
    return static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(quotient)));
}

// Time to go to the GPS waypoint: whole hours are dropped, and it never blanks.
void write_gps_time(Element* element) {
    const uint32_t t = gps_seconds_to_go(frame.gps_distance, frame.gps_ground_speed);
    write_minutes_seconds(element, (t % 3600) / 60, t % 60);
}

}  // namespace

double GAUGE_CALL compass_card_value(Element*) { return -frame.heading; }

double GAUGE_CALL course_value(Element*) { return frame.course - (frame.heading - kCourseOffset); }

double GAUGE_CALL deviation_value(Element*) {
    switch (frame.nav_source) {
    case kSourceVor1:
    case kSourceVor2: return frame.receiver.course_deviation;
    case kSourceGps: {
        double nm = frame.gps_cross_track * units::kNauticalMilesPerMetre;
        if (nm < -kCrossTrackLimitNm)
            nm = -kCrossTrackLimitNm;
        else if (nm > kCrossTrackLimitNm)
            nm = kCrossTrackLimitNm;
        return truncate_to_int(nm * kDeviationUnitsPerNm);
    }
    default: return 0.0;
    }
}

double GAUGE_CALL bearing1_pointer_value(Element* element) {
    return bearing_pointer_value(element, frame.bearing1_source);
}

double GAUGE_CALL bearing2_pointer_value(Element* element) {
    return bearing_pointer_value(element, frame.bearing2_source);
}

double GAUGE_CALL heading_bug_value(Element* element) {
    return own_needle_number(element) - card_turn();
}

double GAUGE_CALL glideslope_scale_case(Element*) { return glideslope_scale_for(frame.receiver); }

double GAUGE_CALL glideslope_pointer_value(Element* element) {
    return glideslope_pointer_for(element, frame.receiver);
}

// The arrow points where the wind blows to, relative to the nose.
double GAUGE_CALL wind_arrow_value(Element* element) {
    const double wind_from = own_needle_number(element);
    int32_t v = truncate_to_int(-frame.heading + kCardQuarterTurn + wind_from);
    if (v < 0) v += 360;
    return v;
}

double GAUGE_CALL navigation_source_case(Element*) {
    const bool localizer = receives(frame.receiver, vor_flag::kLocalizerTuned);
    switch (frame.nav_source) {
    case kSourceVor1: return localizer ? kLoc1Picture : kVor1Picture;
    case kSourceVor2: return localizer ? kLoc2Picture : kVor2Picture;
    case kSourceGps: return kGpsPicture;
    case kSourceAdf: return kAdfPicture;
    default: return kDark;
    }
}

double GAUGE_CALL heading_text(Element* element) {
    write_degrees(element, own_number(element, 0));
    return 0.0;
}

double GAUGE_CALL wind_speed_text(Element* element) {
    // Knots, left aligned in two places.
    write_degrees(element, own_number(element, 1) + 0.4, "", 2, Readout::Fill::spaces_after);
    return 0.0;
}

double GAUGE_CALL selected_heading_text(Element* element) {
    write_degrees(element, own_number(element, 0));
    return 0.0;
}

double GAUGE_CALL course_text(Element* element) {
    write_degrees(element, frame.course, "CRS ");
    return 0.0;
}

double GAUGE_CALL speed_or_time_text(Element* element) {
    if (frame.show_ground_speed == 1) {
        const double knots = frame.gps_ground_speed * units::kKnotsPerMetrePerSecond;
        readout_of(element).whole(static_cast<uint32_t>(truncate_to_int(knots)), 3).text(" KT");
        return 0.0;
    }
    switch (frame.nav_source) {
    case kSourceVor1:
    case kSourceVor2: write_dme_time(element, frame.dme); break;
    case kSourceGps: write_gps_time(element); break;
    default: write_text(element, kSixBlanks); break;
    }
    return 0.0;
}

double GAUGE_CALL navigation_distance_text(Element* element) {
    write_distance(element, frame.nav_source);
    return 0.0;
}

double GAUGE_CALL bearing1_distance_text(Element* element) {
    write_distance(element, frame.bearing1_source);
    return 0.0;
}

double GAUGE_CALL bearing2_distance_text(Element* element) {
    write_distance(element, frame.bearing2_source);
    return 0.0;
}

double GAUGE_CALL bearing1_label_text(Element* element) {
    write_label(element, frame.bearing1_source);
    return 0.0;
}

double GAUGE_CALL bearing2_label_text(Element* element) {
    write_label(element, frame.bearing2_source);
    return 0.0;
}

}  // namespace efdisplay
