// The engine: a turbocharged six-cylinder with a constant-speed propeller. Given the lever
// positions, the air around it and whether any tank holds fuel, it gives the values every
// engine reading settles to.
#pragma once

#include "engine/engine_levers.h"
#include "world/standard_atmosphere.h"

namespace panel_sim {

// Engine readings in plain units.
struct EngineReadings {
    double rpm;
    double manifold_inhg;
    double fuel_flow_gph;
    double turbine_inlet_f;
    double cylinder_head_f;
    double oil_temperature_f;
    double oil_pressure_psi;
    double suction_inhg;
};

// The engine runs while the mixture lever is above idle cut-off and a tank holds fuel.
bool engine_runs(const EngineControls& controls, bool fuel_available);

// Below this indicated airspeed, knots, the engine's compression stops a propeller the engine
// does not drive.
constexpr double kWindmillingFromKt = 60.0;

// Where the engine is: the air around it and the airspeed that turns its propeller.
struct EngineSurroundings {
    AmbientAir air;
    double indicated_airspeed_kt;
};

// What every reading settles to when the levers, the surroundings and the fuel stay as they
// are. An engine that does not run burns no fuel, its manifold pressure settles to the air's
// pressure and its temperatures to the air's temperature; its propeller windmills while the
// airflow can turn it (from kWindmillingFromKt indicated, faster with the airspeed, never
// beyond the speed the propeller lever selects) and stands still below that. A turning
// engine, running or windmilling, drives its oil pump and its vacuum pump.
EngineReadings settled_readings(const EngineControls& controls, const EngineSurroundings& surroundings,
                                bool fuel_available);

// The power a running engine gives its propeller at these readings, horsepower: the manifold
// pressure above closed throttle and the engine speed, as shares of their full-power values,
// times the rated power. An engine that does not run gives none.
double shaft_power_hp(const EngineReadings& readings, bool runs);

}  // namespace panel_sim
