// The aircraft's attitude and the air around it, as the flight instruments show them.
//
// Bank: the bank of the aircraft's turn, as the true airspeed asks (flight/flight_system.h),
// 0 when not turning. Pitch: the flight path angle from the vertical speed and the ground
// speed, so 0 in level flight as at start (the wing's angle of attack is left out). Attitude
// tokens use the simulator's senses: pitch positive nose down, bank positive left wing down;
// the attitude sphere's pitch is positive nose up, so the sphere moves down in a climb.
// Flight director: on while the autopilot master is on. Its bank command is the turn's bank
// while a lateral mode steers (0 otherwise); its pitch command is the attitude for the
// vertical-speed target while the vertical autopilot is engaged, levelling within
// kLevelOffBandFt of the altitude target, and for level flight otherwise.
// Radio altitude: the height above flat ground at kGroundElevationFt, never below 0.
// Wind: as the aircraft flies in it (world/wind.h).
#pragma once

#include "autopilot/autopilot_state.h"
#include "flight/flight_system.h"
#include "panel_sim/flight_envelope.h"
#include "world/wind.h"

namespace panel_sim {

constexpr double kLevelOffBandFt = 100.0;

// Nose-up pitch, degrees, for a vertical speed at a ground speed.
double nose_up_pitch_deg(double vertical_speed_mps, double ground_speed_mps);

// Height above the ground, feet.
double height_above_ground_ft(double altitude_ft);

struct FlightInstrumentReadings {
    double pitch_deg;         // positive nose up
    double sphere_pitch_deg;  // the attitude sphere's pitch, positive nose down
    double bank_deg;          // positive left wing down
    bool director_on;
    double director_pitch_deg;  // the pitch the flight director asks for, as pitch_deg
    double director_bank_deg;
    double radio_altitude_m;
    Wind wind;
};

// What the flight instruments read for the flight and the autopilot as they are.
FlightInstrumentReadings flight_instrument_readings(const FlightState& flight, const AutopilotState& autopilot);

}  // namespace panel_sim
