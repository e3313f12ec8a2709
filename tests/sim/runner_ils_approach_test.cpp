// An ILS approach flown through the panel, as a pilot flies it: the GPS's flight plan to the
// final leg, a descent to 2500 ft, NAV 1 tuned to the localizer, the course indicator back on
// NAV, APR. The glide slope is armed (its lamp flashes), captured as the pointer centres
// (steady, ALT dark) and flown down to the decision height within a dot.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runner_flight.h"

namespace sim_runner_test {
namespace {

// Buttons: the autopilot head's NAV, APR, knob decrease and capture strip; the GPS/NAV/COM
// unit's CDI, NAV standby whole MHz and fraction (a left click steps down) and NAV swap; the
// quadrant's power lever strip.
std::string approach_script(int samples) {
    std::string script =
        "place ap autoflight autopilot\n"
        "place ann autoflight annunciator\n"
        "place nav navstack navcom1\n"
        "place q powerquad ORIN_520_Quadrant\n"
        "frames 1\n"
        "click ap 100 85\n"       // NAV: the GPS's flight plan...
        "click nav 140 190\n"     // ... with the course indicator on the GPS
        "drag q 20 30 20 39\n";   // power back
    for (int i = 0; i < 10; ++i) script += "click ap 425 85\n";  // a target of -1000 fpm
    script +=
        "set 0x6d 2500\n"         // the altitude selected
        "click ap 343 85\n"       // capture: descend to it
        // 35 minutes on, past CANYN, on the final leg along the localizer's course.
        "frames 37800\n"
        "token 0x347\n"
        "token 0x343\n";
    for (int i = 0; i < 5; ++i) script += "click nav 135 120\n";  // 115 -> 110 MHz
    for (int i = 0; i < 8; ++i) script += "click nav 170 120\n";  // .70 -> .30
    script +=
        "click nav 95 95\n"       // NAV 1 on 110.30
        "click nav 140 190\n"     // the course indicator on NAV
        "click ap 170 85\n";      // APR
    // Every half second: altitude, glideslope and localizer deviation, and the lamps: the
    // annunciator's ALT and GS, the autopilot head's GS.
    for (int i = 0; i < samples; ++i)
        script += "frames 9\ntoken 0x4a\ntoken 0x29\ntoken 0x28\nshow ann 5\nshow ann 6\nshow ap 7\n";
    return script;
}

struct Sample {
    double altitude_ft;
    double glideslope_units;
    double localizer_units;
    bool alt_lit;
    bool gs_lit;
    bool head_gs_lit;
};

constexpr double kDecisionHeightFt = 700.0;  // 200 ft above the runway at 500 ft
// The glideslope scale's five dots spread over its 160 pixel picture, 32 pixels apart, and its
// pointer moves 0.6 pixel a unit: a dot is some 53 units.
constexpr double kDotUnits = 32.0 / 0.6;

TEST(IlsApproachThroughThePanel, ArmsCapturesAndFliesTheGlideSlopeToTheDecisionHeight) {
    constexpr int kSamples = 1400;  // twelve minutes
    const std::vector<std::string> lines = run_with_aircraft(approach_script(kSamples));
    const std::vector<std::string> tokens = lines_of_type(lines, "token");
    const std::vector<std::string> elements = lines_of_type(lines, "element");
    ASSERT_EQ(tokens.size(), 2u + 3u * kSamples);
    ASSERT_EQ(elements.size(), 3u * kSamples);

    // On the final leg when the pilot turns to the ILS, well before the glide path.
    EXPECT_NE(tokens[0].find("\"KSIM\""), std::string::npos) << tokens[0];
    const double to_go_nm = field(tokens[1], "value") * 0.00054;
    EXPECT_GT(to_go_nm, 10.0);
    EXPECT_LT(to_go_nm, 20.0);

    std::vector<Sample> samples;
    for (int i = 0; i < kSamples; ++i)
        samples.push_back({.altitude_ft = field(tokens[2 + 3 * i], "value"),
                           .glideslope_units = field(tokens[3 + 3 * i], "value"),
                           .localizer_units = field(tokens[4 + 3 * i], "value"),
                           .alt_lit = field(elements[3 * i], "case") == 0,
                           .gs_lit = field(elements[3 * i + 1], "case") == 0,
                           .head_gs_lit = field(elements[3 * i + 2], "case") == 0});

    // Armed: GS flashes, the autopilot still holds 2500 ft with ALT lit.
    size_t captured = 0;
    int armed_dark = 0, armed_lit = 0;
    while (captured < samples.size() && samples[captured].alt_lit) {
        const Sample& s = samples[captured++];
        (s.gs_lit ? armed_lit : armed_dark) += 1;
        EXPECT_EQ(s.head_gs_lit, s.gs_lit);
        EXPECT_NEAR(s.altitude_ft, 2500.0, 2.0);
    }
    EXPECT_GT(armed_lit, 10);
    EXPECT_GT(armed_dark, 10);
    ASSERT_LT(captured, samples.size()) << "never captured";
    EXPECT_LT(std::abs(samples[captured].glideslope_units), 3.0) << "captured as the pointer centres";

    // Captured: GS steady on both, ALT dark, down the path within a dot to the decision height.
    size_t at = captured;
    for (; at < samples.size() && samples[at].altitude_ft > kDecisionHeightFt; ++at) {
        SCOPED_TRACE(at);
        const Sample& s = samples[at];
        ASSERT_TRUE(s.gs_lit && s.head_gs_lit && !s.alt_lit);
        ASSERT_LT(std::abs(s.glideslope_units), kDotUnits);
        ASSERT_LT(std::abs(s.localizer_units), 10.0);
    }
    ASSERT_LT(at, samples.size()) << "never reached the decision height";
    EXPECT_GT(at - captured, 120u) << "a descent of minutes, not a drop";
    EXPECT_LT(std::abs(samples[at].glideslope_units), kDotUnits) << "at the decision height";
    EXPECT_GT(samples[at].altitude_ft, kDecisionHeightFt - 20.0);
}

}  // namespace
}  // namespace sim_runner_test
