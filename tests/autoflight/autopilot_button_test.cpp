// The lateral mode buttons pass straight to the simulator; the buttons take left clicks only.
#include "autopilot_gauge.h"

namespace autoflight_test {
namespace {

// button is the spot name handed to click; event is the key event that press must send.
struct LateralButton {
    const char* button;
    uint32_t event;
};

std::ostream& operator<<(std::ostream& out, const LateralButton& b) { return out << b.button; }

class AutopilotLateralButton : public AutopilotPanel,
                          public ::testing::WithParamInterface<LateralButton> {};

// With the master engaged, a legend could show, yet none lights, because pressing sends an event
// and sets no mode token.
TEST_P(AutopilotLateralButton, SendsItsKeyEventWithValueZero) {
    set(token::kAutopilotMaster, 1);
    click(GetParam().button);
    EXPECT_EQ(take_events(), (Events{{GetParam().event, 0}}));
    frame();
    EXPECT_TRUE(lit_legends().empty()) << "the simulator, not the button, lights the mode";
}

INSTANTIATE_TEST_SUITE_P(Buttons, AutopilotLateralButton,
                         ::testing::Values(LateralButton{"HDG", event::kHeadingMode},
                                           LateralButton{"NAV", event::kNavMode},
                                           LateralButton{"APR", event::kApproachMode},
                                           LateralButton{"REV", event::kBackCourseMode}),
                         [](const auto& info) { return std::string(info.param.button); });

// An altitude and a target are set first, so ALT and the knob would have values to send. Any event
// from a right click would therefore show up.
TEST_F(AutopilotPanel, RightClicksAreNotTaken) {
    set(token::kAltitude, 3000);
    set(token::kVerticalSpeedTarget, 300);
    for (const Spot& spot : kAutopilotSpots) {
        click(spot, MouseButton::right);
        EXPECT_TRUE(take_events().empty()) << spot.name;
    }
}

}  // namespace
}  // namespace autoflight_test
