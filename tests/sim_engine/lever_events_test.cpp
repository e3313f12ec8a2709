// The quadrant's lever events, the lever tokens, the engine at start and after reset, and
// key events the engine does not know.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include "engine_fixture.h"
#include "engine/engine_system.h"

namespace engine_test {
namespace {

constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// One event case: the event and its integer value, the lever token that event drives, and the
// exact position that token must then read.
struct LeverEventCase {
    const char* name;
    uint32_t event;
    int32_t value;
    uint32_t lever_token;
    double reported;
};

class LeverEvent : public ::testing::TestWithParam<LeverEventCase> {};

// Snapshots every lever token and sends the event. The driven token must then read the clamped
// position and every other lever token must keep its value exactly. After 5 s the driven token
// must still hold that position.
TEST_P(LeverEvent, SetsItsLeverOnlyHeldToItsTravel) {
    const LeverEventCase& c = GetParam();
    EngineAircraft a;
    std::map<uint32_t, double> before;
    for (uint32_t lever : kLeverTokens) before[lever] = a.value(lever);

    EXPECT_TRUE(a.send(c.event, c.value));
    // Exact equality. In-travel values pass through unchanged, so 8191 reads 8191.0. Values below
    // the travel read 0, and values above it read 16383, as 16384 and INT32_MAX show.
    EXPECT_EQ(a.value(c.lever_token), c.reported);
    for (uint32_t lever : kLeverTokens) {
        if (lever == c.lever_token) continue;
        EXPECT_EQ(a.value(lever), before[lever]) << "lever token 0x" << std::hex << lever;
    }

    // The engine keeps the position it was given.
    a.run_seconds(5);
    EXPECT_EQ(a.value(c.lever_token), c.reported);
}

// For each lever, the cases cover positions inside the travel, at its ends, past them, and for
// some levers the ends of int32_t.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeverEvent,
    ::testing::Values(
        LeverEventCase{"PowerClosed", kSetPower, 0, kPowerLever, 0.0},
        LeverEventCase{"PowerHalf", kSetPower, 8191, kPowerLever, 8191.0},
        LeverEventCase{"PowerFull", kSetPower, 16383, kPowerLever, 16383.0},
        LeverEventCase{"PowerJustBelowTravel", kSetPower, -1, kPowerLever, 0.0},
        LeverEventCase{"PowerJustAboveTravel", kSetPower, 16384, kPowerLever, 16383.0},
        LeverEventCase{"PowerLowestValue", kSetPower, kInt32Min, kPowerLever, 0.0},
        LeverEventCase{"PowerHighestValue", kSetPower, kInt32Max, kPowerLever, 16383.0},
        LeverEventCase{"PropellerLow", kSetPropeller, 0, kPropellerLever, 0.0},
        LeverEventCase{"PropellerSome", kSetPropeller, 240, kPropellerLever, 240.0},
        LeverEventCase{"PropellerHigh", kSetPropeller, 16383, kPropellerLever, 16383.0},
        LeverEventCase{"PropellerBelowTravel", kSetPropeller, kInt32Min, kPropellerLever, 0.0},
        LeverEventCase{"PropellerAboveTravel", kSetPropeller, 20000, kPropellerLever, 16383.0},
        LeverEventCase{"MixtureCutOff", kSetMixture, 0, kMixtureLever, 0.0},
        LeverEventCase{"MixtureSome", kSetMixture, 12345, kMixtureLever, 12345.0},
        LeverEventCase{"MixtureFullRich", kSetMixture, 16383, kMixtureLever, 16383.0},
        LeverEventCase{"MixtureBelowTravel", kSetMixture, -16383, kMixtureLever, 0.0},
        LeverEventCase{"MixtureAboveTravel", kSetMixture, kInt32Max, kMixtureLever, 16383.0}),
    [](const auto& info) { return std::string(info.param.name); });

// A position written straight into a lever token, and what that token must read after one frame.
struct StoredLeverCase {
    const char* name;
    double stored;
    double reported;
};

class LeverTokenSetFromOutside : public ::testing::TestWithParam<StoredLeverCase> {};

// Each lever token in turn, on a fresh aircraft: after a single frame the token holds a position
// within 0..16383. A fraction survives (8000.5 stays 8000.5), NaN and minus infinity read 0, and
// infinity reads 16383.
TEST_P(LeverTokenSetFromOutside, IsReportedAsThePositionTheEngineRunsOn) {
    for (uint32_t lever : kLeverTokens) {
        SCOPED_TRACE(::testing::Message() << "lever token 0x" << std::hex << lever);
        EngineAircraft a;
        a.set(lever, GetParam().stored);
        a.run_frames(1);
        EXPECT_EQ(a.value(lever), GetParam().reported);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LeverTokenSetFromOutside,
                         ::testing::Values(StoredLeverCase{"InTravel", 8000.5, 8000.5},
                                           StoredLeverCase{"Negative", -5.0, 0.0},
                                           StoredLeverCase{"BeyondFull", 20000.0, 16383.0},
                                           StoredLeverCase{"NotANumber", kNaN, 0.0},
                                           StoredLeverCase{"MinusInfinity", -kInfinity, 0.0},
                                           StoredLeverCase{"Infinity", kInfinity, 16383.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Checked before any frame runs. With the travel ending at 16383, the power lever must sit between
// 8191.5 and about 14744.7, the propeller above half and short of full, and the mixture above 30
// percent and short of full.
TEST(EngineAtStart, LeversAtCruiseAndLampsLit) {
    EngineAircraft a;
    // Cruise: part power, governed below redline, leaned but well above cut-off.
    EXPECT_GT(a.value(kPowerLever), 0.5 * kFullTravel);
    EXPECT_LT(a.value(kPowerLever), 0.9 * kFullTravel);
    EXPECT_GT(a.value(kPropellerLever), 0.5 * kFullTravel);
    EXPECT_LT(a.value(kPropellerLever), kFullTravel);
    EXPECT_GT(a.value(kMixtureLever), 0.3 * kFullTravel);
    EXPECT_LT(a.value(kMixtureLever), kFullTravel);
    EXPECT_EQ(a.value(kEngineLampsEnabled), 1.0);

    // The start readings must match cruise: 2400 RPM, 30 inHg, and a turbine inlet between 1500
    // and 1650 F.
    EXPECT_NEAR(a.rpm(), 2400.0, 1.0);
    EXPECT_NEAR(a.manifold_inhg(), 30.0, 0.1);
    EXPECT_GT(a.turbine_inlet_f(), 1500.0);
    EXPECT_LT(a.turbine_inlet_f(), 1650.0);
}

// The default weight per gallon is exactly 6.0. Each side's capacity is the sum of its main, aux
// and tip tanks, and both sides must be equal. The left tank holds more than zero but no more than
// its capacity, the right holds the same amount, and the centre stays within its own capacity.
TEST(EngineAtStart, FuelTanksAsLoaded) {
    EngineAircraft a;
    EXPECT_EQ(a.value(kFuelWeightPerGallon), 6.0);
    const double left_capacity =
        a.value(kLeftMainTankCapacity) + a.value(kLeftAuxTankCapacity) + a.value(kLeftTipTankCapacity);
    const double right_capacity =
        a.value(kRightMainTankCapacity) + a.value(kRightAuxTankCapacity) + a.value(kRightTipTankCapacity);
    EXPECT_EQ(left_capacity, right_capacity);
    EXPECT_GT(a.value(kLeftFuelQuantity), 0.0);
    EXPECT_LE(a.value(kLeftFuelQuantity), left_capacity);
    EXPECT_EQ(a.value(kLeftFuelQuantity), a.value(kRightFuelQuantity));
    EXPECT_LE(a.value(kCentreFuelQuantity), a.value(kCentreTankCapacity));
}

// The start values must already be the settled ones: after settle() each reading stays within one
// part in a million of its start value. A reading that starts at exactly 0 gets zero tolerance, so
// it must stay exactly 0.
TEST(EngineAtStart, ReadingsStandAtWhatTheCruiseLeversSettleTo) {
    EngineAircraft a;
    std::map<uint32_t, double> at_start;
    for (uint32_t token : kReadingTokens) at_start[token] = a.value(token);
    a.settle();
    for (uint32_t token : kReadingTokens)
        EXPECT_NEAR(a.value(token), at_start[token], 1e-6 * std::abs(at_start[token]))
            << "token 0x" << std::hex << token;
}

// Moves the levers, the centre fuel and the weight per gallon away from their start values and
// runs 10 minutes before the reset, so the comparison catches any of them left unrestored.
TEST(EngineReset, RestoresLeversReadingsAndFuel) {
    EngineAircraft a;
    a.set_levers({.power = kFullTravel, .propeller = 0, .mixture = 0});
    a.set(kCentreFuelQuantity, 7.0);
    a.set(kFuelWeightPerGallon, 0.0);
    a.run_seconds(600);
    a.aircraft.reset();

    // Compared exactly, token by token, with an aircraft that has never run.
    const EngineAircraft fresh;
    for (uint32_t token : kEngineStartTokens)
        EXPECT_EQ(a.value(token), fresh.value(token)) << "token 0x" << std::hex << token;
}

// Engine tokens as they stand in a store.
std::map<uint32_t, double> engine_tokens(const panel_variables::VariableStore& store) {
    // Reads each start token from the store, which reflects the engine only after publish has been
    // called.
    std::map<uint32_t, double> values;
    for (uint32_t token : kEngineStartTokens) values[token] = store.number(token);
    return values;
}

class EventTheEngineDoesNotKnow : public ::testing::TestWithParam<uint32_t> {};

// Drives EngineSystem directly through its own store rather than through the fixture, so the
// return value of apply is seen on its own.
TEST_P(EventTheEngineDoesNotKnow, IsRefusedAndChangesNothing) {
    panel_variables::VariableStore store;
    panel_sim::EngineSystem engine;
    engine.reset(8500.0, 150.0);
    // Publishing before the snapshot and again after apply puts both states in the store, so one
    // map comparison covers every start token.
    engine.publish(store);
    const std::map<uint32_t, double> before = engine_tokens(store);

    EXPECT_FALSE(engine.apply({.id = GetParam(), .value = 1234}));
    engine.publish(store);
    EXPECT_EQ(engine_tokens(store), before);
}

// The lever events' neighbours, the lever tokens' own numbers, other systems' events and the
// ends of the id range.
INSTANTIATE_TEST_SUITE_P(Ids, EventTheEngineDoesNotKnow,
                         ::testing::Values(0u, kPowerLever, kPropellerLever, kMixtureLever, kSetPower - 1,
                                           kSetPower + 1, kSetMixture - 1, kSetMixture + 1, kSetPropeller - 1,
                                           kSetPropeller + 1, event::kHeadingMode, event::kSetAltitudeTarget,
                                           kSetPower << 4, 0xffffffffu));

// One aircraft is sent an id next to the power event, with full travel as its value; if that were
// taken as a power change the engine would go to full power. After 60 s both aircraft must agree
// exactly on every start token, which needs repeated runs to give identical results.
TEST(EventTheAircraftDoesNotKnow, LeavesTheEngineRunningAsBefore) {
    EngineAircraft with_event;
    EngineAircraft without_event;
    EXPECT_FALSE(with_event.send(kSetPower + 1, kFullTravel));
    with_event.run_seconds(60);
    without_event.run_seconds(60);
    for (uint32_t token : kEngineStartTokens)
        EXPECT_EQ(with_event.value(token), without_event.value(token)) << "token 0x" << std::hex << token;
}

}  // namespace
}  // namespace engine_test
