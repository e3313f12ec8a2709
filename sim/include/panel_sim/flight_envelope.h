// The limits the simulated airframe keeps to. Every value the aircraft writes into the store
// lies inside them, whatever key events or token values it is given.
#pragma once

namespace panel_sim {

// Vertical speed, in feet per minute, either way; the vertical-speed target is held to the
// same range.
constexpr double kMaxVerticalSpeedFpm = 6000.0;

// How fast the vertical speed changes, in feet per minute per second.
constexpr double kVerticalAccelerationFpmPerSecond = 600.0;

// Altitude, in feet; the altitude target is held to the same range. At the top the aircraft
// stops climbing.
constexpr double kMinAltitudeFt = -1500.0;
constexpr double kMaxAltitudeFt = 60000.0;

// The ground, in feet: flat, at the elevation of the airport the aircraft's navaids serve.
// The aircraft is never below it: a descent that reaches it stops there.
constexpr double kGroundElevationFt = 500.0;

}  // namespace panel_sim
