// The value each needle hands the host for its nonlinearity table: the scaling of its
// simulator values and the bounds of its dial, including zero divisors (an infinite result
// goes to the upper bound, NaN to the lower one) and values that are no number at all. Every
// frame runs with floating-point traps enabled, so a division or comparison that raised an
// exception would stop the program instead of passing.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "twin_needle_gauge.h"

namespace twin_needle_test {
namespace {

// A NaN reading must place the needle at the dial's lower bound, as in the Cold and NaN rows
// below.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// An infinite reading, or a division by zero that yields one, goes to the dial's upper bound, and
// minus infinity goes to the lower bound.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Each side's three tanks: main, aux and tip.
constexpr uint32_t kLeftCapacities[] = {token::kLeftMainTankCapacity, token::kLeftAuxTankCapacity,
                                        token::kLeftTipTankCapacity};
// Listed in the same order as the left side, main, aux, tip, so right_fuel fills them exactly as
// left_fuel fills the left.
constexpr uint32_t kRightCapacities[] = {token::kRightMainTankCapacity,
                                         token::kRightAuxTankCapacity,
                                         token::kRightTipTankCapacity};

// One row: the member and dial, a name for the test case, the tokens to set before the frame, and
// the value the needle must hand to its table.
struct ReadingCase {
    const char* member;
    Dial dial;
    const char* name;
    std::vector<TokenValue> tokens;
    double shown;
};

std::ostream& operator<<(std::ostream& out, const ReadingCase& c) {
    return out << c.member << " " << dial_name(c.dial) << " " << c.name;
}

// Gives test names such as halttff_left_Mid, so the instantiation prefix together with this name
// identifies the row.
std::string case_name(const ::testing::TestParamInfo<ReadingCase>& info) {
    return std::string(info.param.member) + "_" + dial_name(info.param.dial) + "_" +
           info.param.name;
}

class NeedleReading : public ::testing::TestWithParam<ReadingCase> {};

// EXPECT_DOUBLE_EQ allows only a few units in the last place, so fractional rows such as 16.5 and
// 333.25 must come out of the scaling exactly.
TEST_P(NeedleReading, HandsTheTableItsScaledAndBoundedValue) {
    TwinNeedleGauge gauge(GetParam().member);
    ASSERT_TRUE(gauge.placed()) << gauge.error();
    gauge.set(GetParam().tokens);
    gauge.frame();
    EXPECT_DOUBLE_EQ(gauge.needle(GetParam().dial).value, GetParam().shown);
}

// Traced through value / 128: 1920 gives 15, 2112 gives 16.5, 1024 gives 8 and is raised to 13,
// and 2560 gives 20 and is lowered to 18.
INSTANTIATE_TEST_SUITE_P(
    TurbineInletTemperature, NeedleReading,
    ::testing::Values(
        // Hundreds of degrees F: value / 128, held within 13 to 18.
        ReadingCase{"halttff", Dial::left, "Mid",
                    {{token::kTurbineInletTemperature, 1920}}, 15},
        ReadingCase{"halttff", Dial::left, "Fraction",
                    {{token::kTurbineInletTemperature, 2112}}, 16.5},
        ReadingCase{"halttff", Dial::left, "EightHundredF",
                    {{token::kTurbineInletTemperature, 1024}}, 13},
        ReadingCase{"halttff", Dial::left, "TopOfScale",
                    {{token::kTurbineInletTemperature, 2304}}, 18},
        ReadingCase{"halttff", Dial::left, "TwoThousandF",
                    {{token::kTurbineInletTemperature, 2560}}, 18},
        ReadingCase{"halttff", Dial::left, "Cold",
                    {{token::kTurbineInletTemperature, 0}}, 13},
        ReadingCase{"halttff", Dial::left, "NaN",
                    {{token::kTurbineInletTemperature, kNaN}}, 13},
        ReadingCase{"halttff", Dial::left, "Infinite",
                    {{token::kTurbineInletTemperature, kInf}}, 18},
        ReadingCase{"halttff", Dial::left, "MinusInfinite",
                    {{token::kTurbineInletTemperature, -kInf}}, 13}),
    case_name);

// Traced through flow / weight: 150 / 6 = 25, 63 / 6 = 10.5, 200 / 5 = 40 is capped at 30, and -30
// / 6 = -5 is raised to 0. For 150 / -0.0 the result is minus infinity, so it reads 0, not 30.
// Infinity over infinity is NaN and also reads 0.
INSTANTIATE_TEST_SUITE_P(
    FuelFlow, NeedleReading,
    ::testing::Values(
        // Gallons per hour: flow / fuel weight per gallon, held within 0 to 30.
        ReadingCase{"halttff", Dial::right, "TwentyFive",
                    {{token::kFuelFlow, 150}, {token::kFuelWeightPerGallon, 6}}, 25},
        ReadingCase{"halttff", Dial::right, "Fraction",
                    {{token::kFuelFlow, 63}, {token::kFuelWeightPerGallon, 6}}, 10.5},
        ReadingCase{"halttff", Dial::right, "AboveScale",
                    {{token::kFuelFlow, 200}, {token::kFuelWeightPerGallon, 5}}, 30},
        ReadingCase{"halttff", Dial::right, "Negative",
                    {{token::kFuelFlow, -30}, {token::kFuelWeightPerGallon, 6}}, 0},
        ReadingCase{"halttff", Dial::right, "NoFlow",
                    {{token::kFuelFlow, 0}, {token::kFuelWeightPerGallon, 6}}, 0},
        // A zero weight per gallon: a positive flow divides to infinity, no flow to NaN.
        ReadingCase{"halttff", Dial::right, "ZeroWeight",
                    {{token::kFuelFlow, 150}, {token::kFuelWeightPerGallon, 0}}, 30},
        ReadingCase{"halttff", Dial::right, "ZeroWeightNoFlow",
                    {{token::kFuelFlow, 0}, {token::kFuelWeightPerGallon, 0}}, 0},
        ReadingCase{"halttff", Dial::right, "ZeroWeightNegativeFlow",
                    {{token::kFuelFlow, -10}, {token::kFuelWeightPerGallon, 0}}, 0},
        ReadingCase{"halttff", Dial::right, "NegativeZeroWeight",
                    {{token::kFuelFlow, 150}, {token::kFuelWeightPerGallon, -0.0}}, 0},
        ReadingCase{"halttff", Dial::right, "InfiniteOverInfinite",
                    {{token::kFuelFlow, kInf}, {token::kFuelWeightPerGallon, kInf}}, 0},
        ReadingCase{"halttff", Dial::right, "NaNWeight",
                    {{token::kFuelFlow, 150}, {token::kFuelWeightPerGallon, kNaN}}, 0}),
    case_name);

// The three capacities fill the left main, aux and tip tanks in that order. The centre tank's
// capacity and quantity are the same tokens right_fuel sets, so both sides share them.
std::vector<TokenValue> left_fuel(double capacity1, double capacity2, double capacity3,
                                  double centre_capacity, double quantity, double centre) {
    return {{kLeftCapacities[0], capacity1}, {kLeftCapacities[1], capacity2},
            {kLeftCapacities[2], capacity3}, {token::kCentreTankCapacity, centre_capacity},
            {token::kLeftFuelQuantity, quantity},       {token::kCentreFuelQuantity, centre}};
}

std::vector<TokenValue> right_fuel(double capacity1, double capacity2, double capacity3,
                                   double centre_capacity, double quantity, double centre) {
    return {{kRightCapacities[0], capacity1}, {kRightCapacities[1], capacity2},
            {kRightCapacities[2], capacity3}, {token::kCentreTankCapacity, centre_capacity},
            {token::kRightFuelQuantity, quantity},       {token::kCentreFuelQuantity, centre}};
}

// HalfWithCentre traces to 100 × (20 + 10 / 2) / (40 + 20 / 2) = 100 × 25 / 50 = 50. CentreOnly on
// the left gives 100 × 20 / 50 = 40. Overfull gives 100 × 60 / 50 = 120, which is capped at 100.
// NoTanksCentreFuel gives 100 × 2 / 0, which is infinity and reads 100.
INSTANTIATE_TEST_SUITE_P(
    FuelQuantity, NeedleReading,
    ::testing::Values(
        // 100 × (side + centre / 2) / (side capacities + centre capacity / 2), 0 to 100.
        ReadingCase{"halfuel", Dial::left, "HalfWithCentre", left_fuel(40, 0, 0, 20, 20, 10), 50},
        ReadingCase{"halfuel", Dial::right, "HalfWithCentre", right_fuel(40, 0, 0, 20, 20, 10), 50},
        ReadingCase{"halfuel", Dial::left, "ThreeTanks", left_fuel(30, 30, 40, 0, 75, 0), 75},
        ReadingCase{"halfuel", Dial::right, "ThreeTanks", right_fuel(10, 20, 20, 0, 12.5, 0), 25},
        ReadingCase{"halfuel", Dial::left, "CentreOnly", left_fuel(0, 0, 0, 100, 0, 40), 40},
        ReadingCase{"halfuel", Dial::right, "CentreOnly", right_fuel(0, 0, 0, 100, 0, 90), 90},
        ReadingCase{"halfuel", Dial::left, "Overfull", left_fuel(50, 0, 0, 0, 60, 0), 100},
        ReadingCase{"halfuel", Dial::right, "Empty", right_fuel(50, 10, 0, 20, 0, 0), 0},
        // No capacity: fuel divides to infinity, no fuel to NaN.
        ReadingCase{"halfuel", Dial::left, "NoTanksNoFuel", left_fuel(0, 0, 0, 0, 0, 0), 0},
        ReadingCase{"halfuel", Dial::right, "NoTanksNoFuel", right_fuel(0, 0, 0, 0, 0, 0), 0},
        ReadingCase{"halfuel", Dial::left, "NoTanksSomeFuel", left_fuel(0, 0, 0, 0, 10, 0), 100},
        ReadingCase{"halfuel", Dial::right, "NoTanksCentreFuel", right_fuel(0, 0, 0, 0, 0, 4), 100},
        // Capacities that cancel to infinity minus infinity are no number.
        ReadingCase{"halfuel", Dial::left, "CancellingCapacities",
                    left_fuel(kInf, -kInf, 0, 0, 10, 0), 0}),
    case_name);

// Cylinder head temperature is passed through unscaled and held within 100 to 400; suction is held
// within 3.0 to 5.5. A NaN on either dial reads as its lower bound.
INSTANTIATE_TEST_SUITE_P(
    CylinderHeadAndSuction, NeedleReading,
    ::testing::Values(
        ReadingCase{"halchvc", Dial::left, "Mid", {{token::kCylinderHeadTemperature, 250}}, 250},
        ReadingCase{"halchvc", Dial::left, "Fraction", {{token::kCylinderHeadTemperature, 333.25}},
                    333.25},
        ReadingCase{"halchvc", Dial::left, "Cold", {{token::kCylinderHeadTemperature, 50}}, 100},
        ReadingCase{"halchvc", Dial::left, "Hot", {{token::kCylinderHeadTemperature, 450}}, 400},
        ReadingCase{"halchvc", Dial::left, "NaN", {{token::kCylinderHeadTemperature, kNaN}}, 100},
        ReadingCase{"halchvc", Dial::right, "Mid", {{token::kSuction, 4.2}}, 4.2},
        ReadingCase{"halchvc", Dial::right, "Low", {{token::kSuction, 2}}, 3.0},
        ReadingCase{"halchvc", Dial::right, "High", {{token::kSuction, 6}}, 5.5},
        ReadingCase{"halchvc", Dial::right, "NaN", {{token::kSuction, kNaN}}, 3.0}),
    case_name);

// Manifold pressure: 26000 / 1040 = 25, and 5200 / 1040 = 5 is raised to 10. Engine speed: 16384 /
// 1638400 × 10000 / 4 = 0.01 × 2500 = 25, and a scale of 4000 gives 0.01 × 1000 = 10. AboveBound
// gives 200 × 25 = 5000, capped at 3000. Infinity times a zero scale is NaN and reads 0.
INSTANTIATE_TEST_SUITE_P(
    ManifoldPressureAndRpm, NeedleReading,
    ::testing::Values(
        // Inches of mercury: value / 1040, 10 to 40.
        ReadingCase{"halmprp", Dial::left, "Mid", {{token::kManifoldPressure, 26000}}, 25},
        ReadingCase{"halmprp", Dial::left, "Low", {{token::kManifoldPressure, 5200}}, 10},
        ReadingCase{"halmprp", Dial::left, "High", {{token::kManifoldPressure, 52000}}, 40},
        ReadingCase{"halmprp", Dial::left, "Infinite", {{token::kManifoldPressure, kInf}}, 40},
        ReadingCase{"halmprp", Dial::left, "NaN", {{token::kManifoldPressure, kNaN}}, 10},
        // Hundreds of RPM: value / 1638400 × scale / 4, 0 to 3000.
        ReadingCase{"halmprp", Dial::right, "RedLine",
                    {{token::kEngineSpeed, 16384}, {token::kEngineSpeedScale, 10000}}, 25},
        ReadingCase{"halmprp", Dial::right, "Stopped",
                    {{token::kEngineSpeed, 0}, {token::kEngineSpeedScale, 10000}}, 0},
        ReadingCase{"halmprp", Dial::right, "OtherScale",
                    {{token::kEngineSpeed, 16384}, {token::kEngineSpeedScale, 4000}}, 10},
        // Beyond the last table row (30) the value goes to the host unchanged.
        ReadingCase{"halmprp", Dial::right, "BeyondTable",
                    {{token::kEngineSpeed, 32768}, {token::kEngineSpeedScale, 10000}}, 50},
        ReadingCase{"halmprp", Dial::right, "AboveBound",
                    {{token::kEngineSpeed, 16384 * 200.0},
                     {token::kEngineSpeedScale, 10000}}, 3000},
        ReadingCase{"halmprp", Dial::right, "Negative",
                    {{token::kEngineSpeed, -16384}, {token::kEngineSpeedScale, 10000}}, 0},
        ReadingCase{"halmprp", Dial::right, "InfiniteTimesZeroScale",
                    {{token::kEngineSpeed, kInf}, {token::kEngineSpeedScale, 0}}, 0},
        ReadingCase{"halmprp", Dial::right, "NaNScale",
                    {{token::kEngineSpeed, 16384}, {token::kEngineSpeedScale, kNaN}}, 0}),
    case_name);

// Oil temperature: 650 − 450 = 200, 400 − 450 = −50 is raised to 0, and 5450 − 450 = 5000 is
// capped at 2700. Oil pressure: 17880 / 298 = 60, 596000 / 298 = 2000 is capped at 1300, and −298
// / 298 = −1 is raised to 0.
INSTANTIATE_TEST_SUITE_P(
    OilTemperatureAndPressure, NeedleReading,
    ::testing::Values(
        // Degrees F: value - 450, 0 to 2700.
        ReadingCase{"halotop", Dial::left, "Mid", {{token::kOilTemperature, 650}}, 200},
        ReadingCase{"halotop", Dial::left, "BelowOffset", {{token::kOilTemperature, 400}}, 0},
        ReadingCase{"halotop", Dial::left, "BeyondTable", {{token::kOilTemperature, 1450}}, 1000},
        ReadingCase{"halotop", Dial::left, "AboveBound", {{token::kOilTemperature, 5450}}, 2700},
        ReadingCase{"halotop", Dial::left, "NaN", {{token::kOilTemperature, kNaN}}, 0},
        // Psi: value / 298, 0 to 1300.
        ReadingCase{"halotop", Dial::right, "Mid", {{token::kOilPressure, 17880}}, 60},
        ReadingCase{"halotop", Dial::right, "BeyondTable", {{token::kOilPressure, 149000}}, 500},
        ReadingCase{"halotop", Dial::right, "AboveBound", {{token::kOilPressure, 596000}}, 1300},
        ReadingCase{"halotop", Dial::right, "Negative", {{token::kOilPressure, -298}}, 0},
        ReadingCase{"halotop", Dial::right, "MinusInfinite", {{token::kOilPressure, -kInf}}, 0}),
    case_name);

// Each fuel needle reads its own side only, whatever the other side holds.
TEST(FuelQuantity, EachSideReadsItsOwnTanks) {
    // The left side holds 30 of 100 while the right holds 80 of 50 + 50. left_fuel also sets both
    // centre tokens to 0, which the right side reads as well, so each side's reading depends only
    // on its own tanks.
    TwinNeedleGauge gauge("halfuel");
    ASSERT_TRUE(gauge.placed()) << gauge.error();
    gauge.set(left_fuel(100, 0, 0, 0, 30, 0));
    gauge.set({{kRightCapacities[0], 50},
               {kRightCapacities[1], 50},
               {token::kRightFuelQuantity, 80}});
    gauge.frame();
    // Left: 100 × 30 / 100 = 30.
    EXPECT_DOUBLE_EQ(gauge.needle(Dial::left).value, 30);
    // Right: 100 × 80 / (50 + 50) = 80, unaffected by the left's lower fill.
    EXPECT_DOUBLE_EQ(gauge.needle(Dial::right).value, 80);
}

// The readings look their further values up afresh in every frame, in a fixed order: the
// right needle first (it comes first in the element tree), each side's three capacities, the
// centre capacity, the side's quantity and the centre quantity; then each lamp the engine
// speed.
TEST(FuelQuantity, LooksUpTheTanksInOrderEveryFrame) {
    // The spy records every host service call, and looked_up_tokens keeps only the tokens of
    // lookups, in call order.
    TwinNeedleGauge gauge("halfuel", TwinNeedleGauge::Spy::attached);
    ASSERT_TRUE(gauge.placed()) << gauge.error();
    const std::vector<uint32_t> one_frame = {
        token::kRightMainTankCapacity, token::kRightAuxTankCapacity,
        token::kRightTipTankCapacity,  token::kCentreTankCapacity,
        token::kRightFuelQuantity,     token::kCentreFuelQuantity,
        token::kLeftMainTankCapacity,  token::kLeftAuxTankCapacity,
        token::kLeftTipTankCapacity,   token::kCentreTankCapacity,
        token::kLeftFuelQuantity,      token::kCentreFuelQuantity,
        token::kEngineSpeed,           token::kEngineSpeed};
    // Two frames are checked, so lookups repeated in the second frame show the values are fetched
    // again each frame rather than kept from the first.
    for (int frame = 0; frame < 2; ++frame) {
        // Discards the calls made while placing the gauge or in the earlier frame, so only this
        // frame's calls are compared.
        gauge.spy()->take_calls();
        gauge.frame();
        EXPECT_EQ(looked_up_tokens(gauge.spy()->take_calls()), one_frame) << "frame " << frame;
    }
}

// The tokens one frame of the member looks up, in call order; an element's own refreshed variables
// do not appear in the list.
struct LookupCase {
    const char* member;
    std::vector<uint32_t> one_frame;
};

std::ostream& operator<<(std::ostream& out, const LookupCase& c) { return out << c.member; }

class ReadingLookups : public ::testing::TestWithParam<LookupCase> {};

// What each gauge looks up besides its elements' own variables, in one frame.
TEST_P(ReadingLookups, AreTheFurtherValuesOfTheReadingsAndLamps) {
    TwinNeedleGauge gauge(GetParam().member, TwinNeedleGauge::Spy::attached);
    ASSERT_TRUE(gauge.placed()) << gauge.error();
    // Clears the placement calls first, so the comparison sees only the single frame.
    gauge.spy()->take_calls();
    gauge.frame();
    EXPECT_EQ(looked_up_tokens(gauge.spy()->take_calls()), GetParam().one_frame);
}

// halttff's extra lookup is the fuel weight for its flow division; halchvc and halotop look up
// only each lamp's engine speed. halmprp looks up the speed scale but no engine speed, because its
// lamps read the RPM needle's variable. halfuel's longer list is checked in
// LooksUpTheTanksInOrderEveryFrame.
INSTANTIATE_TEST_SUITE_P(
    Members, ReadingLookups,
    ::testing::Values(LookupCase{"halttff",
                                 {token::kFuelWeightPerGallon, token::kEngineSpeed,
                                  token::kEngineSpeed}},
                      LookupCase{"halchvc", {token::kEngineSpeed, token::kEngineSpeed}},
                      LookupCase{"halmprp", {token::kEngineSpeedScale}},
                      LookupCase{"halotop", {token::kEngineSpeed, token::kEngineSpeed}}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return info.param.member; });

}  // namespace
}  // namespace twin_needle_test
