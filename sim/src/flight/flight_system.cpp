#include "flight/flight_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/angle_token_values.h"
#include "common/envelope_limits.h"
#include "common/frame_time.h"
#include "flight/airframe.h"
#include "flight/vertical_motion.h"
#include "panel_abi/vocabulary/tokens.h"
#include "panel_abi/vocabulary/units.h"
#include "panel_sim/flight_envelope.h"
#include "world/wind.h"

namespace panel_sim {

namespace token = panel_abi::token;
using panel_abi::units::kKnotsPerMetrePerSecond;
using panel_abi::units::kVerticalSpeedUnitsPerFpm;

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr double kMetresPerSecondPerFpm = 0.3048 / 60.0;

// Near the speed floor (or the ceiling) the aircraft gives up this much climb (or descent)
// for each knot it is slower (faster) than that, so its speed settles there smoothly.
constexpr double kSpeedKeepingFpmPerKt = 100.0;

// Slowest and fastest true airspeeds the aircraft can have at all, metres per second.
constexpr double kSlowestMps = 25.0;
constexpr double kFastestMps = 200.0;

double signed_angle(double degrees) {
    const double within = degrees_within_circle(degrees);
    return within > 180.0 ? within - 360.0 : within;
}

double vertical_speed_units_from_fpm(double fpm) { return fpm * kVerticalSpeedUnitsPerFpm; }

// The quickest turn, degrees a second, at this true airspeed: the standard rate, or slower
// where the standard rate would bank the aircraft beyond kMaxBankDeg.
double quickest_turn_rate(double true_airspeed_mps) {
    const double at_most_bank =
        kGravity * std::tan(kMaxBankDeg * kRadiansPerDegree) / std::max(true_airspeed_mps, 1.0) / kRadiansPerDegree;
    return std::min(kStandardRateDegPerSecond, at_most_bank);
}

// The vertical speed the aircraft can fly now without leaving its speed range: no more climb
// than the power holds near the speed floor, no more descent than it holds near the ceiling.
double within_speed_range(double wanted_fpm, const FlightState& flight, double shaft_power_hp) {
    const double steady_fpm = steady_vertical_speed_fpm(flight.true_airspeed_mps, flight.altitude_ft, shaft_power_hp);
    const double indicated_kt = indicated_airspeed_kt(flight.true_airspeed_mps, flight.altitude_ft);
    const double most = steady_fpm + kSpeedKeepingFpmPerKt * (indicated_kt - kSpeedFloorKt);
    const double least = steady_fpm + kSpeedKeepingFpmPerKt * (indicated_kt - kSpeedCeilingKt);
    return std::clamp(wanted_fpm, std::min(least, most), most);
}

}  // namespace

double vertical_speed_fpm(const FlightState& flight) {
    return flight.vertical_speed_units / kVerticalSpeedUnitsPerFpm;
}

double ground_speed_kt(const FlightState& flight) { return std::hypot(flight.ground_east_kt, flight.ground_north_kt); }

double ground_track_deg(const FlightState& flight) {
    if (flight.ground_east_kt == 0.0 && flight.ground_north_kt == 0.0) return flight.heading_deg;
    return degrees_within_circle(std::atan2(flight.ground_east_kt, flight.ground_north_kt) / kRadiansPerDegree);
}

double indicated_airspeed_kt(const FlightState& flight) {
    return indicated_airspeed_kt(flight.true_airspeed_mps, flight.altitude_ft);
}

double turn_bank_deg(const FlightState& flight) {
    const double turn_rad_per_second = flight.turn_rate_deg_per_second * kRadiansPerDegree;
    return std::atan(turn_rad_per_second * flight.true_airspeed_mps / kGravity) / kRadiansPerDegree;
}

double turn_rate_toward(double heading_deg, double selected_deg, double true_airspeed_mps) {
    const double error = signed_angle(selected_deg - heading_deg);
    if (!std::isfinite(error)) return 0.0;
    const double quickest = quickest_turn_rate(true_airspeed_mps);
    return std::clamp(error, -quickest, quickest);
}

std::string ground_reached_report() {
    return "the aircraft reached the ground at " + std::to_string(std::lround(kGroundElevationFt)) + " ft";
}

void FlightSystem::reset(double shaft_power_hp) {
    state_ = {
        .altitude_ft = kAltitudeAtStartFt,
        .vertical_speed_units = 0.0,
        .heading_deg = kHeadingAtStartDeg,
        .turn_rate_deg_per_second = 0.0,
        .true_airspeed_mps = level_flight_airspeed_mps(kAltitudeAtStartFt, shaft_power_hp),
        .position = kPositionAtStart,
        .ground_east_kt = 0.0,
        .ground_north_kt = 0.0,
    };
    reached_ground_ = false;
    update_ground_velocity();
}

void FlightSystem::update_ground_velocity() {
    const double climb_mps = vertical_speed_fpm(state_) * kMetresPerSecondPerFpm;
    const double air_kt =
        std::sqrt(std::max(0.0, state_.true_airspeed_mps * state_.true_airspeed_mps - climb_mps * climb_mps)) *
        kKnotsPerMetrePerSecond;
    const double heading = state_.heading_deg * kRadiansPerDegree;
    const Wind wind = wind_at(state_.altitude_ft);
    const double wind_toward = (wind.from_deg + 180.0) * kRadiansPerDegree;
    state_.ground_east_kt = air_kt * std::sin(heading) + wind.speed_kt * std::sin(wind_toward);
    state_.ground_north_kt = air_kt * std::cos(heading) + wind.speed_kt * std::cos(wind_toward);
}

void FlightSystem::advance(const FlightCommands& commands, double shaft_power_hp) {
    // Vertical: what is asked, within what the speed range allows, reached at a bounded rate.
    const VerticalState before{.altitude_ft = state_.altitude_ft, .vertical_speed_fpm = vertical_speed_fpm(state_)};
    const double wanted_fpm = commands.vertical_speed_fpm.value_or(before.vertical_speed_fpm);
    const double allowed_fpm = within(within_speed_range(wanted_fpm, state_, shaft_power_hp),
                                      -kMaxVerticalSpeedFpm, kMaxVerticalSpeedFpm);
    VerticalState now = before;
    if (allowed_fpm != before.vertical_speed_fpm)
        now.vertical_speed_fpm = vertical_speed_toward(before.vertical_speed_fpm, allowed_fpm);
    now = after_one_frame(now);
    reached_ground_ = descended_onto_ground(before, now);

    // The speed pays for the climb and is paid by the descent.
    const double speed_change =
        airspeed_change_mps2(state_.true_airspeed_mps, state_.altitude_ft, shaft_power_hp, now.vertical_speed_fpm);
    state_.true_airspeed_mps =
        std::clamp(state_.true_airspeed_mps + speed_change * kSecondsPerFrame, kSlowestMps, kFastestMps);

    state_.altitude_ft = now.altitude_ft;
    // A vertical speed nobody changed keeps its exact token value.
    if (now.vertical_speed_fpm != before.vertical_speed_fpm)
        state_.vertical_speed_units = vertical_speed_units_from_fpm(now.vertical_speed_fpm);

    // Lateral: turn, then move over the ground.
    state_.turn_rate_deg_per_second =
        commands.heading_deg
            ? turn_rate_toward(state_.heading_deg, *commands.heading_deg, state_.true_airspeed_mps)
            : 0.0;
    state_.heading_deg =
        degrees_token_value(state_.heading_deg + state_.turn_rate_deg_per_second * kSecondsPerFrame);
    update_ground_velocity();
    const double hours = kSecondsPerFrame / kSecondsPerHour;
    state_.position.east_nm += state_.ground_east_kt * hours;
    state_.position.north_nm += state_.ground_north_kt * hours;
}

bool FlightSystem::set_token(uint32_t token, double value) {
    switch (token) {
    case token::kAltitude:
        state_.altitude_ft = within(value, kGroundElevationFt, kMaxAltitudeFt);
        break;
    case token::kVerticalSpeed: {
        // A vertical speed within the envelope keeps its exact token value.
        const double fpm = value / kVerticalSpeedUnitsPerFpm;
        const double held = within(fpm, -kMaxVerticalSpeedFpm, kMaxVerticalSpeedFpm);
        state_.vertical_speed_units = held == fpm ? value : vertical_speed_units_from_fpm(held);
        break;
    }
    case token::kHeading:
        state_.heading_deg = degrees_token_value(std::isfinite(value) ? value : 0.0);
        break;
    default:
        return false;
    }
    update_ground_velocity();
    return true;
}

void FlightSystem::publish(panel_variables::VariableStore& store) const {
    store.set_number(token::kAltitude, state_.altitude_ft);
    store.set_number(token::kVerticalSpeed, state_.vertical_speed_units);
    store.set_number(token::kHeading, state_.heading_deg);
}

}  // namespace panel_sim
