// The tokens and key events of the flight instruments, and the simulated aircraft
// (tests/support/test_aircraft.h) with the helpers the EFIS tests drive it with.
#pragma once

#include <cmath>
#include <cstdint>

#include "panel_abi/vocabulary/key_events.h"
#include "panel_abi/vocabulary/tokens.h"
#include "test_aircraft.h"

namespace efis_test {

namespace token = panel_abi::token;
namespace event = panel_abi::event;

// Tokens.
constexpr uint32_t kAltitude = token::kAltitude;
constexpr uint32_t kVerticalSpeed = token::kVerticalSpeed;  // 1/256 m/s
constexpr uint32_t kHeading = token::kHeading;
constexpr uint32_t kAutopilotMaster = token::kAutopilotMaster;
constexpr uint32_t kHeadingMode = token::kHeadingMode;
constexpr uint32_t kAltitudeHold = token::kAltitudeHold;
// Relative bearings are measured from the heading; station_bearing adds kHeading to turn them into
// compass bearings.
constexpr uint32_t kVor1Bearing = token::kVor1RelativeBearing, kVor2Bearing = token::kVor2RelativeBearing,
                   kAdfBearing = token::kAdfRelativeBearing;
// Flag words are read as integers through flags(), and their bits are named by kGlideslopeBit and
// kLocalizerBit.
constexpr uint32_t kVor1Flags = token::kVor1Flags, kVor2Flags = token::kVor2Flags;
constexpr uint32_t kVor1Deviation = token::kVor1CourseDeviation, kVor2Deviation = token::kVor2CourseDeviation;
constexpr uint32_t kVor1Glideslope = token::kVor1GlideslopeDeviation,
                   kVor2Glideslope = token::kVor2GlideslopeDeviation;
constexpr uint32_t kVor1Course = token::kVor1Course, kVor2Course = token::kVor2Course;
constexpr uint32_t kSelectedHeading = token::kSelectedHeading;
constexpr uint32_t kWindDirection = token::kWindDirection, kWindSpeed = token::kWindSpeed;
constexpr uint32_t kPitch = token::kPitchAttitude, kSpherePitch = token::kSpherePitch,
                   kBankScale = token::kBankScale, kBank = token::kBankAttitude;
constexpr uint32_t kDirectorOn = token::kFlightDirectorOn, kDirectorPitch = token::kFlightDirectorPitch,
                   kDirectorBank = token::kFlightDirectorBank;
// Radio altitude is given in metres, while kAltitude and kGroundElevationFt are in feet;
// kMetresPerFoot links the two.
constexpr uint32_t kRadioAltitude = token::kRadioAltitude;  // metres
constexpr uint32_t kNav1Active = token::kNav1Active, kNav2Active = token::kNav2Active;
constexpr uint32_t kDme2Distance = token::kDme2Distance;
constexpr uint32_t kGpsDistance = token::kGpsDistance, kGpsBearing = token::kGpsBearingDegrees,
                   kGpsWaypoint = token::kGpsWaypointIdentifier;
constexpr uint32_t kGroundSpeed = token::kGpsGroundSpeed, kGpsTrack = token::kGpsTrack;  // m/s, radians
constexpr uint32_t kVerticalSpeedTarget = token::kVerticalSpeedTarget;

// These are bit names from vor_flag for the words that flags() returns.
constexpr int kGlideslopeBit = panel_abi::vor_flag::kGlideslopeReceived,
              kLocalizerBit = panel_abi::vor_flag::kLocalizerTuned;

// Every number the EFIS system writes.
constexpr uint32_t kEfisTokens[] = {
    kVor1Bearing,   kVor2Bearing,    kAdfBearing,     kVor1Flags,     kVor2Flags,  kVor1Deviation,
    kVor2Deviation, kVor1Glideslope, kVor2Glideslope, kVor1Course,    kVor2Course, kSelectedHeading,
    kWindDirection, kWindSpeed,      kPitch,          kSpherePitch,   kBankScale,  kBank,
    kDirectorOn,    kDirectorPitch,  kDirectorBank,   kRadioAltitude, kHeading};

// Key events.
constexpr uint32_t kSetVor1Course = event::kSetVor1Course, kSetVor2Course = event::kSetVor2Course;
constexpr uint32_t kVor1Down = event::kVor1CourseDown, kVor1Up = event::kVor1CourseUp,
                   kVor2Down = event::kVor2CourseDown, kVor2Up = event::kVor2CourseUp;
constexpr uint32_t kSetHeading = event::kSetSelectedHeading, kHeadingDown = event::kSelectedHeadingDown,
                   kHeadingUp = event::kSelectedHeadingUp;
// The coarse heading steps go through the bezel triangle events.
constexpr uint32_t kCoarseHeadingUp = event::kBezelTriangleUp, kCoarseHeadingDown = event::kBezelTriangleDown;
constexpr uint32_t kHeadingButton = event::kHeadingMode;
constexpr uint32_t kSetVerticalSpeedTarget = event::kSetVerticalSpeedTarget;
// The vertical autopilot has two engage events; the simulator tests show that the second alone
// leaves altitude hold off.
constexpr uint32_t kEngageFirst = event::kVerticalAutopilotFirstOn, kEngageSecond = event::kVerticalAutopilotSecondOn;
// tune_nav1 uses this pair: it writes the standby frequency, then swaps.
constexpr uint32_t kSetNav1Standby = event::kSetNav1Standby, kSwapNav1 = event::kSwapNav1;

// These three are the pilot-set selectors; all of them also appear in kEfisTokens.
constexpr uint32_t kSelectors[] = {kVor1Course, kVor2Course, kSelectedHeading};

constexpr double kMetresPerFoot = 0.3048;
constexpr double kFeetPerNm = 6076.12;
// This is the same 500 ft at which the runner reports the aircraft reaching the ground.
constexpr double kGroundElevationFt = 500.0;

namespace {
using aircraft_test::PrintTo;  // table cases print as their names
}  // namespace

// The angle from `from` to `to`, the shorter way round, in (-180, 180].
inline double angle_between(double from, double to) {
    // fmod keeps the sign of its first argument, so d lies in (-360, 360) and the two folds bring
    // it into (-180, 180]. Examples: from 350 to 10 gives -340 + 360 = 20; from 190 to 10 gives
    // -180, which becomes 180.
    double d = std::fmod(to - from, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return d;
}

// The aircraft with the flight instruments' readings.
struct Aircraft : aircraft_test::Aircraft {
    // A receiver's flag bits.
    int flags(uint32_t token) const { return word(token); }
    // The compass bearing to a receiver's station: its relative bearing plus the heading.
    double station_bearing(uint32_t relative_bearing) const {
        // When both readings are in [0, 360), the sum folds back into that range: 300 + 90 = 390
        // gives 30.
        return std::fmod(number(relative_bearing) + number(kHeading), 360.0);
    }
    // Tunes NAV 1 through its standby frequency.
    void tune_nav1(int32_t word) {
        // The order matters: swapping first would make active whatever standby held before, not
        // `word`.
        send(kSetNav1Standby, word);
        send(kSwapNav1);
    }
};

}  // namespace efis_test
