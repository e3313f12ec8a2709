/*
 * Keeps the radio settings and the GPS state, and passes key events to the tuning, transponder and
 * switch handlers. Navigation readings are worked out from the ground path and stored until
 * published. Tokens go through three tables: word tokens map to integer members, switch tokens to
 * boolean members, and reading tokens are accepted when set but not stored, since the readings are
 * worked out again. publish writes settings and readings to the store, turning knots and nautical
 * miles into per-metre units and angles into token values.
 */
#include "radios/radio_stack_system.h"

#include "common/angle_token_values.h"
#include "panel_abi/numbers.h"
#include "panel_abi/vocabulary/tokens.h"
#include "panel_abi/vocabulary/units.h"
#include "radios/marker_receiver.h"
#include "radios/radio_switches.h"
#include "radios/radio_tuning.h"
#include "radios/transponder.h"
#include "world/navaids.h"

namespace panel_sim {

namespace token = panel_abi::token;
using panel_abi::units::kKnotsPerMetrePerSecond;
using panel_abi::units::kNauticalMilesPerMetre;

namespace {

// Pairs a token with the RadioState member it reads and writes, so set_token, set_token_integer
// and publish share one table.
struct WordToken {
    uint32_t token;
    int32_t RadioState::*word;
};

constexpr WordToken kWordTokens[] = {
    {.token = token::kCom1Active, .word = &RadioState::com1_active},
    {.token = token::kCom1Standby, .word = &RadioState::com1_standby},
    {.token = token::kCom2Active, .word = &RadioState::com2_active},
    {.token = token::kCom2Standby, .word = &RadioState::com2_standby},
    {.token = token::kNav1Active, .word = &RadioState::nav1_active},
    {.token = token::kNav1Standby, .word = &RadioState::nav1_standby},
    {.token = token::kNav2Active, .word = &RadioState::nav2_active},
    {.token = token::kNav2Standby, .word = &RadioState::nav2_standby},
    {.token = token::kTransponderCode, .word = &RadioState::transponder_code},
};

// The same pairing for on/off settings, which are published as 1.0 or 0.0.
struct SwitchToken {
    uint32_t token;
    bool RadioState::*on;
};

constexpr SwitchToken kSwitchTokens[] = {
    {.token = token::kCom1Selected, .on = &RadioState::com1_selected},
    {.token = token::kCom2Selected, .on = &RadioState::com2_selected},
    {.token = token::kComSplit, .on = &RadioState::com_split},
    {.token = token::kMarkerAudio, .on = &RadioState::marker_audio},
    {.token = token::kNav1IdentAudio, .on = &RadioState::nav1_ident_audio},
    {.token = token::kNav2IdentAudio, .on = &RadioState::nav2_ident_audio},
    {.token = token::kDmeAudio, .on = &RadioState::dme_audio},
    {.token = token::kAdfAudio, .on = &RadioState::adf_audio},
    {.token = token::kCourseSourceGps, .on = &RadioState::course_from_gps},
};

// The readings the radio stack works out itself.
constexpr uint32_t kReadingTokens[] = {
    token::kGpsGroundSpeed, token::kGpsTrack,          token::kGpsDistance,     token::kGpsBearing,
    token::kGpsCrossTrack,  token::kGpsBearingDegrees, token::kGpsDesiredTrack, token::kDme1Distance,
    token::kDme1Speed,      token::kDme2Distance,      token::kDme2Speed,       token::kMarkerBeacon,
};

// Only exactly 1.0 turns a switch on; 0.99 or 2.0 both turn it off.
constexpr double kSwitchOn = 1.0;

}  // namespace

// Reads the instruments at once, so the readings match the restored settings and first leg before
// anything publishes them.
void RadioStackSystem::reset(double altitude_ft, const GroundPath& path) {
    radios_ = kRadiosAtStart;
    gps_ = gps_navigation_at_start();
    read_instruments(altitude_ft, path);
}

// Short-circuits: the first handler that knows the event id applies it, and the later ones are not
// tried; false when none knows it.
bool RadioStackSystem::apply(const panel_abi::KeyEvent& event) {
    return apply_tuning_event(radios_, event) || apply_transponder_event(radios_, event) ||
           apply_switch_event(radios_, event);
}

void RadioStackSystem::advance(MapPosition position) { sequence_waypoints(gps_, position); }

// Distance and bearing are to the active waypoint itself, while desired track and cross-track come
// from the leg that ends at it; each DME works from its radio's active NAV word.
void RadioStackSystem::read_instruments(double altitude_ft, const GroundPath& path) {
    const Waypoint& waypoint = flight_plan()[gps_.active_waypoint];
    const Leg leg = active_leg(gps_);
    readings_ = {
        .ground_speed_kt = path.ground_speed_kt,
        .track_deg = path.track_deg,
        .distance_nm = distance_nm(path.position, waypoint.position),
        .bearing_deg = bearing_deg(path.position, waypoint.position),
        .desired_track_deg = desired_track_deg(leg),
        .cross_track_nm = cross_track_nm(leg, path.position),
        .waypoint_identifier = waypoint.identifier,
        .dme1 = dme_reading(radios_.nav1_active, path, altitude_ft),
        .dme2 = dme_reading(radios_.nav2_active, path, altitude_ft),
        .marker = marker_received(path.position),
    };
}

bool RadioStackSystem::set_token(uint32_t token, double value) {
    for (const WordToken& word : kWordTokens)
        if (word.token == token) return set_token_integer(token, panel_abi::truncate_to_int(value));
    for (const SwitchToken& on_off : kSwitchTokens) {
        if (on_off.token != token) continue;
        radios_.*on_off.on = value == kSwitchOn;
        return true;
    }
    // The value is dropped, but the token counts as owned; the next read_instruments overwrites
    // the readings anyway.
    for (uint32_t reading : kReadingTokens)
        if (reading == token) return true;
    return false;
}

// Other tokens fall through to set_token with the word widened to double. The two calls cannot
// loop, since set_token only calls back for word tokens, which this function handles first.
bool RadioStackSystem::set_token_integer(uint32_t token, int32_t word) {
    for (const WordToken& held : kWordTokens) {
        if (held.token != token) continue;
        radios_.*held.word = word;
        return true;
    }
    return set_token(token, word);
}

// Only the waypoint identifier is text; it is published but never taken from outside.
bool RadioStackSystem::owns_text(uint32_t token) const { return token == token::kGpsWaypointIdentifier; }

void RadioStackSystem::publish(panel_variables::VariableStore& store) const {
    for (const WordToken& word : kWordTokens) store.set_integer(word.token, radios_.*word.word);
    for (const SwitchToken& on_off : kSwitchTokens) store.set_number(on_off.token, radios_.*on_off.on ? 1.0 : 0.0);

    const NavigationReadings& r = readings_;
    // Knots divided by knots per metre per second gives metres per second, for example 120 kt over
    // about 1.944 gives about 61.7 m/s.
    store.set_number(token::kGpsGroundSpeed, r.ground_speed_kt / kKnotsPerMetrePerSecond);
    store.set_number(token::kGpsTrack, radians_token_value(r.track_deg));
    store.set_text(token::kGpsWaypointIdentifier, r.waypoint_identifier);
    // Dividing by nautical miles per metre gives metres: 1 nm becomes 1852 m.
    store.set_number(token::kGpsDistance, r.distance_nm / kNauticalMilesPerMetre);
    store.set_number(token::kGpsBearing, radians_token_value(r.bearing_deg));
    store.set_number(token::kGpsBearingDegrees, degrees_token_value(r.bearing_deg));
    store.set_number(token::kGpsDesiredTrack, degrees_token_value(r.desired_track_deg));
    store.set_number(token::kGpsCrossTrack, r.cross_track_nm / kNauticalMilesPerMetre);
    // The DME values are published unconverted, unlike the GPS distance and cross-track.
    store.set_number(token::kDme1Distance, r.dme1.distance_nm);
    store.set_number(token::kDme1Speed, r.dme1.speed_kt);
    store.set_number(token::kDme2Distance, r.dme2.distance_nm);
    store.set_number(token::kDme2Speed, r.dme2.speed_kt);
    store.set_number(token::kMarkerBeacon, r.marker);
}

}  // namespace panel_sim
