// The airframe as a point mass: how much power it takes to fly at a speed, and what power the
// propeller gives. From the two the aircraft's climb and its speed follow:
//
//   excess power = thrust power - drag power
//   climb rate that holds the speed = excess power / weight
//   speed change = (excess power - weight x climb rate) / (mass x speed)
//
// A turbocharged single of 3600 lb: wing 16.3 m^2, drag polar CD = 0.0216 + 0.0684 CL^2 (a
// clean lift-to-drag ratio of 13 at about 104 kt), propeller efficiency 0.82. With the engine
// making little power the propeller adds the drag of a windmilling propeller (CD 0.015), so
// the aircraft glides about 10 to 1 at about 90 kt. It cruises at about 165 kt true at 8500 ft
// on two thirds of its 310 hp and climbs some 1500 fpm at full power.
#pragma once

namespace panel_sim {

constexpr double kMaxShaftPowerHp = 310.0;

// Standard gravity, metres per second per second.
constexpr double kGravity = 9.80665;

// The speeds the aircraft keeps to, indicated: it does not trade speed for height below its
// best glide speed, nor height for speed above its never-exceed speed.
constexpr double kSpeedFloorKt = 90.0;
constexpr double kSpeedCeilingKt = 200.0;

// Air density, kg/m^3, of the standard atmosphere at `altitude_ft`.
double air_density(double altitude_ft);

// Indicated airspeed in knots for a true airspeed in metres per second, and back.
double indicated_airspeed_kt(double true_airspeed_mps, double altitude_ft);
double true_airspeed_mps(double indicated_airspeed_kt, double altitude_ft);

// The power the airframe needs to fly level at this true airspeed and altitude, watts, with
// the engine making `shaft_power_hp`.
double drag_power_w(double true_airspeed_mps, double altitude_ft, double shaft_power_hp);

// Thrust power less drag power, watts.
double excess_power_w(double true_airspeed_mps, double altitude_ft, double shaft_power_hp);

// The climb rate (descent when negative), feet per minute, at which the speed stays as it is.
double steady_vertical_speed_fpm(double true_airspeed_mps, double altitude_ft, double shaft_power_hp);

// How fast the true airspeed changes, metres per second per second, climbing at
// `vertical_speed_fpm`.
double airspeed_change_mps2(double true_airspeed_mps, double altitude_ft, double shaft_power_hp,
                            double vertical_speed_fpm);

// The true airspeed of level flight at this power and altitude, metres per second: the faster
// of the two speeds where thrust and drag balance; the best glide speed when the power
// cannot hold the aircraft level at any speed.
double level_flight_airspeed_mps(double altitude_ft, double shaft_power_hp);

}  // namespace panel_sim
