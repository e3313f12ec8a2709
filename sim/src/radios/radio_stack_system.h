// The radio stack: the two NAV/COM radios, the transponder, the audio panel, the GPS with its
// flight plan, the DME receivers and the marker beacon receiver.
//
// Its key events tune the radios, set the transponder code and work the audio panel's and the
// course indicator's switches. Each frame the GPS, DME and marker readings follow the
// aircraft's path over the map, and the GPS sequences its flight plan as the aircraft passes
// its waypoints. The altitude the transponder reports as pressure
// altitude is the aircraft's altitude token itself, which the flight moves.
//
// Values from outside: a frequency or the transponder code is taken as the word given (the
// radio treats a word that is no channel or code as its band's lowest channel, or 0000, when
// it next steps or swaps it); a switch is on for exactly 1.0 and off for any other value, as
// the panel's lamps read it. The GPS, DME and marker readings are the radio stack's own and
// are not set from outside.
#pragma once

#include <cstdint>
#include <string>

#include "panel_abi/records.h"
#include "panel_variables/variable_store.h"
#include "radios/dme_receivers.h"
#include "radios/gps_navigation.h"
#include "radios/radio_state.h"

namespace panel_sim {

// What the GPS, the DME receivers and the marker receiver read this frame.
struct NavigationReadings {
    double ground_speed_kt;
    double track_deg;
    double distance_nm;
    double bearing_deg;
    double desired_track_deg;
    double cross_track_nm;
    const char* waypoint_identifier;
    DmeReading dme1;
    DmeReading dme2;
    int marker;
};

class RadioStackSystem {
public:
    // The state at start, the readings at `altitude_ft` along `path`.
    void reset(double altitude_ft, const GroundPath& path);
    bool apply(const panel_abi::KeyEvent& event);
    // After the aircraft moved to `position`: the GPS sequences its flight plan.
    void advance(MapPosition position);
    // The GPS, DME and marker readings at `altitude_ft` along `path`.
    void read_instruments(double altitude_ft, const GroundPath& path);
    // False for a token the radio stack does not own. Words (frequencies, code) go through
    // set_token_integer; a number given for them is truncated first.
    bool set_token(uint32_t token, double value);
    bool set_token_integer(uint32_t token, int32_t word);
    bool owns_text(uint32_t token) const;
    void publish(panel_variables::VariableStore& store) const;

    const RadioState& radios() const { return radios_; }
    const GpsNavigation& gps() const { return gps_; }

private:

    RadioState radios_ = kRadiosAtStart;
    // Which waypoint is active.
    GpsNavigation gps_ = gps_navigation_at_start();
    NavigationReadings readings_{};
};

}  // namespace panel_sim
