// The engine and its fuel system as the aircraft keeps them.
#pragma once

#include "engine/engine_levers.h"
#include "engine/engine_model.h"
#include "engine/fuel_tanks.h"

namespace panel_sim {

// Tank capacities, gallons: the aircraft publishes them; nothing in it depends on them.
struct TankCapacities {
    double left_main;
    double left_aux;
    double left_tip;
    double right_main;
    double right_aux;
    double right_tip;
    double centre;
};

// Fuel is by weight: the aircraft's avgas weighs 6 pounds a gallon.
constexpr double kAvgasPoundsPerGallon = 6.0;

struct EngineState {
    LeverPositions levers;
    // Each reading on its way to the value it settles to.
    EngineReadings readings;
    FuelQuantities fuel;
    TankCapacities capacities;
    // The scales the readings are published in, as given: the engine speed token's scale and
    // the fuel's weight per gallon. A scale with no usable value (not finite, or out of range)
    // is replaced by the standard one for the readings, and is published as it is.
    double engine_speed_scale;
    double fuel_pounds_per_gallon;
    // Whether the engine instruments' warning lamps may light (token EngineLampsEnabled).
    double lamps_enabled;
};

// Cruise: about 30 inHg and 2400 RPM, leaned halfway to about 14 gal/h with the turbine inlet
// at about 1550 F; two 46-gallon main tanks with 36 gallons in each. The readings stand at the
// values these levers settle to; the engine system works them out at reset.
constexpr LeverPositions kLeversAtStart{.power = 11702.0, .propeller = 13107.0, .mixture = 8601.0};
constexpr FuelQuantities kFuelAtStart{.left = 36.0, .right = 36.0, .centre = 0.0};
constexpr TankCapacities kTankCapacities{.left_main = 46.0,
                                         .left_aux = 0.0,
                                         .left_tip = 0.0,
                                         .right_main = 46.0,
                                         .right_aux = 0.0,
                                         .right_tip = 0.0,
                                         .centre = 0.0};

}  // namespace panel_sim
