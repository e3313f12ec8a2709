// The needle readings. Further simulator values are read through module globals that hold
// only a token, refreshed with lookup_var immediately before use.
#include "readings.h"

#include "panel_abi/services.h"
#include "panel_abi/vocabulary.h"
#include "quiet_arithmetic.h"

namespace twin_needle {

using panel_abi::lookup_number;

namespace {

namespace token = panel_abi::token;
namespace units = panel_abi::units;

// The RPM dial reads in hundreds of RPM. At a speed scale of 4 (units::kEngineSpeedScaleDivisor)
// the engine speed token counts this many units per hundred RPM.
constexpr double kEngineSpeedUnitsPerHundredRpm = units::kEngineSpeedUnitsPerFactor * 100.0;

constinit ModuleVariable fuel_weight_per_gallon = {.token = token::kFuelWeightPerGallon};
constinit ModuleVariable engine_speed_scale = {.token = token::kEngineSpeedScale};

constinit ModuleVariable centre_capacity = {.token = token::kCentreTankCapacity};
constinit ModuleVariable centre_quantity = {.token = token::kCentreFuelQuantity};
constinit ModuleVariable left_capacity1 = {.token = token::kLeftMainTankCapacity};
constinit ModuleVariable left_capacity2 = {.token = token::kLeftAuxTankCapacity};
constinit ModuleVariable left_capacity3 = {.token = token::kLeftTipTankCapacity};
constinit ModuleVariable left_quantity = {.token = token::kLeftFuelQuantity};
constinit ModuleVariable right_capacity1 = {.token = token::kRightMainTankCapacity};
constinit ModuleVariable right_capacity2 = {.token = token::kRightAuxTankCapacity};
constinit ModuleVariable right_capacity3 = {.token = token::kRightTipTankCapacity};
constinit ModuleVariable right_quantity = {.token = token::kRightFuelQuantity};

// 100 × (side quantity + centre quantity / 2) /
//       (side capacities + centre capacity / 2), in percent, 0 to 100.
// The values are refreshed in this order: the side's three capacities, the centre capacity,
// the side's quantity, the centre quantity.
double side_fuel_percent(ModuleVariable* capacity1, ModuleVariable* capacity2,
                         ModuleVariable* capacity3, ModuleVariable* quantity) {
    const double c1 = lookup_number(capacity1);
    const double c2 = lookup_number(capacity2);
    const double c3 = lookup_number(capacity3);
    const double centre_c = lookup_number(&centre_capacity);
    const double side_q = lookup_number(quantity);
    const double centre_q = lookup_number(&centre_quantity);
    const double fuel = quiet_sum(side_q, centre_q / 2);
    const double capacity = quiet_sum(quiet_sum(quiet_sum(c1, c2), c3), centre_c / 2);
    return bounded(quiet_divide(100 * fuel, capacity), 0, 100);
}

}  // namespace

double GAUGE_CALL turbine_inlet_temperature(ModuleVariable* own) {
    return bounded(own->value.number / units::kTurbineInletUnitsPerHundredF, 13, 18);
}

double GAUGE_CALL fuel_flow(ModuleVariable* own) {
    const double weight_per_gallon = lookup_number(&fuel_weight_per_gallon);
    return bounded(quiet_divide(own->value.number, weight_per_gallon), 0, 30);
}

double GAUGE_CALL left_fuel_quantity(ModuleVariable*) {
    return side_fuel_percent(&left_capacity1, &left_capacity2, &left_capacity3, &left_quantity);
}

double GAUGE_CALL right_fuel_quantity(ModuleVariable*) {
    return side_fuel_percent(&right_capacity1, &right_capacity2, &right_capacity3,
                             &right_quantity);
}

double GAUGE_CALL cylinder_head_temperature(ModuleVariable* own) {
    return bounded(own->value.number, 100, 400);
}

double GAUGE_CALL suction(ModuleVariable* own) { return bounded(own->value.number, 3.0, 5.5); }

double GAUGE_CALL manifold_pressure(ModuleVariable* own) {
    return bounded(own->value.number / units::kManifoldUnitsPerInHg, 10, 40);
}

double GAUGE_CALL engine_rpm(ModuleVariable* own) {
    const double scale = lookup_number(&engine_speed_scale);
    return bounded(quiet_product(own->value.number / kEngineSpeedUnitsPerHundredRpm,
                                 scale / units::kEngineSpeedScaleDivisor),
                   0, 3000);
}

double GAUGE_CALL oil_temperature(ModuleVariable* own) {
    return bounded(own->value.number - units::kOilTemperatureOffsetF, 0, 2700);
}

double GAUGE_CALL oil_pressure(ModuleVariable* own) {
    return bounded(own->value.number / units::kOilPressureUnitsPerPsi, 0, 1300);
}

}  // namespace twin_needle
