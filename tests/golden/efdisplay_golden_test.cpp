// The EFIS displays as the host draws them, compared with reviewed goldens: the situation
// display with each navigation source and both bearing pointers, the attitude display banked
// and pitched under the command bars with the radio altitude and a marker, the display control
// panel, and the situation display's card blanked by failure 5 beside the bezel display whose
// card stays. The selections are made as on the panel: with the buttons of the display
// control panel placed beside the display.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "efdisplay_qd42eadi/eadi_gauge.h"
#include "efdisplay_qp48/qp48_gauge.h"
#include "efdisplay_situation/situation_gauge.h"
#include "gauge_drawing.h"
#include "golden_case.h"
#include "picture_compare.h"

namespace golden {
namespace {

using efdisplay_eadi_test::kEadi;
using efdisplay_qp48_test::kQp48;
using efdisplay_test::kCdu;
using efdisplay_test::kEhsi;
using gauge_test::Gauge;
using gauge_test::GaugeBench;
using gauge_test::GaugeDrawing;
using gauge_test::InstanceId;
using gauge_test::kNoInstance;
namespace token = panel_abi::token;

constexpr double kGlideslopeAndLocalizer =
    efdisplay_test::kGlideslopeBit | efdisplay_test::kLocalizerBit;

// The gauges of one case on one bench: what is drawn, and the control panel that selects.
struct Displays {
    GaugeBench bench;
    std::vector<InstanceId> drawn;
    InstanceId control_panel = kNoInstance;
};

// What the case does to its displays: the clicks on the control panel that select sources
// (from VOR 1 and both bearing pointers off, as the module starts), then the tokens.
struct Selections {
    int nav_clicks = 0;
    int bearing1_clicks = 0;
    int bearing2_clicks = 0;
    bool time_to_go = false;
};

struct EfdisplayCase {
    const char* name;   // also the golden's name
    const char* shows;  // what the reviewed picture shows
    std::vector<Gauge> gauges;  // drawn left to right
    std::vector<TokenValue> tokens;
    Selections selections;
    uint32_t failure = 0;
    bool bearing_pointers_shown = false;  // on the situation display, the first gauge
};


// A situation display in cruise: heading 060, heading bug on 090, wind from 300 at 15 kt.
std::vector<TokenValue> cruise(std::vector<TokenValue> more) {
    std::vector<TokenValue> tokens{{token::kHeading, 60.0},
                                   {token::kSelectedHeading, 90.0},
                                   {token::kWindDirection, 300.0},
                                   {token::kWindSpeed, 15.0},
                                   {token::kVor1Course, 85.0},
                                   {token::kVor2Course, 200.0},
                                   {token::kVor1RelativeBearing, 340.0},
                                   {token::kVor2RelativeBearing, -70.0},
                                   {token::kAdfRelativeBearing, 300.0},
                                   {token::kGpsBearingDegrees, 120.0}};
    tokens.insert(tokens.end(), more.begin(), more.end());
    return tokens;
}

const EfdisplayCase kCases[] = {
    {"ehsi_vor1_localizer", "heading 060 with the bug on 090, VOR 1 on a localizer with "
     "glideslope: LOC 1 annunciated, CRS 085, the course pointer 25 degrees right of the "
     "lubber line, the deviation bar in its gap one dot right of it for a course to the right, "
     "the glideslope pointer below centre, 12.3 NM, 0 KT, bearing pointer 1 (single) on VOR 2 at 70 degrees left with "
     "0.0 NM, pointer 2 (double) on the ADF at 60 degrees left with no distance",
     {kEhsi},
     cruise({{token::kVor1Flags, kGlideslopeAndLocalizer},
             {token::kVor1CourseDeviation, 60.0},
             {token::kVor1GlideslopeDeviation, 60.0},
             {token::kDme1Distance, 12.34}}),
     {.nav_clicks = 0, .bearing1_clicks = 2, .bearing2_clicks = 4}, 0, true},
    {"ehsi_vor2", "VOR 2: VOR 2 annunciated, CRS 200, the course pointer 140 degrees right, "
     "the deviation bar in its gap 20 pixels to the pointer's right, no glideslope scale, "
     "45.7 NM, bearing pointer 1 on VOR 1 at 20 degrees left, pointer 2 on the GPS at 60 "
     "degrees right",
     {kEhsi},
     cruise({{token::kVor2Flags, 0.0},
             {token::kVor2CourseDeviation, 50.0},
             {token::kDme2Distance, 45.67}}),
     {.nav_clicks = 1, .bearing1_clicks = 1, .bearing2_clicks = 3}, 0, true},
    {"ehsi_gps_time_to_go", "GPS: GPS annunciated, CRS 085, the deviation bar in the "
     "pointer's gap 16 pixels to its right for 1.6 NM left of the leg, 2.4 NM, time to go 01:30 "
     "in place of the ground speed, bearing pointer 1 on the GPS at 60 degrees right with "
     "2.4 NM, pointer 2 on VOR 2 at 70 degrees left",
     {kEhsi},
     cruise({{token::kGpsDistance, 4500.0},
             {token::kGpsGroundSpeed, 50.0},
             {token::kGpsCrossTrack, 3000.0}}),
     {.nav_clicks = 2, .bearing1_clicks = 3, .bearing2_clicks = 2, .time_to_go = true}, 0,
     true},
    {"ehsi_adf", "ADF: ADF annunciated, CRS 085, the deviation bar centred in the course "
     "pointer's gap, no navigation distance, 0 KT, bearing pointer 1 on the ADF at 60 degrees "
     "left with no distance, pointer 2 on VOR 1 at 20 degrees left",
     {kEhsi},
     cruise({}),
     {.nav_clicks = 3, .bearing1_clicks = 4, .bearing2_clicks = 1}, 0, true},
    {"eadi_director_banked", "the sphere seen through the circle of its window, moved 20 "
     "pixels down for a pitch of 5 degrees nose up and turned 20 degrees clockwise for bank 20, the window's corners, "
     "aircraft symbol and sky pointer fixed, the bank scale turned 20 degrees clockwise, the "
     "green command bars over the sphere 5 pixels high for a nose 6 degrees below the command "
     "and turned 10 "
     "degrees counterclockwise for a 10 degree bank error, RA 328, the middle marker M lit",
     {kEadi},
     {{token::kSpherePitch, -5.0},
      {token::kPitchAttitude, 5.0},
      {token::kBankAttitude, 20.0},
      {token::kBankScale, 20.0},
      {token::kFlightDirectorOn, 1.0},
      {token::kFlightDirectorPitch, 11.0},
      {token::kFlightDirectorBank, 30.0},
      {token::kRadioAltitude, 100.0},
      {token::kMarkerBeacon, 2.0}},
     {}},
    {"qp48_panel", "the display control panel: HSI, ARC, NAV, RING up and down, 1-2, the "
     "single and double arrow buttons, the DIR and SYNC knobs and the TST/REF and BRT knobs",
     {kQp48}, {}, {}},
    {"ehsi_card_failed_beside_cdu", "failure 5 in cruise on VOR 1: the situation display "
     "(left) with its compass card blank and its pointers, readouts and annunciator lit, the "
     "bezel display (right) with its card as ever",
     {kEhsi, kCdu},
     cruise({{token::kDme1Distance, 12.34}}), {}, panel_abi::failure::kCompass},
};

void click_times(Displays& displays, const char* spot, int times) {
    for (int press = 0; press < times; ++press) {
        displays.bench.click(displays.control_panel, spot);
        displays.bench.frame();
    }
}

// Places the case's gauges and the control panel, makes its selections, sets its tokens and
// runs the frames; false (with a failure reported) when a gauge cannot be placed.
bool prepare(const EfdisplayCase& c, Displays& displays) {
    GaugeBench& bench = displays.bench;
    for (const Gauge& gauge : c.gauges) {
        displays.drawn.push_back(bench.place(gauge));
        EXPECT_NE(displays.drawn.back(), kNoInstance) << gauge.name << ": " << bench.error();
        if (displays.drawn.back() == kNoInstance) return false;
    }
    displays.control_panel = bench.place(kQp48);
    EXPECT_NE(displays.control_panel, kNoInstance) << bench.error();
    if (displays.control_panel == kNoInstance) return false;
    for (const TokenValue& set : c.tokens) bench.set(set.token, set.value);
    bench.frame();
    // Navigation source: VOR 1, VOR 2, GPS, ADF; each bearing pointer: off, VOR 1, VOR 2,
    // GPS, ADF; TST/REF: ground speed or time to go.
    click_times(displays, "NAV", c.selections.nav_clicks);
    click_times(displays, "single arrow", c.selections.bearing1_clicks);
    click_times(displays, "double arrow", c.selections.bearing2_clicks);
    click_times(displays, "TST/REF knob", c.selections.time_to_go ? 1 : 0);
    if (c.failure != 0) bench.fail(c.failure);
    bench.frame();
    return true;
}

Picture draw_case(const EfdisplayCase& c) {
    Displays displays;
    if (!prepare(c, displays)) return nullptr;
    GaugeDrawing drawing(displays.bench);
    if (displays.drawn.size() == 1) return drawing.draw(displays.drawn.front());
    return drawing.draw_side_by_side({displays.drawn[0], displays.drawn[1]});
}

INSTANTIATE_TEST_SUITE_P(Efdisplay, GoldenPicture, ::testing::ValuesIn(golden_cases(kCases, draw_case)),
                         case_name);

// The goldens of the situation display show both bearing pointers: the clicks on the control
// panel must have switched them on, or a picture without them could have been reviewed.
TEST(EfdisplayGoldenCases, TheSelectedBearingPointersAreDrawn) {
    for (const EfdisplayCase& c : kCases) {
        if (!c.bearing_pointers_shown) continue;
        Displays displays;
        ASSERT_TRUE(prepare(c, displays)) << c.name;
        int pointers = 0;
        for (const gauge_test::ElementState& state :
             displays.bench.elements(displays.drawn.front())) {
            if (state.depth != efdisplay_test::kBearing1Pointer &&
                state.depth != efdisplay_test::kBearing2Pointer)
                continue;
            ++pointers;
            EXPECT_TRUE(state.drawn) << c.name << ": pointer at depth " << state.depth;
        }
        EXPECT_EQ(pointers, 2) << c.name;
    }
}

std::vector<std::string> gauge_names(const EfdisplayCase& c) {
    std::vector<std::string> names;
    for (const Gauge& gauge : c.gauges) names.push_back(gauge.name);
    return names;
}

bool same_gauges(const EfdisplayCase& a, const EfdisplayCase& b) {
    return gauge_names(a) == gauge_names(b);
}

// Two cases of the same gauges that the tolerance could not tell apart would let a wrong
// source, pointer or readout pass for another.
TEST(EfdisplayGoldenCases, EachCaseLooksDifferentFromTheOthersOfItsGauge) {
    std::vector<Picture> drawn;
    for (const EfdisplayCase& c : kCases) {
        drawn.push_back(draw_case(c));
        ASSERT_TRUE(drawn.back()) << c.name;
    }
    for (size_t a = 0; a < drawn.size(); ++a) {
        for (size_t b = a + 1; b < drawn.size(); ++b) {
            if (!same_gauges(kCases[a], kCases[b])) continue;
            const Comparison comparison = compare_pictures(drawn[a].get(), drawn[b].get());
            EXPECT_FALSE(comparison.matches()) << kCases[a].name << " and " << kCases[b].name
                                               << " pass for each other: "
                                               << describe(comparison);
        }
    }
}

}  // namespace
}  // namespace golden
