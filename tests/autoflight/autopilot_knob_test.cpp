// The vertical-speed knob steps the target by 100 fpm and never past 1600 either way.
#include <limits>

#include "autopilot_gauge.h"

namespace autoflight_test {
namespace {

// side is the knob spot clicked, target the preset token value, sent the value the single event
// must carry.
struct KnobCase {
    const char* side;
    double target;
    int32_t sent;
};

std::ostream& operator<<(std::ostream& out, const KnobCase& c) {
    return out << c.side << " at " << c.target;
}

class AutopilotKnob : public AutopilotPanel,
                      public ::testing::WithParamInterface<KnobCase> {};

TEST_P(AutopilotKnob, StepsTheVerticalSpeedTarget) {
    set(token::kVerticalSpeedTarget, GetParam().target);
    click(GetParam().side);
    EXPECT_EQ(take_events(), (Events{{event::kSetVerticalSpeedTarget, GetParam().sent}}));
}

INSTANTIATE_TEST_SUITE_P(
    Increase, AutopilotKnob,
    ::testing::Values(KnobCase{"knob right", 1600, 1600}, KnobCase{"knob right", 1550, 1600},
                      KnobCase{"knob right", 1500, 1600}, KnobCase{"knob right", 1499.5, 1599},
                      KnobCase{"knob right", 0, 100}, KnobCase{"knob right", -1600, -1500},
                      KnobCase{"knob right", -150.5, -50}, KnobCase{"knob right", 5000, 1600},
                      KnobCase{"knob right", std::numeric_limits<double>::quiet_NaN(), 0}));

// Mirror of Increase: 250.7 gives 250−100 = 150, and -1499.5 gives -1499−100 = -1599. -1550 and
// -5000 clamp to -1600.
INSTANTIATE_TEST_SUITE_P(
    Decrease, AutopilotKnob,
    ::testing::Values(KnobCase{"knob left", -1600, -1600}, KnobCase{"knob left", -1550, -1600},
                      KnobCase{"knob left", -1500, -1600}, KnobCase{"knob left", -1499.5, -1599},
                      KnobCase{"knob left", 0, -100}, KnobCase{"knob left", 1600, 1500},
                      KnobCase{"knob left", 250.7, 150}, KnobCase{"knob left", -5000, -1600},
                      KnobCase{"knob left", std::numeric_limits<double>::quiet_NaN(), 0}));

TEST_F(AutopilotPanel, KnobLeavesTheModesAlone) {
    set(token::kAutopilotMaster, 1);
    set(token::kAltitude, 2000);
    click("ALT");
    // Drops the ALT engage events, so only the knob's events are compared.
    take_events();
    set(token::kVerticalSpeedTarget, 300);
    click("knob right");
    click("knob left");
    // The target token stays 300 between clicks, so each step starts from 300: right gives 400,
    // left gives 200.
    EXPECT_EQ(take_events(), (Events{{event::kSetVerticalSpeedTarget, 400}, {event::kSetVerticalSpeedTarget, 200}}));
    frame();
    // ALT, engaged before the knob turns, must still be the only lit legend.
    EXPECT_EQ(lit_legends(), std::vector<Legend>{Legend::alt});
}

}  // namespace
}  // namespace autoflight_test
