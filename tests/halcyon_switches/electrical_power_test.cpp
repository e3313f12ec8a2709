// Electrical power on a panel with the simulated aircraft: the switch panel's clicks work the
// aircraft's switches, and the lit elements of the other modules' gauges go dark without
// power and come back with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel_abi/vocabulary.h"
#include "panel_session.h"
#include "panel_sim/flight_envelope.h"
#include "switch_panel_bench.h"

namespace switches_test {
namespace {

namespace failure = panel_abi::failure;
using panel_host::InstanceId;

bool carries(const panel_abi::Element* element, uint32_t key) {
    if (element->failures == nullptr) return false;
    for (const panel_abi::FailureRecord* record = element->failures; record->key != 0; ++record)
        if (record->key == key) return true;
    return false;
}

class PoweredPanel : public ::testing::Test {
protected:
    void SetUp() override {
        switches_ = place("halcyon_switches", "halcyon_switches");
        autopilot_ = place("autoflight", "autopilot");
        navcom_ = place("navstack", "navcom1");
        frames(2);
    }

    InstanceId place(const char* module, const char* gauge) {
        std::string error;
        const InstanceId instance = session_.place(module, gauge, &error);
        EXPECT_NE(instance, panel_host::kNoInstance) << error;
        return instance;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) session_.advance_frame();
    }

    // A switch clicked on the panel; the aircraft acts on it before the next frame.
    void press(const Switch& panel_switch) {
        session_.host().mouse_press(switches_, panel_switch.x, panel_switch.y, panel_host::MouseButton::left);
        session_.host().mouse_release();
        frames(1);
    }

    double token(uint32_t id) { return session_.store().number(id); }

    // The elements of the gauge that carry the given failure key: all failed and undrawn
    // (dark), or all drawn as usual (lit). Elements without it are never failed.
    enum class Power { dark, lit };
    void expect(InstanceId instance, uint32_t key, Power power, const char* what) {
        int carrying = 0;
        for (const panel_host::ElementState& state : session_.host().elements(instance)) {
            if (!carries(state.element, key)) {
                EXPECT_FALSE(state.failed) << what;
                continue;
            }
            ++carrying;
            EXPECT_EQ(state.failed, power == Power::dark) << what;
            if (power == Power::dark) {
                EXPECT_FALSE(state.drawn) << what;
            }
        }
        EXPECT_GT(carrying, 0) << what << ": no element carries the failure";
    }
    void expect_all(Power power, const char* what) {
        for (const InstanceId instance : {autopilot_, navcom_}) {
            expect(instance, failure::kElectrical, power, what);
            expect(instance, failure::kAvionics, power, what);
        }
    }
    // The navcom texts as shown, to see that a dark unit shows its frequencies again.
    int drawn_texts(InstanceId instance) {
        int drawn = 0;
        for (const panel_host::ElementState& state : session_.host().elements(instance))
            if (state.kind == panel_abi::kTextString && state.drawn && !state.text.empty()) ++drawn;
        return drawn;
    }

    const Switch& battery = kSwitches[0];
    const Switch& alternator = kSwitches[1];
    const Switch& avionics = kSwitches[2];
    const Switch& panel_lights = kSwitches[3];
    const Switch& fuel_pump = kSwitches[4];

    panel_apps::PanelSession session_{{.module_dir = PANEL_MODULE_DIR}};
    InstanceId switches_ = panel_host::kNoInstance;
    InstanceId autopilot_ = panel_host::kNoInstance;
    InstanceId navcom_ = panel_host::kNoInstance;
};

TEST_F(PoweredPanel, StartsPoweredWithBatteryAlternatorAndAvionicsOn) {
    EXPECT_EQ(token(panel_abi::token::kMainBusPowered), 1.0);
    EXPECT_EQ(token(panel_abi::token::kAvionicsBusPowered), 1.0);
    const auto& pictures = session_.host().elements(switches_);
    for (const Switch& panel_switch : kSwitches) {
        const int pushed_in = panel_switch.element <= avionics.element ? 1 : 0;
        EXPECT_EQ(pictures.at(panel_switch.element).icon_case, pushed_in) << panel_switch;
    }
    expect_all(Power::lit, "at start");
}

TEST_F(PoweredPanel, EachClickTogglesItsSwitchAndItsPicture) {
    for (const Switch& panel_switch : kSwitches) {
        const double before = token(panel_switch.state_token);
        press(panel_switch);
        EXPECT_EQ(token(panel_switch.state_token), before == 1.0 ? 0.0 : 1.0) << panel_switch;
        EXPECT_EQ(session_.host().elements(switches_).at(panel_switch.element).icon_case,
                  before == 1.0 ? 0 : 1)
            << panel_switch;
        press(panel_switch);
        EXPECT_EQ(token(panel_switch.state_token), before) << panel_switch;
    }
}

TEST_F(PoweredPanel, BatteryOffWithTheAlternatorOffDarkensTheLitElementsAndOnBringsThemBack) {
    const int texts_lit = drawn_texts(navcom_);
    ASSERT_GT(texts_lit, 0);

    press(battery);  // the running engine's alternator still feeds the bus
    expect_all(Power::lit, "battery off, alternator on");

    press(alternator);
    EXPECT_EQ(token(panel_abi::token::kMainBusPowered), 0.0);
    expect_all(Power::dark, "battery and alternator off");
    EXPECT_EQ(drawn_texts(navcom_), 0);

    press(battery);
    expect_all(Power::lit, "battery on again");
    EXPECT_EQ(drawn_texts(navcom_), texts_lit);
}

TEST_F(PoweredPanel, AvionicsOffDarkensTheRadiosAndTheAutopilotAndOnBringsThemBack) {
    press(avionics);
    EXPECT_EQ(token(panel_abi::token::kMainBusPowered), 1.0);
    EXPECT_EQ(token(panel_abi::token::kAvionicsBusPowered), 0.0);
    expect(autopilot_, failure::kAvionics, Power::dark, "avionics off");
    expect(navcom_, failure::kAvionics, Power::dark, "avionics off");
    press(avionics);
    expect_all(Power::lit, "avionics on again");
}

// The autopilot runs on the avionics bus: without power it flies nothing, and when power
// returns it has dropped every mode (the head's HDG stays dark) until the pilot engages one.
TEST_F(PoweredPanel, LosingPowerDisengagesTheAutopilotUntilAModeIsEngagedAgain) {
    using namespace panel_abi::token;
    constexpr int kHeadingLamp = 2;  // the autopilot head's HDG annunciation
    auto click_autopilot = [&](int x, int y) {
        session_.host().mouse_press(autopilot_, x, y, panel_host::MouseButton::left);
        session_.host().mouse_release();
        frames(1);
    };
    auto heading_lamp = [&] { return session_.host().elements(autopilot_).at(kHeadingLamp).icon_case; };
    click_autopilot(300, 85);  // ALT: hold the altitude
    ASSERT_EQ(token(kHeadingMode), 1.0);
    ASSERT_EQ(token(kAltitudeHold), 1.0);
    ASSERT_EQ(heading_lamp(), 0);

    press(avionics);
    EXPECT_EQ(token(kHeadingMode), 0.0);
    EXPECT_EQ(token(kAltitudeHold), 0.0);
    const double heading = token(kHeading);
    session_.send_key_event({.id = panel_abi::event::kSetSelectedHeading, .value = 180});
    frames(30 * 18);
    EXPECT_EQ(token(kHeading), heading) << "no turn to the new heading without power";

    press(avionics);
    frames(18);
    EXPECT_EQ(token(kHeadingMode), 0.0);
    EXPECT_EQ(token(kAltitudeHold), 0.0);
    EXPECT_EQ(heading_lamp(), -1);
    EXPECT_EQ(token(kHeading), heading);

    click_autopilot(40, 85);  // HDG
    frames(45 * 18);
    EXPECT_EQ(heading_lamp(), 0);
    EXPECT_NEAR(token(kHeading), 180.0, 0.5);
}

TEST_F(PoweredPanel, TheAlternatorAloneKeepsPowerOnlyWhileTheEngineTurns) {
    press(battery);
    expect_all(Power::lit, "on the alternator");
    // Mixture to idle cut-off: the engine stops running, but the propeller windmilling in the
    // airflow still turns it, and the alternator with it.
    session_.set_number(panel_abi::token::kMixtureLever, 0.0);
    frames(120);
    EXPECT_EQ(token(panel_abi::token::kMainBusPowered), 1.0);
    expect_all(Power::lit, "engine stopped, windmilling");
    // On the ground the aircraft slows until the propeller stands still: the alternator stops.
    session_.set_number(panel_abi::token::kAltitude, panel_sim::kGroundElevationFt);
    frames(3 * 60 * panel_sim::kFramesPerSecond);
    EXPECT_EQ(token(panel_abi::token::kEngineSpeed), 0.0);
    EXPECT_EQ(token(panel_abi::token::kMainBusPowered), 0.0);
    expect_all(Power::dark, "engine standing still, battery off");
    press(battery);
    expect_all(Power::lit, "battery on with the engine standing still");
}

TEST_F(PoweredPanel, PanelLightsAndFuelPumpLeaveThePowerAlone) {
    press(panel_lights);
    press(fuel_pump);
    EXPECT_EQ(token(panel_abi::token::kPanelLights), 1.0);
    EXPECT_EQ(token(panel_abi::token::kFuelPumpSwitch), 1.0);
    expect_all(Power::lit, "lights and pump on");
}

// A failure set from outside (a script's `fail`) holds whatever the power does, and power
// failures come and go under it. Every lit element carries both keys.
TEST_F(PoweredPanel, AFailureSetFromOutsideHoldsWithPowerAndJoinsTheLossOfIt) {
    session_.set_failure(failure::kAvionics, true);
    frames(1);
    EXPECT_EQ(token(panel_abi::token::kAvionicsBusPowered), 1.0);
    expect_all(Power::dark, "avionics failed by hand");

    press(battery);
    press(alternator);
    EXPECT_EQ(token(panel_abi::token::kMainBusPowered), 0.0);
    expect_all(Power::dark, "failed by hand and no power");
    press(battery);
    press(alternator);
    EXPECT_EQ(token(panel_abi::token::kMainBusPowered), 1.0);
    expect_all(Power::dark, "power back, still failed by hand");

    session_.set_failure(failure::kAvionics, false);
    frames(1);
    expect_all(Power::lit, "failure cleared with power on");

    // Cleared by hand while the avionics switch is off: the radios stay dark.
    press(avionics);
    session_.set_failure(failure::kAvionics, true);
    session_.set_failure(failure::kAvionics, false);
    frames(1);
    expect(navcom_, failure::kAvionics, Power::dark, "avionics switch off");
    press(avionics);
    expect_all(Power::lit, "avionics switch on");
}

TEST_F(PoweredPanel, MainPowerFailedFromOutsideDarkensThePanelUntilCleared) {
    session_.set_failure(failure::kElectrical, true);
    frames(1);
    expect_all(Power::dark, "main power failed by hand");
    session_.set_failure(failure::kElectrical, false);
    frames(1);
    expect_all(Power::lit, "main power failure cleared");
}

}  // namespace
}  // namespace switches_test
