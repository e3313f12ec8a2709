// The digital engine readout as the host draws it, compared with reviewed goldens: its eight
// lines in cruise, and with the longest texts its lines can get (negative temperatures and
// engine speed, a fuel flow held at its limit). Each case sets the simulator's tokens, runs a
// frame and draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine_halann/readout_gauge.h"
#include "gauge_drawing.h"
#include "golden_case.h"
#include "picture_compare.h"

namespace golden {
namespace {

using gauge_test::GaugeBench;
using gauge_test::GaugeDrawing;
using gauge_test::kNoInstance;
using halann_test::kReadout;
namespace token = panel_abi::token;

const std::vector<TokenValue> kCruise = {
    {token::kManifoldPressure, 31200},       {token::kTurbineInletTemperature, 1920},
    {token::kOilTemperature, 640},           {token::kCylinderHeadTemperature, 200},
    {token::kEngineSpeed, 16384},            {token::kEngineSpeedScale, 10000},
    {token::kFuelFlow, 90},                  {token::kFuelWeightPerGallon, 6},
    {token::kOilPressure, 17880},            {token::kSuction, 4.97},
};

// Cruise with these tokens changed.
std::vector<TokenValue> cruise_with(const std::vector<TokenValue>& changes) {
    std::vector<TokenValue> tokens = kCruise;
    for (const TokenValue& change : changes)
        for (TokenValue& token : tokens)
            if (token.token == change.token) token.value = change.value;
    return tokens;
}

struct HalannCase {
    const char* name;   // also the golden's name
    const char* shows;  // what the reviewed picture shows
    std::vector<TokenValue> tokens;
};


const HalannCase kCases[] = {
    {"halann_cruise",
     "30.0 MAP, 1500 F TIT, 190 F oil, 392 F CHT, 2500 RPM, 15 GPH, 60 PSI, 5.0 inHg",
     kCruise},
    {"halann_extremes",
     "oil temperature -9999 F, engine speed -2500 RPM, fuel flow 9999 GPH (no fuel weight), "
     "suction 0.0 inHg, the other lines as in cruise; every text inside its line",
     cruise_with({{token::kOilTemperature, -1e9},
                  {token::kEngineSpeed, -16384},
                  {token::kFuelWeightPerGallon, 0},
                  {token::kSuction, -3}})},
};

Picture draw_case(const HalannCase& halann_case) {
    GaugeBench gauge;
    EXPECT_NE(gauge.place(kReadout), kNoInstance) << gauge.error();
    if (gauge.gauge() == kNoInstance) return nullptr;
    for (const TokenValue& set : halann_case.tokens) gauge.set(set.token, set.value);
    gauge.frame();
    return GaugeDrawing(gauge).draw(gauge.gauge());
}

INSTANTIATE_TEST_SUITE_P(Halann, GoldenPicture, ::testing::ValuesIn(golden_cases(kCases, draw_case)),
                         case_name);

// The two states must not pass for each other under the tolerance.
TEST(HalannGoldenCases, CruiseAndExtremesLookDifferent) {
    const Picture cruise = draw_case(kCases[0]);
    const Picture extremes = draw_case(kCases[1]);
    ASSERT_TRUE(cruise && extremes);
    const Comparison comparison = compare_pictures(cruise.get(), extremes.get());
    EXPECT_FALSE(comparison.matches()) << describe(comparison);
}

}  // namespace
}  // namespace golden
