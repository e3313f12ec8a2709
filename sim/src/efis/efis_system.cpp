/*
 * EfisSystem owns the EFIS selectors and each frame's instrument readings. read_instruments fills
 * the flight readings, both receiver readings and the optional GPS course from the frame's inputs,
 * and publish writes them to the variable store. Readings are current only if read_instruments ran
 * first; before its first call, publish writes the zero-initialized readings. set_token takes
 * selector values from outside and reports reading tokens as owned without storing the value.
 */
#include "efis/efis_system.h"

#include "common/angle_token_values.h"
#include "panel_abi/vocabulary/tokens.h"

namespace panel_sim {

namespace token = panel_abi::token;

namespace {

// The readings the instruments work out themselves.
constexpr uint32_t kReadingTokens[] = {
    token::kPitchAttitude,        token::kSpherePitch,         token::kBankAttitude,
    token::kBankScale,            token::kFlightDirectorOn,    token::kFlightDirectorPitch,
    token::kFlightDirectorBank,   token::kRadioAltitude,       token::kWindDirection,
    token::kWindSpeed,            token::kVor1RelativeBearing, token::kVor2RelativeBearing,
    token::kAdfRelativeBearing,   token::kVor1Flags,           token::kVor2Flags,
    token::kVor1CourseDeviation,  token::kVor2CourseDeviation, token::kVor1GlideslopeDeviation,
    token::kVor2GlideslopeDeviation,
};

// The four tokens one receiver's reading is published to; one constant below exists for each
// receiver.
struct ReceiverTokens {
    uint32_t relative_bearing;
    uint32_t flags;
    uint32_t course_deviation;
    uint32_t glideslope_deviation;
};

constexpr ReceiverTokens kVor1Tokens{.relative_bearing = token::kVor1RelativeBearing,
                                     .flags = token::kVor1Flags,
                                     .course_deviation = token::kVor1CourseDeviation,
                                     .glideslope_deviation = token::kVor1GlideslopeDeviation};
constexpr ReceiverTokens kVor2Tokens{.relative_bearing = token::kVor2RelativeBearing,
                                     .flags = token::kVor2Flags,
                                     .course_deviation = token::kVor2CourseDeviation,
                                     .glideslope_deviation = token::kVor2GlideslopeDeviation};

// Writes the flags word as a number, like every other value.
void publish_receiver(panel_variables::VariableStore& store, const ReceiverTokens& tokens,
                      const NavReceiverReading& reading) {
    store.set_number(tokens.relative_bearing, reading.relative_bearing_deg);
    store.set_number(tokens.flags, reading.flags);
    store.set_number(tokens.course_deviation, reading.course_deviation);
    store.set_number(tokens.glideslope_deviation, reading.glideslope_deviation);
}

}  // namespace

void EfisSystem::read_instruments(const EfisInputs& inputs) {
    flight_ = flight_instrument_readings(inputs.flight, inputs.autopilot);
    // NAV 1's setting is built once and used both for the receiver readings and for the GPS course
    // below, so both see the same leg.
    const NavReceiverSetting nav1 = nav1_setting(inputs.radios, selectors_, inputs.gps);
    receivers_ = nav_receiver_readings(inputs.position, inputs.flight.heading_deg,
                                       height_above_ground_ft(inputs.flight.altitude_ft), nav1,
                                       nav2_setting(inputs.radios, selectors_));
    // Cleared each frame, so the GPS course stops being published on the first frame the source is
    // the NAV receiver again.
    gps_course_deg_.reset();
    // With a GPS leg, course_followed always returns a course, so the dereference holds.
    if (nav1.gps_leg) gps_course_deg_ = degrees_token_value(course_followed(nav1)->course_deg);
}

bool EfisSystem::set_token(uint32_t token, double value) {
    // Selector tokens are tried first; they are not among the reading tokens.
    if (set_selector_token(selectors_, token, value)) return true;
    for (uint32_t reading : kReadingTokens)
        if (reading == token) return true;
    return false;
}

void EfisSystem::publish(panel_variables::VariableStore& store) const {
    publish_selectors(store, selectors_);
    // Written after publish_selectors, so while the GPS drives NAV 1 its desired track replaces
    // the VOR 1 selector's value in the store, and the selector itself keeps its own setting.
    if (gps_course_deg_) store.set_number(token::kVor1Course, *gps_course_deg_);
    store.set_number(token::kPitchAttitude, flight_.pitch_deg);
    store.set_number(token::kSpherePitch, flight_.sphere_pitch_deg);
    store.set_number(token::kBankAttitude, flight_.bank_deg);
    // The bank scale shows the same value as the bank attitude.
    store.set_number(token::kBankScale, flight_.bank_deg);
    // The store holds numbers, so the flag is written as 1 or 0.
    store.set_number(token::kFlightDirectorOn, flight_.director_on ? 1.0 : 0.0);
    store.set_number(token::kFlightDirectorPitch, flight_.director_pitch_deg);
    store.set_number(token::kFlightDirectorBank, flight_.director_bank_deg);
    store.set_number(token::kRadioAltitude, flight_.radio_altitude_m);
    store.set_number(token::kWindDirection, flight_.wind.from_deg);
    store.set_number(token::kWindSpeed, flight_.wind.speed_kt);
    publish_receiver(store, kVor1Tokens, receivers_.vor1);
    publish_receiver(store, kVor2Tokens, receivers_.vor2);
    store.set_number(token::kAdfRelativeBearing, receivers_.adf_relative_bearing_deg);
}

}  // namespace panel_sim
