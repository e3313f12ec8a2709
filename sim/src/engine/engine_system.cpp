/*
 * Keeps the engine's state and steps it frame by frame. reset sets the start levers, fuel and
 * capacities, then settles the readings at once. advance asks the engine model what the readings
 * settle to now, moves each reading one frame toward that, and draws the settled fuel flow from
 * the tanks. Readings cool more slowly once the engine stops. set_token and publish exchange
 * values through tables that pair each token with a member pointer, so one loop covers every
 * reading, tank or scale.
 */
#include "engine/engine_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/envelope_limits.h"
#include "common/frame_time.h"
#include "engine/engine_token_values.h"
#include "engine/first_order_lag.h"
#include "panel_abi/vocabulary/tokens.h"
#include "panel_sim/flight_envelope.h"

namespace panel_sim {

namespace token = panel_abi::token;
using namespace engine_units;

namespace {

// Ceiling for the fuel flow token: a flow near 1e6 gal/h times a very large finite weight per
// gallon overflows to infinity, and min brings that back to the largest finite double.
constexpr double kLargest = std::numeric_limits<double>::max();
// A reading given from outside is held to this, either way, in its plain unit.
constexpr double kReadingLimit = 1e6;

// A scale below 1 or not finite is replaced here only for converting readings; the stored field
// keeps the given value and publish shows it. A scale of 0 would otherwise divide by zero in
// engine_speed_token.
double usable_engine_speed_scale(const EngineState& engine) {
    const double scale = engine.engine_speed_scale;
    return std::isfinite(scale) && scale >= 1.0 ? scale : kStandardEngineSpeedScale;
}

// A negative or non-finite weight falls back to 6 lb/gal; a weight of 0 is kept, and every fuel
// flow then publishes as 0.
double usable_fuel_weight(const EngineState& engine) {
    const double pounds = engine.fuel_pounds_per_gallon;
    return std::isfinite(pounds) && pounds >= 0.0 ? pounds : kAvgasPoundsPerGallon;
}

// One engine reading: its token, how quickly it follows its settled value while the engine
// runs and while it does not, its value and how it is written in the token's scale and read
// back from it.
struct Reading {
    uint32_t token;
    double time_constant_s;
    double stopped_time_constant_s;
    // Picks the EngineReadings field that the shared loops in advance, set_token and publish read
    // and write for this entry.
    double EngineReadings::*value;
    // Both conversions receive the whole state because the engine speed and fuel flow conversions
    // depend on the scales it holds.
    double (*to_token)(double value, const EngineState& engine);
    double (*from_token)(double token_value, const EngineState& engine);
};

// Pressures and speed follow the levers within a second or two; the temperatures take from
// seconds (turbine inlet) to minutes (cylinder heads, oil) while the engine runs. Once it
// stops, no hot gas flows through it and the temperatures fall toward the air's over minutes:
// time constants of 2 minutes for the turbine inlet, 4 for the cylinder heads, 5 for the oil.
constexpr Reading kReadings[] = {
    {.token = token::kEngineSpeed, .time_constant_s = 1.0, .stopped_time_constant_s = 1.0,
     .value = &EngineReadings::rpm,
     .to_token = [](double rpm, const EngineState& e) { return engine_speed_token(rpm, usable_engine_speed_scale(e)); },
     .from_token = [](double t, const EngineState& e) { return rpm_from_token(t, usable_engine_speed_scale(e)); }},
    {.token = token::kManifoldPressure, .time_constant_s = 0.5, .stopped_time_constant_s = 0.5,
     .value = &EngineReadings::manifold_inhg,
     .to_token = [](double inhg, const EngineState&) { return manifold_pressure_token(inhg); },
     .from_token = [](double t, const EngineState&) { return t / kManifoldUnitsPerInHg; }},
    {.token = token::kFuelFlow, .time_constant_s = 0.5, .stopped_time_constant_s = 0.5,
     .value = &EngineReadings::fuel_flow_gph,
     .to_token = [](double gph, const EngineState& e) { return std::min(kLargest, gph * usable_fuel_weight(e)); },
     .from_token = [](double t, const EngineState& e) {
         const double pounds = usable_fuel_weight(e);
         // With a weight of 0, every token reads back as 0 gal/h instead of dividing by zero.
         return pounds > 0.0 ? t / pounds : 0.0;
     }},
    {.token = token::kOilPressure, .time_constant_s = 1.0, .stopped_time_constant_s = 1.0,
     .value = &EngineReadings::oil_pressure_psi,
     .to_token = [](double psi, const EngineState&) { return oil_pressure_token(psi); },
     .from_token = [](double t, const EngineState&) { return t / kOilPressureUnitsPerPsi; }},
    {.token = token::kSuction, .time_constant_s = 1.0, .stopped_time_constant_s = 1.0,
     .value = &EngineReadings::suction_inhg,
     .to_token = [](double inhg, const EngineState&) { return inhg; },
     .from_token = [](double t, const EngineState&) { return t; }},
    {.token = token::kTurbineInletTemperature, .time_constant_s = 10.0, .stopped_time_constant_s = 120.0,
     .value = &EngineReadings::turbine_inlet_f,
     .to_token = [](double f, const EngineState&) { return turbine_inlet_token(f); },
     .from_token = [](double t, const EngineState&) { return t / kTurbineInletUnitsPerDegreeF; }},
    {.token = token::kCylinderHeadTemperature, .time_constant_s = 60.0, .stopped_time_constant_s = 240.0,
     .value = &EngineReadings::cylinder_head_f,
     .to_token = [](double f, const EngineState&) { return cylinder_head_token(f); },
     .from_token = [](double t, const EngineState&) { return fahrenheit_from_celsius(t); }},
    {.token = token::kOilTemperature, .time_constant_s = 180.0, .stopped_time_constant_s = 300.0,
     .value = &EngineReadings::oil_temperature_f,
     .to_token = [](double f, const EngineState&) { return oil_temperature_token(f); },
     .from_token = [](double t, const EngineState&) { return t - kOilTemperatureOffsetF; }},
};

// Values the aircraft publishes as they were given.
struct PlainToken {
    uint32_t token;
    double EngineState::*field;
};

// These are published exactly as stored, not as the usable replacements the conversions use.
constexpr PlainToken kScaleTokens[] = {
    {.token = token::kEngineSpeedScale, .field = &EngineState::engine_speed_scale},
    {.token = token::kFuelWeightPerGallon, .field = &EngineState::fuel_pounds_per_gallon},
    {.token = token::kEngineLampsEnabled, .field = &EngineState::lamps_enabled},
};

struct CapacityToken {
    uint32_t token;
    double TankCapacities::*capacity;
};

constexpr CapacityToken kCapacityTokens[] = {
    {.token = token::kLeftMainTankCapacity, .capacity = &TankCapacities::left_main},
    {.token = token::kLeftAuxTankCapacity, .capacity = &TankCapacities::left_aux},
    {.token = token::kLeftTipTankCapacity, .capacity = &TankCapacities::left_tip},
    {.token = token::kRightMainTankCapacity, .capacity = &TankCapacities::right_main},
    {.token = token::kRightAuxTankCapacity, .capacity = &TankCapacities::right_aux},
    {.token = token::kRightTipTankCapacity, .capacity = &TankCapacities::right_tip},
    {.token = token::kCentreTankCapacity, .capacity = &TankCapacities::centre},
};

struct QuantityToken {
    uint32_t token;
    double FuelQuantities::*quantity;
};

constexpr QuantityToken kQuantityTokens[] = {
    {.token = token::kLeftFuelQuantity, .quantity = &FuelQuantities::left},
    {.token = token::kRightFuelQuantity, .quantity = &FuelQuantities::right},
    {.token = token::kCentreFuelQuantity, .quantity = &FuelQuantities::centre},
};

// Worked out from the levers and tanks on each call, not stored, so it changes the moment the
// mixture is cut or the last tank empties.
bool engine_runs_now(const EngineState& engine) { return engine_runs(controls_of(engine.levers), any_fuel(engine.fuel)); }

// What the engine's readings settle to with the levers, the surroundings and the fuel as they
// are now.
EngineReadings settled_readings_now(const EngineState& engine, double altitude_ft, double indicated_airspeed_kt) {
    // Altitude is held to the envelope before the atmosphere is looked up. Airspeed goes through
    // unchanged; the model treats a negative airspeed as 0.
    const EngineSurroundings surroundings{
        .air = ambient_air_at(within(altitude_ft, kMinAltitudeFt, kMaxAltitudeFt)),
        .indicated_airspeed_kt = indicated_airspeed_kt,
    };
    return settled_readings(controls_of(engine.levers), surroundings, any_fuel(engine.fuel));
}

}  // namespace

void EngineSystem::reset(double altitude_ft, double indicated_airspeed_kt) {
    // State is assigned first because settled_readings_now reads the levers and fuel from it; the
    // zero readings last only until the next line.
    state_ = {
        .levers = kLeversAtStart,
        .readings = {},
        .fuel = kFuelAtStart,
        .capacities = kTankCapacities,
        .engine_speed_scale = kStandardEngineSpeedScale,
        .fuel_pounds_per_gallon = kAvgasPoundsPerGallon,
        .lamps_enabled = 1.0,
    };
    // Readings start settled, so the first frames show no drift from zero toward the cruise
    // values.
    state_.readings = settled_readings_now(state_, altitude_ft, indicated_airspeed_kt);
}

double EngineSystem::shaft_power_hp() const {
    // Uses the lagged readings with the running state of this instant, so power drops to 0 as soon
    // as the engine stops, even while its speed still decays or windmills.
    return panel_sim::shaft_power_hp(state_.readings, engine_runs_now(state_));
}

bool EngineSystem::apply(const panel_abi::KeyEvent& event) { return apply_lever_event(state_.levers, event); }

void EngineSystem::advance(double altitude_ft, double indicated_airspeed_kt) {
    const EngineReadings settled = settled_readings_now(state_, altitude_ft, indicated_airspeed_kt);
    // Whether the engine runs picks each reading's time constant; for example, the cylinder head
    // follows with 60 s while running and 240 s once stopped.
    const bool runs = engine_runs_now(state_);
    for (const Reading& reading : kReadings)
        state_.readings.*reading.value =
            one_frame_toward(state_.readings.*reading.value, settled.*reading.value,
                             runs ? reading.time_constant_s : reading.stopped_time_constant_s);
    // The engine draws what it burns at the flow it has settled to for these levers.
    const double gallons = settled.fuel_flow_gph * kSecondsPerFrame / kSecondsPerHour;
    // Tanks drain after running was decided for this frame, so a tank emptied here stops the
    // engine only on the next frame.
    state_.fuel = after_drawing(state_.fuel, gallons);
}

// Tokens are tried in this order: levers, readings, tank quantities, scales, capacities. The first
// owner claims the token and returns true even when it refuses the value.
bool EngineSystem::set_token(uint32_t token, double value) {
    if (set_lever_token(state_.levers, token, value)) return true;
    for (const Reading& reading : kReadings) {
        if (reading.token != token) continue;
        // Converted with the scales stored at this moment, so a reading token set before its scale
        // is read in the old scale.
        const double plain = reading.from_token(value, state_);
        // Not-a-number leaves the reading as it was; infinities become plus or minus 1e6, and the
        // reading goes on following its settled value from there.
        if (!std::isnan(plain)) state_.readings.*reading.value = std::clamp(plain, -kReadingLimit, kReadingLimit);
        return true;
    }
    for (const QuantityToken& tank : kQuantityTokens) {
        if (tank.token != token) continue;
        state_.fuel.*tank.quantity = fuel_quantity(value);
        return true;
    }
    for (const PlainToken& plain : kScaleTokens) {
        if (plain.token != token) continue;
        // Only finiteness is checked here; a scale of 0 is stored and published, and the
        // conversions substitute the standard one.
        if (std::isfinite(value)) state_.*plain.field = value;
        return true;
    }
    for (const CapacityToken& tank : kCapacityTokens) {
        if (tank.token != token) continue;
        if (std::isfinite(value)) state_.capacities.*tank.capacity = value;
        return true;
    }
    return false;
}

// Readings go out in token units with the usable scales, while the scales themselves go out as
// stored.
void EngineSystem::publish(panel_variables::VariableStore& store) const {
    publish_levers(store, state_.levers);
    for (const Reading& reading : kReadings)
        store.set_number(reading.token, reading.to_token(state_.readings.*reading.value, state_));
    for (const QuantityToken& tank : kQuantityTokens) store.set_number(tank.token, state_.fuel.*tank.quantity);
    for (const PlainToken& plain : kScaleTokens) store.set_number(plain.token, state_.*plain.field);
    for (const CapacityToken& tank : kCapacityTokens) store.set_number(tank.token, state_.capacities.*tank.capacity);
}

}  // namespace panel_sim
