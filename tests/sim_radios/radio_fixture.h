// The radio stack's tokens and key events, the simulated aircraft
// (tests/support/test_aircraft.h) with the GPS's readings, and an independent statement of
// which BCD words are channels of the COM and NAV bands.
#pragma once

#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include "panel_abi/vocabulary/key_events.h"
#include "panel_abi/vocabulary/tokens.h"
#include "panel_abi/vocabulary/units.h"
#include "test_aircraft.h"

namespace radio_test {

namespace token = panel_abi::token;
namespace event = panel_abi::event;
namespace units = panel_abi::units;

// Tokens.
constexpr uint32_t kTickCount = token::kTickCount;
// Short local names for the radio stack's tokens, so the table cases and loops below can name them
// without the namespace; each is equal to its panel_abi counterpart.
constexpr uint32_t kAltitude = token::kAltitude;
constexpr uint32_t kCom1Active = token::kCom1Active, kCom1Standby = token::kCom1Standby;
constexpr uint32_t kCom2Active = token::kCom2Active, kCom2Standby = token::kCom2Standby;
constexpr uint32_t kNav1Active = token::kNav1Active, kNav1Standby = token::kNav1Standby;
constexpr uint32_t kNav2Active = token::kNav2Active, kNav2Standby = token::kNav2Standby;
constexpr uint32_t kDme1Distance = token::kDme1Distance, kDme1Speed = token::kDme1Speed;
constexpr uint32_t kDme2Distance = token::kDme2Distance, kDme2Speed = token::kDme2Speed;
constexpr uint32_t kTransponderCode = token::kTransponderCode;
constexpr uint32_t kCom1Selected = token::kCom1Selected, kCom2Selected = token::kCom2Selected,
                   kComSplit = token::kComSplit;
constexpr uint32_t kMarkerAudio = token::kMarkerAudio;
constexpr uint32_t kNav1Ident = token::kNav1IdentAudio, kNav2Ident = token::kNav2IdentAudio,
                   kDmeAudio = token::kDmeAudio, kAdfAudio = token::kAdfAudio;
constexpr uint32_t kMarkerBeacon = token::kMarkerBeacon;
constexpr uint32_t kCourseSource = token::kCourseSourceGps;
constexpr uint32_t kGroundSpeed = token::kGpsGroundSpeed;  // m/s
constexpr uint32_t kTrack = token::kGpsTrack;              // radians
constexpr uint32_t kDistance = token::kGpsDistance;        // metres
constexpr uint32_t kBearing = token::kGpsBearing;          // radians
constexpr uint32_t kCrossTrack = token::kGpsCrossTrack;    // metres
constexpr uint32_t kWaypoint = token::kGpsWaypointIdentifier;  // text
constexpr uint32_t kBearingDegrees = token::kGpsBearingDegrees;
constexpr uint32_t kDesiredTrack = token::kGpsDesiredTrack;  // degrees

// Key events.
constexpr uint32_t kSetCom1 = event::kSetCom1Standby, kCom1Down = event::kCom1FractionDown,
                   kCom1Up = event::kCom1FractionUp, kSwapCom1 = event::kSwapCom1;
constexpr uint32_t kSetCom2 = event::kSetCom2Standby, kCom2Down = event::kCom2FractionDown,
                   kCom2Up = event::kCom2FractionUp, kSwapCom2 = event::kSwapCom2;
constexpr uint32_t kSetNav1 = event::kSetNav1Standby, kNav1Down = event::kNav1FractionDown,
                   kNav1Up = event::kNav1FractionUp, kSwapNav1 = event::kSwapNav1;
constexpr uint32_t kSetNav2 = event::kSetNav2Standby, kNav2Down = event::kNav2FractionDown,
                   kNav2Up = event::kNav2FractionUp, kSwapNav2 = event::kSwapNav2;
constexpr uint32_t kSetCode = event::kSetTransponderCode;
constexpr uint32_t kDigitUp[] = {event::kTransponderDigit1Up, event::kTransponderDigit2Up,
                                 event::kTransponderDigit3Up, event::kTransponderDigit4Up};
constexpr uint32_t kDigitDown[] = {event::kTransponderDigit1Down, event::kTransponderDigit2Down,
                                   event::kTransponderDigit3Down, event::kTransponderDigit4Down};
constexpr uint32_t kSelectCom1 = event::kSelectCom1, kSelectCom2 = event::kSelectCom2,
                   kToggleSplit = event::kToggleComSplit;
constexpr uint32_t kToggleMarkerAudio = event::kToggleMarkerAudio;
constexpr uint32_t kToggleNav1Ident = event::kToggleNav1IdentAudio, kToggleNav2Ident = event::kToggleNav2IdentAudio;
constexpr uint32_t kToggleDmeAudio = event::kToggleDmeAudio, kToggleAdfAudio = event::kToggleAdfAudio;
constexpr uint32_t kToggleCourseSource = event::kToggleCourseSource;

// Every number-form token the radio stack writes (the frequencies and the code are checked
// separately, as integers).
constexpr uint32_t kNumberTokens[] = {
    kDme1Distance, kDme1Speed,      kDme2Distance, kDme2Speed, kCom1Selected, kCom2Selected,
    kComSplit,     kMarkerAudio,    kNav1Ident,    kNav2Ident, kDmeAudio,     kAdfAudio,
    kMarkerBeacon, kCourseSource,   kGroundSpeed,  kTrack,     kDistance,     kBearing,
    kCrossTrack,   kBearingDegrees, kDesiredTrack};
// The integer-form tokens: the four active and standby frequency pairs and the transponder code,
// read through word() rather than number() and compared exactly.
constexpr uint32_t kWordTokens[] = {kCom1Active,  kCom1Standby, kCom2Active,
                                    kCom2Standby, kNav1Active,  kNav1Standby,
                                    kNav2Active,  kNav2Standby, kTransponderCode};

// Conversion factors for the GPS readings, which the stack stores in metres, radians and metres a
// second; Aircraft below multiplies by them to give nautical miles.
constexpr double kNmPerMetre = units::kNauticalMilesPerMetre;
constexpr double kDegreesPerRadian = units::kDegreesPerRadian;
constexpr double kKnotsPerMps = units::kKnotsPerMetrePerSecond;

namespace {
using aircraft_test::PrintTo;  // table cases print as their names
}  // namespace

// The aircraft with the GPS's readings.
struct Aircraft : aircraft_test::Aircraft {
    // The waypoint identifier is stored as text, so it is read from the store's text side rather
    // than through number().
    std::string waypoint() const { return store.text(kWaypoint); }
    // The stored reading is in metres, so multiplying by the per-metre factor gives nautical miles
    // with no other scaling.
    double distance_nm() const { return number(kDistance) * kNmPerMetre; }
    double cross_track_nm() const { return number(kCrossTrack) * kNmPerMetre; }
};

// The band a radio tunes, as the channels a pilot can dial: the frequencies in kHz from the
// lowest to the highest channel in steps of the channel spacing, each written with its first
// two decimals as BCD (118.025 MHz is 0x1802).
struct Band {
    int lowest_khz;
    int highest_khz;
    // Must be positive, or channels() never leaves its loop; the highest channel is included only
    // when highest minus lowest is a whole number of spacings.
    int spacing_khz;
};
// 135975 − 118000 = 17975 = 719 × 25, so the loop reaches 135.975 exactly and the band holds 720
// channels.
constexpr Band kComBand{.lowest_khz = 118000, .highest_khz = 135975, .spacing_khz = 25};
// 117950 − 108000 = 9950 = 199 × 50, so the band holds 200 channels, ending exactly at 117.950.
constexpr Band kNavBand{.lowest_khz = 108000, .highest_khz = 117950, .spacing_khz = 50};

// Assumes 100000 ≤ khz < 200000, so each of the four nibbles holds one decimal digit; the
// thousandths digit is dropped. Trace for 118025: above_100_mhz is 18 and hundredths is 2, giving
// 1<<12 | 8<<8 | 0<<4 | 2 = 0x1802. For COM steps .000, .025, .050 and .075 the hundredths are 0,
// 2, 5 and 7, so no two channels share a word.
inline int32_t written_word(int khz) {
    const int above_100_mhz = khz / 1000 - 100;
    const int hundredths = khz % 1000 / 10;
    return (above_100_mhz / 10) << 12 | (above_100_mhz % 10) << 8 | (hundredths / 10) << 4 |
           hundredths % 10;
}

// Rebuilt on every call; the set would merge any two frequencies that share a written word.
inline std::set<int32_t> channels(const Band& band) {
    std::set<int32_t> words;
    for (int khz = band.lowest_khz; khz <= band.highest_khz; khz += band.spacing_khz)
        words.insert(written_word(khz));
    return words;
}

// A set holds each word at most once, so count() is 0 or 1. Each call builds the whole band again,
// which is cheap at 720 entries at most.
inline bool is_channel(const Band& band, int32_t word) { return channels(band).count(word) == 1; }

// A valid code has four nibbles, each an octal digit 0 to 7, and nothing above bit 15. For
// example, 0x1208 fails on its last nibble, 0x11200 fails the range check, and −1 fails as
// negative.
inline bool is_transponder_code(int32_t word) {
    if (word < 0 || word > 0xffff) return false;
    for (int shift = 0; shift < 16; shift += 4)
        if (((word >> shift) & 0xf) > 7) return false;
    return true;
}

}  // namespace radio_test
