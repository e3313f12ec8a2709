// The switch panel through the host: each switch's click sends its key event, each picture
// follows its token, and the panel shows its tooltip.
#include <gtest/gtest.h>

#include "module_path.h"
#include "switch_panel_bench.h"

namespace switches_test {
namespace {

// Each test gets a fresh bench, built as a member before SetUp. SetUp stops the test when placing
// failed and runs one frame, so the panel has drawn before any click or hover.
class SwitchPanel : public ::testing::TestWithParam<Switch> {
protected:
    void SetUp() override {
        ASSERT_TRUE(bench.placed()) << bench.error();
        bench.frame();
    }
    SwitchPanelBench bench{module_path("halcyon_switches")};
};

TEST_P(SwitchPanel, AClickSendsItsKeyEventAndNoOther) {
    const Switch& panel_switch = GetParam();
    bench.click(panel_switch.x, panel_switch.y);
    // Exactly one event per click, with value 0; a second event or a missing one fails the test.
    EXPECT_EQ(bench.take_events(), (Events{{panel_switch.key_event, 0}}));
}

// The same event every time: the simulator does the toggling, the gauge keeps no state.
TEST_P(SwitchPanel, EveryClickSendsTheSameEvent) {
    const Switch& panel_switch = GetParam();
    // A frame between clicks checks that running frames neither swallows nor repeats a click's
    // event.
    for (int i = 0; i < 3; ++i) {
        bench.click(panel_switch.x, panel_switch.y);
        bench.frame();
    }
    EXPECT_EQ(bench.take_events(), (Events(3, {panel_switch.key_event, 0})));
}

TEST_P(SwitchPanel, ItsPictureFollowsItsTokenAndShowsNothingOutsideItsTwoCases) {
    const Switch& panel_switch = GetParam();
    struct Case {
        double value;
        int shown;
    };
    // Only 0 and 1 pick a picture, while 2.0 and -1.0 show nothing (-1). The closing 1.0 and 0.0
    // check that the picture comes back after an out-of-range value.
    for (const Case c : {Case{0.0, 0}, Case{1.0, 1}, Case{2.0, -1}, Case{-1.0, -1}, Case{1.0, 1}, Case{0.0, 0}}) {
        bench.set(panel_switch.state_token, c.value);
        bench.frame();
        EXPECT_EQ(bench.icon_case(panel_switch), c.shown) << "value " << c.value;
        // The other switches stay as their tokens (0) say.
        for (const Switch& other : kSwitches)
            if (other.element != panel_switch.element) {
                EXPECT_EQ(bench.icon_case(other), 0) << other;
            }
    }
}

TEST_P(SwitchPanel, HoveringOverItShowsThePushCursorAndTheTooltip) {
    const Switch& panel_switch = GetParam();
    const panel_host::HoverInfo info = bench.hover(panel_switch.x, panel_switch.y);
    EXPECT_TRUE(info.over_area);
    EXPECT_EQ(info.cursor, panel_abi::kCursorPush);
    EXPECT_EQ(info.tooltip, "switch panel");
}

// Test names keep only the label's letters, so PANEL LIGHTS runs as PANELLIGHTS.
INSTANTIATE_TEST_SUITE_P(EachSwitch, SwitchPanel, ::testing::ValuesIn(kSwitches),
                         [](const auto& info) { return test_name(info.param); });

class SwitchPanelFace : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bench.placed()) << bench.error();
        bench.frame();
    }
    SwitchPanelBench bench{module_path("halcyon_switches")};
};

TEST_F(SwitchPanelFace, TheLabelsAndTheSpaceBetweenTheButtonsTakeNoClick) {
    // Points off the switch buttons: above and between the left column's buttons (y 66, 161, 251),
    // above the lower row (y 376), above the right column's button, and the top-left corner.
    for (const auto& [x, y] : {std::pair{120, 30}, {120, 110}, {120, 205}, {85, 340}, {250, 340}, {250, 100}, {5, 5}}) {
        bench.click(x, y);
        EXPECT_EQ(bench.take_events(), Events{}) << "at " << x << ", " << y;
    }
}

TEST_F(SwitchPanelFace, AnywhereOnThePanelTheTooltipSaysSwitchPanel) {
    for (const auto& [x, y] : {std::pair{5, 5}, {150, 215}, {295, 425}}) {
        const panel_host::HoverInfo info = bench.hover(x, y);
        // These points lie over no mouse area and carry no help id, yet they still get the
        // tooltip.
        EXPECT_FALSE(info.over_area) << "at " << x << ", " << y;
        EXPECT_EQ(info.help_id, 0u);
        EXPECT_EQ(info.tooltip, "switch panel") << "at " << x << ", " << y;
    }
}

// The switch panel carries no failure: without power its buttons still show and work.
TEST_F(SwitchPanelFace, ThePanelAndEverySwitchAreDrawnWhateverFails) {
    // Both failures and a battery token of 1 are set before the frame, so the checks below show
    // drawing, the picture and the click unaffected by them.
    bench.fail(panel_abi::failure::kElectrical, true);
    bench.fail(panel_abi::failure::kAvionics, true);
    bench.set(token::kBatterySwitch, 1.0);
    bench.frame();
    const auto& elements = bench.elements();
    ASSERT_EQ(elements.size(), 6u);
    for (size_t i = 0; i < elements.size(); ++i) {
        // A depth equal to the index means each element sits one level under the one before it:
        // element 0 is the panel, and elements 1 to 5 are the switches.
        EXPECT_EQ(elements[i].depth, static_cast<int>(i)) << "element " << i;
        EXPECT_TRUE(elements[i].drawn) << "element " << i;
        EXPECT_FALSE(elements[i].failed) << "element " << i;
    }
    EXPECT_EQ(bench.icon_case(kSwitches[0]), 1);
    bench.click(kSwitches[0].x, kSwitches[0].y);
    EXPECT_EQ(bench.take_events(), (Events{{event::kToggleBattery, 0}}));
}

}  // namespace
}  // namespace switches_test
