// The buttons: COM1, COM2, COM 1/2 and MKR MUTE pass straight to the simulator; NAV1, NAV2,
// DME and ADF flip this panel's own lamp and pass the toggle on; the copilot knob shows and
// hides panel window 50; the painted controls take no clicks.
#include "audpnl_gauge.h"

namespace navstack_audpnl_test {
namespace {

// A button named by its spot label, and the key event that one left click on it must queue with
// argument 0.
struct SimulatorButton {
    const char* button;
    uint32_t event;
};

// Prints only the label, so a failing case names its button in the test output.
std::ostream& operator<<(std::ostream& out, const SimulatorButton& b) { return out << b.button; }

class AudpnlSimulatorButton : public AudpnlPanel,
                              public ::testing::WithParamInterface<SimulatorButton> {};

// No token is set here, so any lamp lit after the frame would have to come from the click itself;
// none may.
TEST_P(AudpnlSimulatorButton, SendsItsKeyEventAndLightsNothingItself) {
    click(GetParam().button);
    EXPECT_EQ(take_events(), (Events{{GetParam().event, 0}}));
    frame();
    EXPECT_TRUE(lit_lamps().empty()) << "the simulator, not the button, lights the lamp";
}

// Labels such as "COM 1/2" and "MKR MUTE" hold characters a gtest parameter name cannot, so they
// pass through test_name; the audio-button labels below are plain and used as they stand.
INSTANTIATE_TEST_SUITE_P(Buttons, AudpnlSimulatorButton,
                         ::testing::Values(SimulatorButton{"COM1", event::kSelectCom1},
                                           SimulatorButton{"COM2", event::kSelectCom2},
                                           SimulatorButton{"COM 1/2", event::kToggleComSplit},
                                           SimulatorButton{"MKR MUTE", event::kToggleMarkerAudio}),
                         [](const auto& info) { return test_name(info.param.button); });

// A button that keeps its own on/off flag: the label to click, the lamp the flag lights, and the
// event each click also sends.
struct AudioButton {
    const char* button;
    Lamp lamp;
    uint32_t event;
};

std::ostream& operator<<(std::ostream& out, const AudioButton& b) { return out << b.button; }

class AudpnlAudioButton : public AudpnlPanel, public ::testing::WithParamInterface<AudioButton> {};

// Three presses flip the flag on, off, on. After each frame the lit count must be 1 exactly when
// this lamp is lit and 0 otherwise, so no other lamp moved; each press sends the event once, three
// in all.
TEST_P(AudpnlAudioButton, TogglesItsLampAndSendsItsEventEachClick) {
    const AudioButton& b = GetParam();
    std::vector<bool> lamp_after;
    for (int press = 0; press < 3; ++press) {
        click(b.button);
        frame();
        lamp_after.push_back(lit(b.lamp));
        EXPECT_EQ(lit_lamps().size(), lit(b.lamp) ? 1u : 0u) << "another lamp changed";
    }
    EXPECT_EQ(lamp_after, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(take_events(), (Events{{b.event, 0}, {b.event, 0}, {b.event, 0}}));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, AudpnlAudioButton,
    ::testing::Values(AudioButton{"NAV1", Lamp::nav1, event::kToggleNav1IdentAudio},
                      AudioButton{"NAV2", Lamp::nav2, event::kToggleNav2IdentAudio},
                      AudioButton{"DME", Lamp::dme, event::kToggleDmeAudio},
                      AudioButton{"ADF", Lamp::adf, event::kToggleAdfAudio}),
    [](const auto& info) { return std::string(info.param.button); });

// The four clicks come before one frame, so each flag is set independently; lit_lamps lists lamps
// in kAllLamps order.
TEST_F(AudpnlPanel, AllFourAudioLampsCanBeLitTogether) {
    for (const char* spot : {"NAV1", "NAV2", "DME", "ADF"}) click(spot);
    frame();
    EXPECT_EQ(lit_lamps(), (std::vector<Lamp>{Lamp::nav1, Lamp::nav2, Lamp::dme, Lamp::adf}));
}

// No frame runs between clicks: visibility changes at the click itself, and each change is
// recorded in order.
TEST_F(AudpnlPanel, TheCopilotKnobTogglesPanelWindow50) {
    host().define_window(kCopilotWindow, false);
    click("COPILOT knob");
    EXPECT_TRUE(host().window_visible(kCopilotWindow));
    click("COPILOT knob");
    EXPECT_FALSE(host().window_visible(kCopilotWindow));
    EXPECT_EQ(take_window_toggles(),
              (WindowToggles{{kCopilotWindow, true}, {kCopilotWindow, false}}));
    EXPECT_TRUE(take_events().empty());
}

// The marker strip is among these spots: clicking it, or any painted control, changes nothing, and
// hovering finds no mouse area there.
TEST_F(AudpnlPanel, PaintedControlsTakeNoClicks) {
    for (const char* spot : kPaintedControls) {
        click(spot);
        frame();
        EXPECT_TRUE(take_events().empty()) << spot;
        EXPECT_TRUE(take_window_toggles().empty()) << spot;
        EXPECT_TRUE(lit_lamps().empty()) << spot;
        EXPECT_EQ(marker_shown(), Marker::none) << spot;
        EXPECT_FALSE(hover(spot).over_area) << spot;
    }
}

TEST_F(AudpnlPanel, LiveControlsShowThePushCursor) {
    for (const char* spot : kLiveControls) {
        const HoverInfo over = hover(spot);
        EXPECT_TRUE(over.over_area) << spot;
        EXPECT_EQ(over.cursor, panel_abi::kCursorPush) << spot;
    }
}

// The same live spots, pressed with the right button, leave events, windows, lamps and marker
// untouched.
TEST_F(AudpnlPanel, RightClicksAreNotTaken) {
    for (const char* spot : kLiveControls) {
        click(spot, MouseButton::right);
        frame();
        EXPECT_TRUE(take_events().empty()) << spot;
        EXPECT_TRUE(take_window_toggles().empty()) << spot;
        EXPECT_TRUE(lit_lamps().empty()) << spot;
        EXPECT_EQ(marker_shown(), Marker::none) << spot;
    }
}

// Placed twice (2D panel and virtual cockpit), both panels show the one set of flags.
TEST_F(AudpnlPanel, TwoPlacedPanelsShareTheirFlags) {
    // DME is clicked on the second instance and TEST on the first, yet both show the DME lamp; the
    // later DME click on the first darkens the second's lamp.
    const InstanceId other = place_another();
    click(other, "DME");
    click("TEST");
    frame();
    EXPECT_TRUE(lit(Lamp::dme));
    EXPECT_TRUE(lit(Lamp::dme, other));
    EXPECT_EQ(marker_shown(), Marker::outer);
    click("DME");
    frame();
    EXPECT_FALSE(lit(Lamp::dme, other));
}

// The NAV volume/ident knob of GPS/NAV/COM unit 1 sends the same event as NAV1 here but does
// not touch this panel's flag, so the lamp then shows the opposite of the identifier audio.
TEST_F(AudpnlPanel, TheUnitsIdentKnobSendsTheSameEventWithoutTheLamp) {
    static constexpr Spot kUnitSpots[] = {{"NAV ident knob", 38, 82}};
    // The unit is described by its own module, gauge name and one spot; kNoInstance means it could
    // not be placed.
    const InstanceId unit = place_another({"navstack", "navcom1", kUnitSpots});
    ASSERT_NE(unit, kNoInstance);

    click("NAV1");
    frame();
    ASSERT_TRUE(lit(Lamp::nav1));
    click(unit, "NAV ident knob");
    frame();
    // Trace: NAV1 turned identifier audio on and lit the lamp; the unit's knob turns audio off
    // again but leaves the flag, so the lamp stays lit while audio is off.
    EXPECT_TRUE(lit(Lamp::nav1));
    EXPECT_EQ(take_events(),
              (Events{{event::kToggleNav1IdentAudio, 0}, {event::kToggleNav1IdentAudio, 0}}));
    click("NAV1");
    frame();
    // The third toggle turns audio back on while the flag clears, so lamp and audio stay opposite.
    EXPECT_FALSE(lit(Lamp::nav1));
    EXPECT_EQ(take_events(), (Events{{event::kToggleNav1IdentAudio, 0}}));
}

}  // namespace
}  // namespace navstack_audpnl_test
