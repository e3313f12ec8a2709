/*
 * Moves altitude, vertical speed and heading one frame at a time from the autopilot's commands,
 * with no airspeed or power involved. set_token clamps or wraps values written from outside into
 * the state, and publish copies the state back to the store.
 */
#include "flight_system.h"

#include <algorithm>
#include <cmath>

#include "angle_token_values.h"
#include "envelope_limits.h"
#include "frame_time.h"
#include "map_geometry.h"
#include "panel_abi/vocabulary/tokens.h"
#include "panel_abi/vocabulary/units.h"
#include "panel_sim/flight_envelope.h"
#include "vertical_motion.h"

namespace panel_sim {

namespace token = panel_abi::token;
using panel_abi::units::kVerticalSpeedUnitsPerFpm;

namespace {

// Maps a difference into a signed turn, so turns take the shorter way; heading 350 to 10 gives a
// difference of -340, which becomes +20, a turn right.
double signed_angle(double degrees) {
    const double within = degrees_within_circle(degrees);
    return within > 180.0 ? within - 360.0 : within;
}

double vertical_speed_units_from_fpm(double fpm) { return fpm * kVerticalSpeedUnitsPerFpm; }

}  // namespace

double vertical_speed_fpm(const FlightState& flight) {
    return flight.vertical_speed_units / kVerticalSpeedUnitsPerFpm;
}

double turn_rate_toward(double heading_deg, double selected_deg) {
    const double error = signed_angle(selected_deg - heading_deg);
    // A selected heading that is not finite gives no turn.
    if (!std::isfinite(error)) return 0.0;
    // Far from the target the rate is 3 degrees a second; within 3 degrees the rate equals the
    // error, so each frame closes a fixed share of the gap.
    return std::clamp(error, -kStandardRateDegPerSecond, kStandardRateDegPerSecond);
}

void FlightSystem::advance(const FlightCommands& commands) {
    const VerticalState before{.altitude_ft = state_.altitude_ft,
                               .vertical_speed_fpm = vertical_speed_fpm(state_)};
    VerticalState now = before;
    // With no command only the ground and ceiling stops in after_one_frame change the vertical
    // speed.
    if (commands.vertical_speed_fpm)
        now.vertical_speed_fpm = vertical_speed_toward(now.vertical_speed_fpm, *commands.vertical_speed_fpm);
    now = after_one_frame(now);
    state_.altitude_ft = now.altitude_ft;
    // A vertical speed nobody changed keeps its exact token value.
    if (now.vertical_speed_fpm != before.vertical_speed_fpm)
        state_.vertical_speed_units = vertical_speed_units_from_fpm(now.vertical_speed_fpm);

    state_.turn_rate_deg_per_second =
        commands.heading_deg ? turn_rate_toward(state_.heading_deg, *commands.heading_deg) : 0.0;
    // The heading is wrapped into the circle after each step.
    state_.heading_deg = degrees_token_value(state_.heading_deg +
                                             state_.turn_rate_deg_per_second * kSecondsPerFrame);
}

bool FlightSystem::set_token(uint32_t token, double value) {
    switch (token) {
    case token::kAltitude:
        // Unlike the flight model's set_token, the lower bound here is kMinAltitudeFt.
        state_.altitude_ft = within(value, kMinAltitudeFt, kMaxAltitudeFt);
        return true;
    case token::kVerticalSpeed: {
        // A vertical speed within the envelope keeps its exact token value.
        const double fpm = value / kVerticalSpeedUnitsPerFpm;
        const double held = within(fpm, -kMaxVerticalSpeedFpm, kMaxVerticalSpeedFpm);
        state_.vertical_speed_units = held == fpm ? value : vertical_speed_units_from_fpm(held);
        return true;
    }
    case token::kHeading:
        state_.heading_deg = degrees_token_value(std::isfinite(value) ? value : 0.0);
        return true;
    default:
        return false;
    }
}

// Writes all three owned values, whether changed or not.
void FlightSystem::publish(panel_variables::VariableStore& store) const {
    store.set_number(token::kAltitude, state_.altitude_ft);
    store.set_number(token::kVerticalSpeed, state_.vertical_speed_units);
    store.set_number(token::kHeading, state_.heading_deg);
}

}  // namespace panel_sim
