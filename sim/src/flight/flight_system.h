// The aircraft's flight: a point mass moved frame by frame by its engine's power, its drag and
// its weight (airframe.h), steered by heading over the map, drifting with the wind.
//
// Vertical: the vertical speed is what the vertical autopilot commands, or, with the vertical
// autopilot off, what it was (a pilot holding the attitude). It changes by at most the
// envelope's vertical acceleration. Whatever the climb takes beyond the engine's excess power
// comes out of the airspeed; at the speed floor (the best glide speed) the aircraft climbs no
// faster than its excess power allows, and with too little power it descends to hold that
// speed: at idle it glides. Diving beyond the speed ceiling, it levels out the same way. A
// descent that reaches the ground (flight_envelope.h) ends there: the aircraft stays on it
// with no vertical speed until a climb takes it up again.
//
// Lateral: the heading turns toward the commanded heading, by the shorter way, at the
// standard rate of 3 degrees a second, easing off over the last 3 degrees; with no command it
// stays as it is. The turn is banked as the true airspeed asks, tan(bank) = turn rate x true
// airspeed / g: about 25 degrees in cruise, 27.5 degrees at 190 kt. The bank goes no steeper
// than kMaxBankDeg; faster than about 210 kt true the turn is as quick as that bank allows,
// slower than the standard rate. The aircraft moves over the map along its heading at its true
// airspeed, plus the wind.
//
// Values from outside: the altitude is held between the ground and the top of the envelope,
// the vertical speed to the envelope (not-a-number counts as 0); a heading is taken within the
// circle (a value that is not a finite number counts as 0).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "panel_variables/variable_store.h"
#include "world/map_geometry.h"

namespace panel_sim {

constexpr double kStandardRateDegPerSecond = 3.0;
constexpr double kMaxBankDeg = 30.0;

// At start: level at 8500 ft heading east, on the first leg of the flight plan 25 nautical
// miles before its end and 0.6 of a mile right of it.
constexpr double kAltitudeAtStartFt = 8500.0;
constexpr double kHeadingAtStartDeg = 90.0;
constexpr MapPosition kPositionAtStart{.east_nm = -5.0, .north_nm = -0.6};

struct FlightState {
    double altitude_ft;
    // In the token's own unit (1/256 m/s), so that a vertical speed nothing changes keeps
    // its exact value.
    double vertical_speed_units;
    double heading_deg;
    // This frame's turn, degrees a second, positive to the right.
    double turn_rate_deg_per_second;
    double true_airspeed_mps;
    MapPosition position;
    // Over the ground, knots east and north.
    double ground_east_kt;
    double ground_north_kt;
};

double vertical_speed_fpm(const FlightState& flight);
double ground_speed_kt(const FlightState& flight);
// The direction of flight over the ground, in [0, 360).
double ground_track_deg(const FlightState& flight);
double indicated_airspeed_kt(const FlightState& flight);
// The bank of the turn being flown, degrees, positive into a right turn; 0 flying straight.
double turn_bank_deg(const FlightState& flight);

// What the autopilot asks of the flight this frame.
struct FlightCommands {
    std::optional<double> vertical_speed_fpm;  // none: the vertical speed stays
    std::optional<double> heading_deg;         // none: the heading stays
};

// Turn rate, degrees a second (positive to the right), to go from `heading` to `selected` at
// `true_airspeed_mps`.
double turn_rate_toward(double heading_deg, double selected_deg, double true_airspeed_mps);

// What the pilot is told when a descent reaches the ground.
std::string ground_reached_report();

class FlightSystem {
public:
    // The state at start, at the speed the engine's `shaft_power_hp` holds there.
    void reset(double shaft_power_hp);
    // One frame with the engine making `shaft_power_hp`.
    void advance(const FlightCommands& commands, double shaft_power_hp);
    // False for a token the flight does not own.
    bool set_token(uint32_t token, double value);
    void publish(panel_variables::VariableStore& store) const;
    const FlightState& state() const { return state_; }
    // Whether the last frame brought the aircraft down onto the ground.
    bool reached_ground() const { return reached_ground_; }

private:
    void update_ground_velocity();

    FlightState state_{};
    bool reached_ground_ = false;
};

}  // namespace panel_sim
