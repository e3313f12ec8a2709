// The radio stack as the host draws it, compared with reviewed goldens: the GPS/NAV/COM units
// in cruise (frequencies, NAV distance, the GPS page, the deviation bar, the course source
// after a CDI press) and at the edges of their readouts, the transponder's code and pages,
// the audio panel's lamps and marker strip, and each of them under an electrical failure.
// Each case sets the simulator's tokens, runs frames with the tick count past the refresh
// throttle, clicks the controls it names and draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "gauge_drawing.h"
#include "golden_case.h"
#include "navstack_audpnl/audpnl_gauge.h"
#include "navstack_navcom/navcom_gauge.h"
#include "navstack_xpndr/xpndr_gauge.h"
#include "picture_compare.h"

namespace golden {
namespace {

using gauge_test::Gauge;
using gauge_test::GaugeBench;
using gauge_test::GaugeDrawing;
using gauge_test::kNoInstance;
using gauge_test::Sent;
using navcom_test::radios;
using navcom_test::Unit;
using navcom_test::UnitRadios;
namespace token = panel_abi::token;
namespace event = panel_abi::event;

// Two frames far enough apart in ticks that every throttled text is rebuilt in the second.
constexpr double kFirstTick = 100;
constexpr double kRefreshedTick = 1000;

// --- GPS/NAV/COM units ---------------------------------------------------------------------

struct Frequencies {
    int64_t com_active;
    int64_t com_standby;
    int64_t nav_active;
    int64_t nav_standby;
};

struct GpsPage {
    double ground_speed;
    double track;
    double distance;
    double bearing;
    double cross_track;
    const char* waypoint;
    double desired_track;
};

void tune(GaugeBench& unit, const UnitRadios& radios, const Frequencies& f,
          double nav_distance) {
    unit.set_bcd(radios.com_active, f.com_active);
    unit.set_bcd(radios.com_standby, f.com_standby);
    unit.set_bcd(radios.nav_active, f.nav_active);
    unit.set_bcd(radios.nav_standby, f.nav_standby);
    unit.set(radios.nav_distance, nav_distance);
}

void show_gps(GaugeBench& unit, const GpsPage& page) {
    unit.set(token::kGpsGroundSpeed, page.ground_speed);
    unit.set(token::kGpsTrack, page.track);
    unit.set(token::kGpsDistance, page.distance);
    unit.set(token::kGpsBearing, page.bearing);
    unit.set(token::kGpsCrossTrack, page.cross_track);
    unit.set_text(token::kGpsWaypointIdentifier, page.waypoint);
    unit.set(token::kGpsDesiredTrack, page.desired_track);
}

// A frame, a CDI press that the simulator answers by giving the course to the GPS, and a
// frame a whole refresh period later.
void press_cdi_and_refresh(GaugeBench& unit) {
    unit.react([&unit](const Sent& sent) {
        if (sent.id == event::kToggleCourseSource) unit.set(token::kCourseSourceGps, 1.0);
    });
    unit.set(token::kTickCount, kFirstTick);
    unit.frame();
    unit.click("CDI");
    unit.set(token::kTickCount, kRefreshedTick);
    unit.frame();
}

constexpr GpsPage kCruisePage{72.0, 1.2, 45000.0, 1.25, 2778.0, "KSEA", 68.0};

void navcom1_cruise(GaugeBench& unit) {
    tune(unit, radios(Unit::one), {0x2345, 0x1850, 0x1370, 0x0850}, 12.34);
    show_gps(unit, kCruisePage);
    press_cdi_and_refresh(unit);
}

void navcom1_failed(GaugeBench& unit) {
    navcom1_cruise(unit);
    unit.fail(panel_abi::failure::kElectrical);
    unit.frame();
}

void navcom2_edges(GaugeBench& unit) {
    tune(unit, radios(Unit::two), {0x2190, 0x1975, 0x0890, 0x1165}, -1.0);
    GpsPage page = kCruisePage;
    page.ground_speed = 0.0;
    page.cross_track = -20000.0;
    page.waypoint = "PORTLAND";
    show_gps(unit, page);
    unit.set(token::kTickCount, kFirstTick);
    unit.frame();
    unit.set(token::kTickCount, kRefreshedTick);
    unit.frame();
}

// --- Transponder ---------------------------------------------------------------------------

void xpndr_level(GaugeBench& xpndr) {
    xpndr.set_bcd(token::kTransponderCode, 0x4521);
    xpndr.set(token::kAltitude, 4550.0);
    xpndr.set(token::kTickCount, kFirstTick);
    xpndr.frame();
    xpndr.set(token::kTickCount, kRefreshedTick);
    xpndr.frame();
}

void xpndr_entry_on_flight_time(GaugeBench& xpndr) {
    xpndr_level(xpndr);
    for (const char* key : {"FUNC", "6", "2"}) {
        xpndr.click(key);
        xpndr.frame();
    }
    xpndr.set(token::kTickCount, 2 * kRefreshedTick);
    xpndr.frame();
}

void xpndr_failed(GaugeBench& xpndr) {
    xpndr_level(xpndr);
    xpndr.fail(panel_abi::failure::kElectrical);
    xpndr.frame();
}

// --- Audio panel ---------------------------------------------------------------------------

void audpnl_dark(GaugeBench& audpnl) { audpnl.frame(); }

void audpnl_listening(GaugeBench& audpnl) {
    audpnl.set(token::kCom1Selected, 1.0);
    audpnl.set(token::kMarkerAudio, 1.0);
    audpnl.set(token::kMarkerBeacon, 1.0);  // the outer marker
    for (const char* button : {"NAV1", "ADF"}) audpnl.click(button);
    audpnl.frame();
}

// The third TEST press lights the inner marker's lamp, A.
void audpnl_split_testing(GaugeBench& audpnl) {
    audpnl.set(token::kComSplit, 1.0);
    for (int press = 0; press < 3; ++press) {
        audpnl.click("TEST");
        audpnl.frame();
    }
}

void audpnl_failed(GaugeBench& audpnl) {
    audpnl_listening(audpnl);
    audpnl.fail(panel_abi::failure::kElectrical);
    audpnl.frame();
}

// --- Cases ---------------------------------------------------------------------------------

struct NavstackCase {
    const char* name;   // also the golden's name
    Gauge gauge;
    const char* shows;  // what the reviewed picture shows
    void (*prepare)(GaugeBench&);
    // The case whose picture this one must match: a failure that blanks every lamp looks
    // like the panel with none lit. Empty when the picture must differ from every other
    // picture of its gauge.
    const char* same_as = "";
};


const NavstackCase kCases[] = {
    {"navcom1_cruise", navcom_test::kNavcom1,
     "COM 123.45 active / 118.50 standby, NAV 113.70 / 108.50, NAV distance 12.3, label GPS, "
     "GS 139, TRK 068, BRG 071, DTK 068, DIS 24.3, ETE 10:25, waypoint KSEA, and the "
     "deviation bar off centre",
     navcom1_cruise},
    {"navcom1_failed", navcom_test::kNavcom1,
     "failure 0x14 in cruise: no text and no deviation bar, the face as ever", navcom1_failed},
    {"navcom2_edges", navcom_test::kNavcom2,
     "COM 121.90 / 119.75, NAV 108.90 / 111.65, NAV distance ----, label NAV, GS 0, ETE 00:00, "
     "the waypoint PORTLAND cut to PORTL inside its box, the deviation bar at its stop",
     navcom2_edges},
    {"xpndr_flight_level", navstack_xpndr_test::kXpndr,
     "code 4521, PRESSURE ALT page at FL 046, mode ALT",
     xpndr_level},
    {"xpndr_entry_on_flight_time", navstack_xpndr_test::kXpndr,
     "an entry of 6 then 2 in progress over code 4521 (6200), on the FLIGHT TIME page at 00:00:00",
     xpndr_entry_on_flight_time},
    {"xpndr_failed", navstack_xpndr_test::kXpndr,
     "failure 0x14: the display empty, the face as ever", xpndr_failed},
    {"audpnl_dark", navstack_audpnl_test::kAudpnl, "no lamp lit, the marker strip dark",
     audpnl_dark},
    {"audpnl_listening", navstack_audpnl_test::kAudpnl,
     "COM1, MKR MUTE, NAV1 and ADF lit, the outer marker's lamp O lit", audpnl_listening},
    {"audpnl_split_testing", navstack_audpnl_test::kAudpnl,
     "COM 1/2 lit alone with COM1 and COM2 dark, the marker test on the inner lamp A",
     audpnl_split_testing},
    {"audpnl_failed", navstack_audpnl_test::kAudpnl,
     "failure 0x14 over the listening state: every lamp and the marker strip dark, as on the "
     "dark panel",
     audpnl_failed, "audpnl_dark"},
};

Picture draw_case(const NavstackCase& navstack_case) {
    GaugeBench gauge;
    EXPECT_NE(gauge.place(navstack_case.gauge), kNoInstance) << gauge.error();
    if (gauge.gauge() == kNoInstance) return nullptr;
    navstack_case.prepare(gauge);
    return GaugeDrawing(gauge).draw(gauge.gauge());
}

INSTANTIATE_TEST_SUITE_P(Navstack, GoldenPicture, ::testing::ValuesIn(golden_cases(kCases, draw_case)),
                         case_name);

// Two states of one gauge that the tolerance could not tell apart would let a wrong text or
// lamp pass; a state that must look like another must match it.
TEST(NavstackGoldenCases, EachStateOfAGaugeLooksDifferentFromItsOthers) {
    std::vector<Picture> drawn;
    for (const NavstackCase& navstack_case : kCases) {
        drawn.push_back(draw_case(navstack_case));
        ASSERT_TRUE(drawn.back()) << navstack_case.name;
    }
    for (size_t a = 0; a < drawn.size(); ++a) {
        for (size_t b = a + 1; b < drawn.size(); ++b) {
            if (std::string(kCases[a].gauge.name) != kCases[b].gauge.name) continue;
            const Comparison comparison = compare_pictures(drawn[a].get(), drawn[b].get());
            const bool alike = std::string(kCases[a].same_as) == kCases[b].name ||
                               std::string(kCases[b].same_as) == kCases[a].name;
            EXPECT_EQ(comparison.matches(), alike)
                << kCases[a].name << " and " << kCases[b].name
                << (alike ? " should look alike: " : " pass for each other: ")
                << describe(comparison);
        }
    }
}

// The CDI press reaches the simulator: without it the cruise golden could not show GPS.
TEST(NavstackGoldenCases, TheCdiPressAsksTheSimulatorForTheGps) {
    GaugeBench unit;
    ASSERT_NE(unit.place(navcom_test::kNavcom1), kNoInstance) << unit.error();
    navcom1_cruise(unit);
    EXPECT_EQ(unit.take_events(), (gauge_test::Events{{event::kToggleCourseSource, 0}}));
}

}  // namespace
}  // namespace golden
