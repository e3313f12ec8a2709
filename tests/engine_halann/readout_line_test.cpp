// Every line of the readout through the host: the simulator's values in, the line's text
// out, in its format, held within its bounds and cut to eight characters by the host.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "readout_gauge.h"

namespace halann_test {
namespace {

// Each line is fed NaN and both infinities: the table expects NaN to land on the lower bound of a
// line, which is 0 for MAP, TIT, fuel flow, oil pressure and suction and -9999 for oil
// temperature, CHT and RPM.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One frame's case: the simulator values to set and the full text the line is expected to write.
struct LineCase {
    Line line;
    // Set in order before the frame and left in the store for later cases, so every RPM and fuel
    // flow case sets both of its sources to keep an earlier case from leaking in.
    std::vector<std::pair<uint32_t, double>> tokens;
    // The whole text the line writes; the host shows its first eight characters.
    std::string written;
};

// Builds the trace label, such as the line's name followed by each token in hex and its value.
std::string describe(const LineCase& c) {
    std::string what = std::string(line_name(c.line)) + " with";
    for (const auto& [token, value] : c.tokens) {
        char part[64];
        // %g keeps labels short, printing 1e300 as 1e+300 and NaN as nan.
        std::snprintf(part, sizeof part, " 0x%x = %g", token, value);
        what += part;
    }
    return what;
}

// Worked numbers: MAP 31200 / 1040 = 30.0; TIT 1920 / 1.28 = 1500; oil temperature 640 - 450 =
// 190; CHT 200 × 9 / 5 + 32 = 392; RPM 16384 / 16384 × 10000 / 4 = 2500; fuel flow 90 / 6 = 15,
// while weight 0 gives 9999; oil pressure 17880 / 298 = 60. Nine-character texts such as "-8450 F
// " check that the host cuts to eight characters while the line's buffer keeps all nine.
const LineCase kLineCases[] = {
    // Manifold pressure, one decimal, rounded; 0 … 99 inHg.
    {Line::map, {{token::kManifoldPressure, 31200}}, "30.0 MAP"},
    {Line::map, {{token::kManifoldPressure, 0}}, " 0.0 MAP"},
    {Line::map, {{token::kManifoldPressure, 10358.4}}, "10.0 MAP"},  // 9.96 rounds up
    {Line::map, {{token::kManifoldPressure, 10347}}, " 9.9 MAP"},    // 9.949 does not
    {Line::map, {{token::kManifoldPressure, 200000}}, "99.0 MAP"},
    {Line::map, {{token::kManifoldPressure, 103022.4}}, "99.0 MAP"},  // 99.06 held at 99
    {Line::map, {{token::kManifoldPressure, -31200}}, " 0.0 MAP"},
    {Line::map, {{token::kManifoldPressure, 1e300}}, "99.0 MAP"},
    {Line::map, {{token::kManifoldPressure, kNaN}}, " 0.0 MAP"},
    {Line::map, {{token::kManifoldPressure, kInf}}, "99.0 MAP"},
    {Line::map, {{token::kManifoldPressure, -kInf}}, " 0.0 MAP"},

    // Turbine inlet temperature, whole °F truncated; 0 … 9999.
    {Line::tit, {{token::kTurbineInletTemperature, 1920}}, "1500 F  "},
    {Line::tit, {{token::kTurbineInletTemperature, 1919}}, "1499 F  "},  // 1499.2
    {Line::tit, {{token::kTurbineInletTemperature, 0}}, "   0 F  "},
    {Line::tit, {{token::kTurbineInletTemperature, -1280}}, "   0 F  "},
    {Line::tit, {{token::kTurbineInletTemperature, 12800}}, "9999 F  "},  // 10000 held at 9999
    {Line::tit, {{token::kTurbineInletTemperature, 1e300}}, "9999 F  "},
    {Line::tit, {{token::kTurbineInletTemperature, kNaN}}, "   0 F  "},
    {Line::tit, {{token::kTurbineInletTemperature, kInf}}, "9999 F  "},
    {Line::tit, {{token::kTurbineInletTemperature, -kInf}}, "   0 F  "},

    // Oil temperature: the simulator's value less 450; -9999 … 9999, so its lowest text
    // has nine characters.
    {Line::oil_temperature, {{token::kOilTemperature, 640}}, " 190 F  "},
    {Line::oil_temperature, {{token::kOilTemperature, 0}}, "-450 F  "},
    {Line::oil_temperature, {{token::kOilTemperature, 449.5}}, "   0 F  "},  // -0.5 toward zero
    {Line::oil_temperature, {{token::kOilTemperature, 450.9}}, "   0 F  "},
    {Line::oil_temperature, {{token::kOilTemperature, -8000}}, "-8450 F  "},
    {Line::oil_temperature, {{token::kOilTemperature, 1e9}}, "9999 F  "},
    {Line::oil_temperature, {{token::kOilTemperature, -1e9}}, "-9999 F  "},
    {Line::oil_temperature, {{token::kOilTemperature, kNaN}}, "-9999 F  "},
    {Line::oil_temperature, {{token::kOilTemperature, kInf}}, "9999 F  "},
    {Line::oil_temperature, {{token::kOilTemperature, -kInf}}, "-9999 F  "},

    // Cylinder head temperature: °C to °F; -9999 … 9999.
    {Line::cht, {{token::kCylinderHeadTemperature, 200}}, " 392 F  "},
    {Line::cht, {{token::kCylinderHeadTemperature, 0}}, "  32 F  "},
    {Line::cht, {{token::kCylinderHeadTemperature, -40}}, " -40 F  "},
    {Line::cht, {{token::kCylinderHeadTemperature, 100.5}}, " 212 F  "},  // 212.9
    {Line::cht, {{token::kCylinderHeadTemperature, -50}}, " -58 F  "},
    {Line::cht, {{token::kCylinderHeadTemperature, -17.9}}, "   0 F  "},  // -0.22 toward zero
    {Line::cht, {{token::kCylinderHeadTemperature, 1e6}}, "9999 F  "},
    {Line::cht, {{token::kCylinderHeadTemperature, -1e6}}, "-9999 F  "},
    {Line::cht, {{token::kCylinderHeadTemperature, kNaN}}, "-9999 F  "},
    {Line::cht, {{token::kCylinderHeadTemperature, kInf}}, "9999 F  "},
    {Line::cht, {{token::kCylinderHeadTemperature, -kInf}}, "-9999 F  "},

    // Engine speed: factor × scale / 4 from its two sources; -9999 … 9999.
    {Line::rpm, {{token::kEngineSpeed, 16384}, {token::kEngineSpeedScale, 10000}}, "2500 RPM"},
    {Line::rpm, {{token::kEngineSpeed, 16384}, {token::kEngineSpeedScale, 9999.96}}, "2499 RPM"},
    {Line::rpm, {{token::kEngineSpeed, 8192}, {token::kEngineSpeedScale, 10000}}, "1250 RPM"},
    {Line::rpm, {{token::kEngineSpeed, 16384}, {token::kEngineSpeedScale, 2000}}, " 500 RPM"},
    {Line::rpm, {{token::kEngineSpeed, 0}, {token::kEngineSpeedScale, 10000}}, "   0 RPM"},
    {Line::rpm, {{token::kEngineSpeed, 16384}, {token::kEngineSpeedScale, 0}}, "   0 RPM"},
    {Line::rpm, {{token::kEngineSpeed, -16384}, {token::kEngineSpeedScale, 10000}}, "-2500 RPM"},
    {Line::rpm, {{token::kEngineSpeed, 1e12}, {token::kEngineSpeedScale, 10000}}, "9999 RPM"},
    {Line::rpm, {{token::kEngineSpeed, -1e12}, {token::kEngineSpeedScale, 10000}}, "-9999 RPM"},
    {Line::rpm, {{token::kEngineSpeed, kNaN}, {token::kEngineSpeedScale, 10000}}, "-9999 RPM"},
    {Line::rpm, {{token::kEngineSpeed, 16384}, {token::kEngineSpeedScale, kNaN}}, "-9999 RPM"},
    {Line::rpm, {{token::kEngineSpeed, kInf}, {token::kEngineSpeedScale, 10000}}, "9999 RPM"},
    {Line::rpm, {{token::kEngineSpeed, kInf}, {token::kEngineSpeedScale, 0}},
     "-9999 RPM"},  // not a number

    // Fuel flow: flow / weight per gallon from its two sources; 0 … 9999.
    {Line::fuel_flow, {{token::kFuelFlow, 90}, {token::kFuelWeightPerGallon, 6}}, "  15 GPH"},
    {Line::fuel_flow, {{token::kFuelFlow, 89.9}, {token::kFuelWeightPerGallon, 6}}, "  14 GPH"},
    {Line::fuel_flow, {{token::kFuelFlow, 90}, {token::kFuelWeightPerGallon, 0}}, "9999 GPH"},
    {Line::fuel_flow, {{token::kFuelFlow, 0}, {token::kFuelWeightPerGallon, 0}}, "   0 GPH"},
    {Line::fuel_flow, {{token::kFuelFlow, -90}, {token::kFuelWeightPerGallon, 0}}, "   0 GPH"},
    {Line::fuel_flow, {{token::kFuelFlow, -90}, {token::kFuelWeightPerGallon, 6}}, "   0 GPH"},
    {Line::fuel_flow, {{token::kFuelFlow, 1e9}, {token::kFuelWeightPerGallon, 1}}, "9999 GPH"},
    {Line::fuel_flow, {{token::kFuelFlow, kNaN}, {token::kFuelWeightPerGallon, 6}}, "   0 GPH"},
    {Line::fuel_flow, {{token::kFuelFlow, kInf}, {token::kFuelWeightPerGallon, 6}}, "9999 GPH"},
    {Line::fuel_flow, {{token::kFuelFlow, 90}, {token::kFuelWeightPerGallon, kInf}}, "   0 GPH"},

    // Oil pressure, whole psi; 0 … 9999.
    {Line::oil_pressure, {{token::kOilPressure, 17880}}, "  60 PSI"},
    {Line::oil_pressure, {{token::kOilPressure, 17879}}, "  59 PSI"},  // 59.997
    {Line::oil_pressure, {{token::kOilPressure, 0}}, "   0 PSI"},
    {Line::oil_pressure, {{token::kOilPressure, -298}}, "   0 PSI"},
    {Line::oil_pressure, {{token::kOilPressure, 1e10}}, "9999 PSI"},
    {Line::oil_pressure, {{token::kOilPressure, kNaN}}, "   0 PSI"},
    {Line::oil_pressure, {{token::kOilPressure, kInf}}, "9999 PSI"},
    {Line::oil_pressure, {{token::kOilPressure, -kInf}}, "   0 PSI"},

    // Suction in inHg as the simulator gives it, one decimal; 0 … 99.
    {Line::suction, {{token::kSuction, 4.97}}, " 5.0inHg"},
    {Line::suction, {{token::kSuction, 4.94}}, " 4.9inHg"},
    {Line::suction, {{token::kSuction, -1}}, " 0.0inHg"},
    {Line::suction, {{token::kSuction, 150}}, "99.0inHg"},
    {Line::suction, {{token::kSuction, 99.06}}, "99.0inHg"},
    {Line::suction, {{token::kSuction, kNaN}}, " 0.0inHg"},
    {Line::suction, {{token::kSuction, kInf}}, "99.0inHg"},
    {Line::suction, {{token::kSuction, -kInf}}, " 0.0inHg"},
};

using ReadoutLines = ReadoutPanel;

// All cases share one panel and run one frame each, checking both what the host shows and the
// whole string the gauge wrote.
TEST_F(ReadoutLines, EachLineWritesItsValueInItsFormatAndShowsEightCharacters) {
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(describe(c));
        // Values set here persist into every later case.
        for (const auto& [token, value] : c.tokens) set(token, value);
        frame();
        // Every expected text is at least eight characters, so the cut yields exactly eight.
        EXPECT_EQ(text(c.line), c.written.substr(0, 8));
        const char* buffer = record(c.line).buffer;
        // Asserted rather than expected, since building a std::string from a null pointer is
        // undefined.
        ASSERT_NE(buffer, nullptr);
        EXPECT_EQ(std::string(buffer), c.written);
    }
}

// Changing one line's simulator value changes that line's text and no other.
TEST_F(ReadoutLines, EachLineFollowsOnlyItsOwnValues) {
    // RPM and fuel flow appear twice, once for each of their two sources, so both sources are
    // shown to move only their own line.
    const std::pair<Line, uint32_t> own_value[] = {
        {Line::map, token::kManifoldPressure},  {Line::tit, token::kTurbineInletTemperature},
        {Line::oil_temperature, token::kOilTemperature}, {Line::cht,
         token::kCylinderHeadTemperature},
        {Line::rpm, token::kEngineSpeed},       {Line::rpm, token::kEngineSpeedScale},
        {Line::fuel_flow, token::kFuelFlow},    {Line::fuel_flow, token::kFuelWeightPerGallon},
        {Line::oil_pressure, token::kOilPressure}, {Line::suction, token::kSuction},
    };
    // A running engine, so that every value shows.
    set(token::kManifoldPressure, 25000);
    set(token::kTurbineInletTemperature, 1800);
    set(token::kOilTemperature, 630);
    set(token::kCylinderHeadTemperature, 180);
    set(token::kEngineSpeed, 16384);
    set(token::kEngineSpeedScale, 9000);
    set(token::kFuelFlow, 80);
    set(token::kFuelWeightPerGallon, 6);
    set(token::kOilPressure, 16000);
    set(token::kSuction, 4.5);
    // Baseline frame, so the first iteration's `before` already shows the running engine.
    frame();
    for (const auto& [line, token] : own_value) {
        SCOPED_TRACE(std::string(line_name(line)) + ", token " + std::to_string(token));
        // Re-read on every pass because earlier halvings stay in the store: halving the engine
        // speed takes RPM from 2250 to 1125, and halving the scale afterwards takes it to 562.
        const std::vector<std::string> before = texts();
        set(token, number(token) * 0.5);
        // The halved value takes effect only after this frame.
        frame();
        const std::vector<std::string> after = texts();
        for (Line other : kAllLines) {
            // The index matches texts()'s order because kAllLines follows the enum's declaration
            // order.
            const size_t i = static_cast<size_t>(other);
            // Halving every listed value changes its own line's text, e.g. oil temperature 630 to
            // 315 turns 180 F into -135 F, and only that line may differ.
            if (other == line)
                EXPECT_NE(after[i], before[i]) << line_name(other);
            else
                EXPECT_EQ(after[i], before[i]) << line_name(other);
        }
    }
}

// The simulator's tick count is every line's third source, and no line reads it.
TEST_F(ReadoutLines, TheTickCountChangesNoLine) {
    set(token::kEngineSpeed, 16384);
    set(token::kEngineSpeedScale, 10000);
    set(token::kFuelFlow, 90);
    set(token::kFuelWeightPerGallon, 6);
    set(token::kTickCount, 3);
    // The tick count is already 3 in this baseline, so each later value is a change from it.
    frame();
    const std::vector<std::string> before = texts();
    // Confirms the baseline shows real values: 16384 / 16384 × 10000 / 4 = 2500.
    EXPECT_EQ(before[static_cast<size_t>(Line::rpm)], "2500 RPM");
    // Includes 0 and NaN as well as ordinary counts; none of them may alter any line.
    for (double tick : {0.0, 1.0, 4096.0, kNaN}) {
        set(token::kTickCount, tick);
        frame();
        // The whole vector is compared, so a change on any of the eight lines fails the check.
        EXPECT_EQ(texts(), before) << "tick count " << tick;
    }
}

}  // namespace
}  // namespace halann_test
