// The engine tokens and key events the tests use, and the simulated aircraft
// (tests/support/test_aircraft.h) held on a test stand, with the engine's readings in the
// units the engine instruments show them in.
#pragma once

#include <cmath>
#include <cstdint>

#include "panel_abi/vocabulary/key_events.h"
#include "panel_abi/vocabulary/tokens.h"
#include "panel_abi/vocabulary/units.h"
#include "test_aircraft.h"

namespace engine_test {

namespace token = panel_abi::token;
namespace event = panel_abi::event;
namespace units = panel_abi::units;

// Tokens.
constexpr uint32_t kAltitude = token::kAltitude;  // feet
constexpr uint32_t kPowerLever = token::kPowerLever;
constexpr uint32_t kPropellerLever = token::kPropellerLever;
constexpr uint32_t kMixtureLever = token::kMixtureLever;
constexpr uint32_t kEngineSpeed = token::kEngineSpeed;
constexpr uint32_t kCylinderHeadTemperature = token::kCylinderHeadTemperature;
constexpr uint32_t kOilPressure = token::kOilPressure;
constexpr uint32_t kManifoldPressure = token::kManifoldPressure;
constexpr uint32_t kEngineSpeedScale = token::kEngineSpeedScale;
constexpr uint32_t kCentreTankCapacity = token::kCentreTankCapacity;
constexpr uint32_t kLeftMainTankCapacity = token::kLeftMainTankCapacity;
constexpr uint32_t kLeftAuxTankCapacity = token::kLeftAuxTankCapacity;
constexpr uint32_t kLeftTipTankCapacity = token::kLeftTipTankCapacity;
constexpr uint32_t kRightMainTankCapacity = token::kRightMainTankCapacity;
constexpr uint32_t kRightAuxTankCapacity = token::kRightAuxTankCapacity;
constexpr uint32_t kRightTipTankCapacity = token::kRightTipTankCapacity;
constexpr uint32_t kRightFuelQuantity = token::kRightFuelQuantity;
constexpr uint32_t kLeftFuelQuantity = token::kLeftFuelQuantity;
constexpr uint32_t kCentreFuelQuantity = token::kCentreFuelQuantity;
constexpr uint32_t kFuelWeightPerGallon = token::kFuelWeightPerGallon;
constexpr uint32_t kSuction = token::kSuction;
constexpr uint32_t kEngineLampsEnabled = token::kEngineLampsEnabled;
constexpr uint32_t kTurbineInletTemperature = token::kTurbineInletTemperature;
constexpr uint32_t kOilTemperature = token::kOilTemperature;
constexpr uint32_t kFuelFlow = token::kFuelFlow;

// Key events of the quadrant.
constexpr uint32_t kSetPower = event::kSetPowerLever;
constexpr uint32_t kSetPropeller = event::kSetPropellerLever;
constexpr uint32_t kSetMixture = event::kSetMixtureLever;

constexpr int32_t kFullTravel = static_cast<int32_t>(units::kLeverFullTravel);

constexpr uint32_t kLeverTokens[] = {kPowerLever, kPropellerLever, kMixtureLever};

// The readings the engine writes every frame.
constexpr uint32_t kReadingTokens[] = {
    kEngineSpeed, kManifoldPressure, kFuelFlow,
    kOilPressure, kSuction,          kTurbineInletTemperature,
    kCylinderHeadTemperature,        kOilTemperature,
};

constexpr uint32_t kQuantityTokens[] = {kLeftFuelQuantity, kRightFuelQuantity, kCentreFuelQuantity};

// Every token the engine writes while it runs.
constexpr uint32_t kEngineWrittenTokens[] = {
    kPowerLever,      kPropellerLever,          kMixtureLever,
    kEngineSpeed,     kManifoldPressure,        kFuelFlow,
    kOilPressure,     kSuction,                 kTurbineInletTemperature,
    kCylinderHeadTemperature,                   kOilTemperature,
    kLeftFuelQuantity, kRightFuelQuantity,      kCentreFuelQuantity,
};

// Every token the engine sets at start, read-only ones included.
constexpr uint32_t kEngineStartTokens[] = {
    kPowerLever,           kPropellerLever,        kMixtureLever,
    kEngineSpeed,          kManifoldPressure,      kFuelFlow,
    kOilPressure,          kSuction,               kTurbineInletTemperature,
    kCylinderHeadTemperature,                      kOilTemperature,
    kLeftFuelQuantity,     kRightFuelQuantity,     kCentreFuelQuantity,
    kEngineSpeedScale,     kEngineLampsEnabled,    kFuelWeightPerGallon,
    kCentreTankCapacity,   kLeftMainTankCapacity,  kLeftAuxTankCapacity,
    kLeftTipTankCapacity,  kRightMainTankCapacity, kRightAuxTankCapacity,
    kRightTipTankCapacity,
};

// Long enough for the slowest reading (oil temperature, minutes) to settle.
constexpr double kSettleSeconds = 45 * 60;

namespace {
using aircraft_test::PrintTo;  // table cases print as their names
}  // namespace

struct Levers {
    int32_t power;
    int32_t propeller;
    int32_t mixture;
};

// The aircraft on an engine test stand in the air.
struct EngineAircraft : aircraft_test::Aircraft {
    double held_altitude_ft = 8500.0;

    // A value from outside, as a scenario sets it: through the aircraft. An altitude set is
    // the one the engine is then held at.
    bool set(uint32_t token, double value) {
        if (token == kAltitude) held_altitude_ft = value;
        return aircraft_test::Aircraft::set(token, value);
    }
    void set_levers(const Levers& levers) {
        send(kSetPower, levers.power);
        send(kSetPropeller, levers.propeller);
        send(kSetMixture, levers.mixture);
    }

    void settle() { run_seconds(kSettleSeconds); }

    double value(uint32_t token) const { return number(token); }

    // The readings as the engine instruments scale them.
    double rpm() const {
        return value(kEngineSpeed) / units::kEngineSpeedUnitsPerFactor * value(kEngineSpeedScale) /
               units::kEngineSpeedScaleDivisor;
    }
    double manifold_inhg() const { return value(kManifoldPressure) / units::kManifoldUnitsPerInHg; }
    double fuel_flow_gph() const { return value(kFuelFlow) / value(kFuelWeightPerGallon); }
    double oil_pressure_psi() const { return value(kOilPressure) / units::kOilPressureUnitsPerPsi; }
    double suction_inhg() const { return value(kSuction); }
    double turbine_inlet_f() const { return value(kTurbineInletTemperature) / units::kTurbineInletUnitsPerDegreeF; }
    // The cylinder head token is in degrees C; the digital readout shows it x 1.8 + 32.
    double cylinder_head_f() const { return value(kCylinderHeadTemperature) * 1.8 + 32.0; }
    double oil_temperature_f() const { return value(kOilTemperature) - units::kOilTemperatureOffsetF; }

    double fuel_gallons() const {
        return value(kLeftFuelQuantity) + value(kRightFuelQuantity) + value(kCentreFuelQuantity);
    }

protected:
    // The engine runs at one altitude, as on a test stand in the air: whatever the aircraft's
    // power makes it climb or descend, it is put back there every frame.
    void after_frame() override { aircraft.set_token(kAltitude, held_altitude_ft); }
};

// One reading of the engine, by name, for tables of cases.
using ReadingOf = double (*)(const EngineAircraft&);

}  // namespace engine_test
