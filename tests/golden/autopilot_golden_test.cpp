// The autopilot head as the host draws it, compared with reviewed goldens: which legends are
// lit in its window and what the vertical-speed readout says, and the window under an
// electrical failure. Each case sets the simulator's tokens, runs a frame, presses the
// buttons it names (the panel's own vertical modes), runs another frame and draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "autoflight/autopilot_gauge.h"
#include "gauge_drawing.h"
#include "golden_case.h"
#include "picture_compare.h"

namespace golden {
namespace {

using autoflight_test::kAutopilot;
using gauge_test::GaugeBench;
using gauge_test::GaugeDrawing;
using gauge_test::kNoInstance;
namespace token = panel_abi::token;

struct AutopilotCase {
    const char* name;      // also the golden's name
    const char* shows;     // what the reviewed picture shows
    std::vector<TokenValue> tokens;
    double vertical_speed_fpm;  // far enough from a readout step that rounding cannot matter
    std::vector<const char*> presses;  // the panel's own vertical-mode buttons
    double master_after_presses;
    uint32_t failure = 0;
};


const AutopilotCase kCases[] = {
    {"autopilot_heading", "master on, HDG lit alone, readout +0",
     {{token::kHeadingMode, 1.0}}, 0.0, {}, 1.0},
    {"autopilot_altitude_nav_gpss", "master on, NAV, GPSS and ALT lit, readout -9",
     {{token::kNavMode, 1.0}, {token::kCourseSourceGps, 1.0}, {token::kAltitude, 8500.0}},
     -905.0, {"ALT"}, 1.0},
    {"autopilot_vertical_speed_approach", "master on, APR, GS and VS lit, readout +15",
     {{token::kApproachMode, 1.0}, {token::kGlideslopeMode, 1.0}}, 1520.0, {"VS"}, 1.0},
    {"autopilot_master_off",
     "master off after ALT was engaged, with HDG still reported: RDY lit alone, readout +3",
     {{token::kHeadingMode, 1.0}, {token::kAltitude, 8500.0}}, 320.0, {"ALT"}, 0.0},
    {"autopilot_failed",
     "failure 0x14 with HDG and ALT engaged: the window empty (no legend, no readout box), the "
     "face and buttons as ever",
     {{token::kHeadingMode, 1.0}, {token::kAltitude, 8500.0}}, -905.0, {"ALT"}, 1.0,
     panel_abi::failure::kElectrical},
};

// The autopilot after the case's tokens, presses and frames.
Picture draw_case(const AutopilotCase& autopilot_case) {
    GaugeBench gauge;
    EXPECT_NE(gauge.place(kAutopilot), kNoInstance) << gauge.error();
    if (gauge.gauge() == kNoInstance) return nullptr;
    gauge.set(token::kAutopilotMaster, 1.0);
    for (const TokenValue& set : autopilot_case.tokens) gauge.set(set.token, set.value);
    gauge.set(token::kVerticalSpeed,
              autopilot_case.vertical_speed_fpm * panel_abi::units::kVerticalSpeedUnitsPerFpm);
    gauge.frame();
    for (const char* button : autopilot_case.presses) gauge.click(button);
    gauge.set(token::kAutopilotMaster, autopilot_case.master_after_presses);
    if (autopilot_case.failure != 0) gauge.fail(autopilot_case.failure);
    gauge.frame();
    return GaugeDrawing(gauge).draw(gauge.gauge());
}

INSTANTIATE_TEST_SUITE_P(Autoflight, GoldenPicture, ::testing::ValuesIn(golden_cases(kCases, draw_case)),
                         case_name);

// Two states that the tolerance could not tell apart would let a wrong legend or readout pass.
TEST(AutopilotGoldenCases, EachStateLooksDifferentFromTheOthers) {
    std::vector<Picture> drawn;
    for (const AutopilotCase& autopilot_case : kCases) {
        drawn.push_back(draw_case(autopilot_case));
        ASSERT_TRUE(drawn.back()) << autopilot_case.name;
    }
    for (size_t a = 0; a < drawn.size(); ++a) {
        for (size_t b = a + 1; b < drawn.size(); ++b) {
            const Comparison comparison = compare_pictures(drawn[a].get(), drawn[b].get());
            EXPECT_FALSE(comparison.matches())
                << kCases[a].name << " passes for " << kCases[b].name << ": "
                << describe(comparison);
        }
    }
}

}  // namespace
}  // namespace golden
