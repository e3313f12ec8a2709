// The five twin-needle gauges.
#pragma once

#include "member.h"
#include "panel_abi/vocabulary.h"
#include "readings.h"

namespace twin_needle::members {

namespace help = panel_abi::help;
namespace token = panel_abi::token;

// Turbine inlet temperature and fuel flow.
inline constexpr Member halttff = {
    .name = "halttff",
    .left = {.geometry = &dials::halttff.left,
             .token = token::kTurbineInletTemperature,
             .reading = turbine_inlet_temperature,
             .help_id = help::kTurbineInletTemperature},
    .right = {.geometry = &dials::halttff.right,
              .token = token::kFuelFlow,
              .reading = fuel_flow,
              .help_id = help::kFuelFlow},
    .has_mouse_list = true,
    .lamps_read_right_needle = false,
};

// Left and right fuel quantity.
inline constexpr Member halfuel = {
    .name = "halfuel",
    .left = {.geometry = &dials::halfuel.left,
             .token = token::kTickCount,
             .reading = left_fuel_quantity,
             .help_id = 0},
    .right = {.geometry = &dials::halfuel.right,
              .token = token::kTickCount,
              .reading = right_fuel_quantity,
              .help_id = 0},
    .has_mouse_list = false,
    .lamps_read_right_needle = false,
};

// Cylinder head temperature and suction.
inline constexpr Member halchvc = {
    .name = "halchvc",
    .left = {.geometry = &dials::halchvc.left,
             .token = token::kCylinderHeadTemperature,
             .reading = cylinder_head_temperature,
             .help_id = help::kCylinderHeadTemperature},
    .right = {.geometry = &dials::halchvc.right,
              .token = token::kSuction,
              .reading = suction,
              .help_id = help::kSuction},
    .has_mouse_list = true,
    .lamps_read_right_needle = false,
};

// Manifold pressure and engine speed.
inline constexpr Member halmprp = {
    .name = "halmprp",
    .left = {.geometry = &dials::halmprp.left,
             .token = token::kManifoldPressure,
             .reading = manifold_pressure,
             .help_id = help::kManifoldPressure},
    .right = {.geometry = &dials::halmprp.right,
              .token = token::kEngineSpeed,
              .reading = engine_rpm,
              .help_id = help::kEngineRpm},
    .has_mouse_list = true,
    .lamps_read_right_needle = true,
};

// Oil temperature and oil pressure.
inline constexpr Member halotop = {
    .name = "halotop",
    .left = {.geometry = &dials::halotop.left,
             .token = token::kOilTemperature,
             .reading = oil_temperature,
             .help_id = help::kOilTemperature},
    .right = {.geometry = &dials::halotop.right,
              .token = token::kOilPressure,
              .reading = oil_pressure,
              .help_id = help::kOilPressure},
    .has_mouse_list = true,
    .lamps_read_right_needle = false,
};

}  // namespace twin_needle::members
