// The panel's clicks while FlightGear flies: each key event a gauge sends does on the panel what
// it does with the simulated aircraft, and the values it changes are written to FlightGear's
// telnet interface as property writes.
#include <cstdio>

#include "flightgear_bench.h"

namespace flightgear_test {
namespace {

// Where the clicks go, in the gauges' design pixels (as their own tests name them).
constexpr int kComSwapX = 97, kComSwapY = 51;             // GPS/NAV/COM unit: COM swap
constexpr int kHdgX = 48, kHdgY = 86;                     // autopilot: HDG
constexpr int kUpTriangleX = 403, kUpTriangleY = 140;     // bezel-controlled situation display: up triangle
constexpr size_t kComActiveText = 6;

std::string degrees(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

class PropertyWrites : public FlightGearPanel {};

TEST_F(PropertyWrites, AScriptedSequenceOfClicksWritesTheMatchingProperties) {
    const InstanceId navcom = place("navstack", "navcom1");
    const InstanceId autopilot = place("autoflight", "autopilot");
    const InstanceId situation = place("efdisplay", "qd41cdu");
    const std::string line = recorded_flight().front().line;
    const StreamSample flying = sample_of(line);
    ASSERT_EQ(flying[Field::com1_active_mhz], 121.5);
    ASSERT_EQ(flying[Field::com1_standby_mhz], 118.75);
    ASSERT_EQ(flying[Field::ap_heading_hold], 1.0) << "the recorded flight turns in HDG";
    send(line);
    frame();

    click(navcom, kComSwapX, kComSwapY);
    click(autopilot, kHdgX, kHdgY);
    click(situation, kUpTriangleX, kUpTriangleY);
    frame();

    const std::string bug = degrees(flying[Field::heading_bug_deg] + 10.0);
    EXPECT_EQ(telnet_.lines(5), (std::vector<std::string>{
                                    "data",
                                    "set /instrumentation/comm[0]/frequencies/selected-mhz 118.750",
                                    "set /instrumentation/comm[0]/frequencies/standby-mhz 121.500",
                                    "set /autopilot/KAP140/locks/hdg-hold false",
                                    "set /autopilot/settings/heading-bug-deg " + bug,
                                }));
    // The panel shows the new values at once, before FlightGear sends them back.
    EXPECT_EQ(element_text(navcom, kComActiveText), "118.75");
    EXPECT_EQ(number(token::kHeadingMode), 0.0);
    EXPECT_EQ(number(token::kSelectedHeading), flying[Field::heading_bug_deg] + 10.0);
}

struct EventWrites {
    const char* what;
    panel_abi::KeyEvent event;
    std::vector<std::string> writes;
};

std::ostream& operator<<(std::ostream& out, const EventWrites& c) { return out << c.what; }

class KeyEventWrites : public FlightGearPanel, public ::testing::WithParamInterface<EventWrites> {};

// From the first recorded line: COM 2 124.35 / 121.90, transponder 1200, heading bug 60, the
// vertical autopilot at +500 ft/min, the battery on, NAV 1's ident audio off.
TEST_P(KeyEventWrites, WritesWhatTheEventChanges) {
    send(recorded_flight().front().line);
    frame();
    session_.send_key_event(GetParam().event);
    frame();
    std::vector<std::string> expected{"data"};
    expected.insert(expected.end(), GetParam().writes.begin(), GetParam().writes.end());
    EXPECT_EQ(telnet_.lines(expected.size()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Events, KeyEventWrites,
    ::testing::Values(
        EventWrites{"COM 2 fraction up", {event::kCom2FractionUp, 0},
                    {"set /instrumentation/comm[1]/frequencies/standby-mhz 121.925"}},
        EventWrites{"transponder first digit up", {event::kTransponderDigit1Up, 0},
                    {"set /instrumentation/transponder/id-code 2200"}},
        EventWrites{"heading bug set", {event::kSetSelectedHeading, 275},
                    {"set /autopilot/settings/heading-bug-deg 275"}},
        EventWrites{"mixture lever", {event::kSetMixtureLever, 0}, {"set /controls/engines/engine[0]/mixture 0.0000"}},
        EventWrites{"vertical speed target up", {event::kVerticalSpeedTargetUp, 0},
                    {"set /autopilot/KAP140/settings/target-pressure-rate -0.010345"}},
        EventWrites{"vertical autopilot off", {event::kVerticalAutopilotFirstOff, 0},
                    {"set /autopilot/KAP140/locks/alt-hold false", "set /autopilot/KAP140/locks/pitch-mode 0",
                     "set /autopilot/KAP140/locks/pitch-arm 0", "set /autopilot/KAP140/locks/pitch-axis false"}},
        EventWrites{"altitude target", {event::kSetAltitudeTarget, 6500},
                    {"set /autopilot/KAP140/settings/target-alt-ft 6500"}},
        EventWrites{"NAV 1 ident audio", {event::kToggleNav1IdentAudio, 0},
                    {"set /instrumentation/kma20/nav1 1", "set /instrumentation/nav[0]/audio-btn true"}},
        EventWrites{"battery switch", {event::kToggleBattery, 0}, {"set /controls/switches/master-bat false"}}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace flightgear_test
