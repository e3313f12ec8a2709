// The aircraft's flight: altitude, vertical speed and heading, moved frame by frame.
//
// The vertical speed changes only while the vertical autopilot flies it; otherwise the
// aircraft keeps the vertical speed it has, as a pilot holding the attitude would. The heading
// turns toward the heading it is commanded, by the shorter way, at the standard rate of
// 3 degrees a second, easing off over the last 3 degrees; with no command it stays as it is.
//
// Values from outside: the altitude and the vertical speed are held to the flight envelope
// (not-a-number counts as 0); a heading is taken within the circle (a value that is not a
// finite number counts as 0).
#pragma once

#include <cstdint>
#include <optional>

#include "panel_variables/variable_store.h"

namespace panel_sim {

constexpr double kStandardRateDegPerSecond = 3.0;

struct FlightState {
    double altitude_ft;
    // In the token's own unit (1/256 m/s), so that a vertical speed nothing changes keeps
    // its exact value.
    double vertical_speed_units;
    double heading_deg;
    // This frame's turn, degrees a second, positive to the right.
    double turn_rate_deg_per_second;
};

// Level at 8500 ft, heading east.
constexpr FlightState kFlightAtStart{
    .altitude_ft = 8500.0,
    .vertical_speed_units = 0.0,
    .heading_deg = 90.0,
    .turn_rate_deg_per_second = 0.0,
};

double vertical_speed_fpm(const FlightState& flight);

// What the autopilot asks of the flight this frame.
struct FlightCommands {
    std::optional<double> vertical_speed_fpm;  // none: the vertical speed stays
    std::optional<double> heading_deg;         // none: the heading stays
};

// Turn rate, degrees a second (positive to the right), to go from `heading` to `selected`.
double turn_rate_toward(double heading_deg, double selected_deg);

class FlightSystem {
public:
    void reset() { state_ = kFlightAtStart; }
    void advance(const FlightCommands& commands);
    // False for a token the flight does not own.
    bool set_token(uint32_t token, double value);
    void publish(panel_variables::VariableStore& store) const;
    const FlightState& state() const { return state_; }

private:
    FlightState state_ = kFlightAtStart;
};

}  // namespace panel_sim
