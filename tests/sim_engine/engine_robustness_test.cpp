// Extreme values in any token the engine reads, and extreme lever event values: every token
// the engine writes stays a finite number, the levers stay within their travel and the tanks
// never go below empty.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <tuple>

#include "engine_fixture.h"

namespace engine_test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLargest = std::numeric_limits<double>::max();
// denorm_min is the smallest positive subnormal double and is not zero, so it and the 0.0 in
// kExtremeValues are separate cases with separate names.
constexpr double kSmallest = std::numeric_limits<double>::denorm_min();
constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();

// Three checks on any aircraft state: every engine-written token is finite, each lever lies within
// 0..kFullTravel, and each tank is at or above 0. A NaN lever or tank fails its check because
// every comparison with NaN is false.
void expect_engine_tokens_sane(const EngineAircraft& a) {
    for (uint32_t token : kEngineWrittenTokens)
        EXPECT_TRUE(std::isfinite(a.value(token))) << "token 0x" << std::hex << token;
    for (uint32_t lever : kLeverTokens) {
        EXPECT_GE(a.value(lever), 0.0) << "lever 0x" << std::hex << lever;
        EXPECT_LE(a.value(lever), kFullTravel) << "lever 0x" << std::hex << lever;
    }
    for (uint32_t tank : kQuantityTokens) EXPECT_GE(a.value(tank), 0.0) << "tank 0x" << std::hex << tank;
}

// Every token the engine reads.
constexpr uint32_t kReadTokens[] = {
    kAltitude,            kPowerLever,          kPropellerLever,
    kMixtureLever,        kEngineSpeed,         kManifoldPressure,
    kFuelFlow,            kOilPressure,         kSuction,
    kTurbineInletTemperature,                   kCylinderHeadTemperature,
    kOilTemperature,      kLeftFuelQuantity,    kRightFuelQuantity,
    kCentreFuelQuantity,  kEngineSpeedScale,    kFuelWeightPerGallon,
};

// Combine below pairs these 7 values with the 17 entries of kReadTokens, giving 119 parameterized
// cases, and each case runs under three lever sets.
constexpr double kExtremeValues[] = {kNaN, kInfinity, -kInfinity, kLargest, -kLargest, kSmallest, 0.0};

// NaN is tested first with isnan because NaN == x is false for every x. Any value not matched
// falls through to Zero, so each new entry in kExtremeValues needs its own branch or it would
// share a test name.
std::string value_name(double value) {
    if (std::isnan(value)) return "NotANumber";
    if (value == kInfinity) return "Infinity";
    if (value == -kInfinity) return "MinusInfinity";
    if (value == kLargest) return "Largest";
    if (value == -kLargest) return "MinusLargest";
    if (value == kSmallest) return "Smallest";
    return "Zero";
}

// Builds names such as Token0x2a_Infinity from hex digits, letters and an underscore.
std::string case_name(const ::testing::TestParamInfo<std::tuple<uint32_t, double>>& info) {
    std::ostringstream name;
    name << "Token0x" << std::hex << std::get<0>(info.param) << "_" << value_name(std::get<1>(info.param));
    return name.str();
}

class ExtremeTokenValue : public ::testing::TestWithParam<std::tuple<uint32_t, double>> {};

TEST_P(ExtremeTokenValue, LeavesEveryEngineTokenFinite) {
    const auto [token, value] = GetParam();
    // A mid-travel set, all levers at full travel, and all levers closed, so each extreme value
    // meets the engine running, at its limits and with the mixture cut.
    for (const Levers& levers : {Levers{.power = 11702, .propeller = 12287, .mixture = 8601},
                                 Levers{.power = kFullTravel, .propeller = kFullTravel, .mixture = kFullTravel},
                                 Levers{.power = 0, .propeller = 0, .mixture = 0}}) {
        SCOPED_TRACE(::testing::Message() << "levers " << levers.power << ", " << levers.propeller
                                          << ", " << levers.mixture);
        EngineAircraft a;
        a.set_levers(levers);
        // Written after set_levers, so when the token is itself a lever token the extreme value
        // replaces the position just set.
        a.set(token, value);
        // Checked after one frame for the value's immediate effect, and again after 120 s for
        // anything that grows over time.
        a.run_frames(1);
        expect_engine_tokens_sane(a);
        a.run_seconds(120);
        expect_engine_tokens_sane(a);
    }
}

INSTANTIATE_TEST_SUITE_P(Tokens, ExtremeTokenValue,
                         ::testing::Combine(::testing::ValuesIn(kReadTokens),
                                            ::testing::ValuesIn(kExtremeValues)),
                         case_name);

TEST(ExtremeTokenValues, AllAtOnceLeaveEveryEngineTokenFinite) {
    for (double value : kExtremeValues) {
        SCOPED_TRACE(::testing::Message() << "every token at " << value);
        EngineAircraft a;
        for (uint32_t token : kReadTokens) a.set(token, value);
        a.run_frames(1);
        expect_engine_tokens_sane(a);
        a.run_seconds(120);
        expect_engine_tokens_sane(a);
    }
}

TEST(ExtremeLeverEvents, LeaveEveryEngineTokenFinite) {
    // Both ends of int32_t and their neighbours, plus one step past each end of the lever travel.
    for (int32_t value : {kInt32Min, kInt32Min + 1, -1, kFullTravel + 1, kInt32Max - 1, kInt32Max}) {
        SCOPED_TRACE(::testing::Message() << "lever events with " << value);
        EngineAircraft a;
        // send must accept an out-of-travel value rather than refuse it; the check afterwards
        // requires each lever to end within its travel.
        for (uint32_t event : {kSetPower, kSetPropeller, kSetMixture}) EXPECT_TRUE(a.send(event, value));
        a.run_seconds(120);
        expect_engine_tokens_sane(a);
    }
}

// A scale or fuel weight of 0, as the engine instruments' own tests use them, stays as set;
// the engine goes on writing finite readings.
struct ReadOnlyCase {
    const char* name;
    uint32_t token;
    double value;
};

class ReadOnlyTokenSetFromOutside : public ::testing::TestWithParam<ReadOnlyCase> {};

// The token is written from outside and run for 60 s, and the exact same value must come back, so
// the engine reads the token but never writes it.
TEST_P(ReadOnlyTokenSetFromOutside, KeepsItsValue) {
    EngineAircraft a;
    a.set(GetParam().token, GetParam().value);
    a.run_seconds(60);
    EXPECT_EQ(a.value(GetParam().token), GetParam().value);
    expect_engine_tokens_sane(a);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadOnlyTokenSetFromOutside,
    ::testing::Values(ReadOnlyCase{"NoFuelWeight", kFuelWeightPerGallon, 0.0},
                      ReadOnlyCase{"JetFuelWeight", kFuelWeightPerGallon, 6.7},
                      ReadOnlyCase{"SpeedScaleZero", kEngineSpeedScale, 0.0},
                      ReadOnlyCase{"SpeedScaleOther", kEngineSpeedScale, 10000.0},
                      ReadOnlyCase{"LampsOff", kEngineLampsEnabled, 0.0},
                      ReadOnlyCase{"NoCentreCapacity", kCentreTankCapacity, 0.0},
                      ReadOnlyCase{"BigLeftTank", kLeftMainTankCapacity, 80.0}),
    [](const auto& info) { return std::string(info.param.name); });

// With a speed scale of 10000, rpm() must still show the 2400 RPM the engine runs at start.
TEST(EngineSpeedScale, AnotherScaleShowsTheSameSpeed) {
    EngineAircraft a;
    a.set(kEngineSpeedScale, 10000.0);
    a.run_seconds(60);
    EXPECT_NEAR(a.rpm(), 2400.0, 1.0);
}

// The default weight (6.0, per the start test) against 6.7: the gallons-per-hour figures agree
// within 1e-9 while the raw kFuelFlow token is larger, so the token depends on the weight per
// gallon.
TEST(FuelWeight, AnotherWeightShowsTheSameGallonsPerHour) {
    EngineAircraft standard;
    EngineAircraft heavier;
    heavier.set(kFuelWeightPerGallon, 6.7);
    standard.run_seconds(60);
    heavier.run_seconds(60);
    EXPECT_NEAR(heavier.fuel_flow_gph(), standard.fuel_flow_gph(), 1e-9);
    EXPECT_GT(heavier.value(kFuelFlow), standard.value(kFuelFlow));
}

}  // namespace
}  // namespace engine_test
