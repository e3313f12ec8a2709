// The vertical modes the panel runs: ALT, VS and the capture strip each engage with their
// targets and the engage pair, disengage with the disengage pair, and replace one another.
#include <cmath>
#include <limits>
#include <string_view>

#include "autopilot_gauge.h"

namespace autoflight_test {
namespace {

// A vertical speed to fly and the VS target the engage events must then carry. Values past the
// int32 range are expected to clamp to its limits, and NaN is expected to give 0.
struct VsCase {
    double feet_per_minute;
    int32_t target;
};

// Prints the parameter in gtest's failure output as "<speed> fpm".
std::ostream& operator<<(std::ostream& out, const VsCase& c) {
    return out << c.feet_per_minute << " fpm";
}

class AutopilotVsEngage : public AutopilotPanel,
                          public ::testing::WithParamInterface<VsCase> {};

// The engage events take the vertical-speed target first and the altitude target second, so VS is
// expected to send its target with an altitude of 0.
TEST_P(AutopilotVsEngage, SendsTheCurrentVerticalSpeedAsTarget) {
    set_vertical_speed_fpm(GetParam().feet_per_minute);
    click("VS");
    EXPECT_EQ(take_events(), engage_events(GetParam().target, 0));
}

// Slower than 100 fpm either way engages at 100 up; the target is truncated toward zero.
INSTANTIATE_TEST_SUITE_P(
    Targets, AutopilotVsEngage,
    ::testing::Values(VsCase{-50, 100}, VsCase{-100, -100}, VsCase{1234.9, 1234},
                      VsCase{0, 100}, VsCase{99.9, 100}, VsCase{-99.9, 100}, VsCase{100, 100},
                      VsCase{-1234.9, -1234}, VsCase{1e12, std::numeric_limits<int32_t>::max()},
                      VsCase{-1e12, std::numeric_limits<int32_t>::min()},
                      VsCase{std::numeric_limits<double>::quiet_NaN(), 0}));

// ALT truncates the current altitude toward zero: 4500.7 gives 4500, and -120.9 gives -120, not
// -121.
TEST_F(AutopilotPanel, AltHoldsTheCurrentAltitudeAndTogglesOff) {
    set(token::kAutopilotMaster, 1);
    set(token::kAltitude, 4500.7);
    click("ALT");
    EXPECT_EQ(take_events(), engage_events(0, 4500));
    // Legends are read only after a frame, so each check of lit_legends follows frame().
    frame();
    EXPECT_EQ(lit_legends(), std::vector<Legend>{Legend::alt});

    click("ALT");
    EXPECT_EQ(take_events(), disengage_events());
    frame();
    EXPECT_TRUE(lit_legends().empty());

    set(token::kAltitude, -120.9);
    // After a disengage the same button engages again from scratch, taking the new altitude.
    click("ALT");
    EXPECT_EQ(take_events(), engage_events(0, -120));
}

TEST_F(AutopilotPanel, VsTogglesOff) {
    set(token::kAutopilotMaster, 1);
    set_vertical_speed_fpm(-800);
    click("VS");
    EXPECT_EQ(take_events(), engage_events(-800, 0));
    frame();
    EXPECT_EQ(lit_legends(), std::vector<Legend>{Legend::vs});

    click("VS");
    EXPECT_EQ(take_events(), disengage_events());
    frame();
    EXPECT_TRUE(lit_legends().empty());
}

// Capture sends both targets truncated: -700.9 and 8000.6 give -700 and 8000. It lights the ALT
// legend, since no legend of its own is checked.
TEST_F(AutopilotPanel, CaptureFliesToTheAltitudeTargetAtTheVerticalSpeedTarget) {
    set(token::kAutopilotMaster, 1);
    set(token::kAltitudeTarget, 8000.6);
    set(token::kVerticalSpeedTarget, -700.9);
    click("capture");
    EXPECT_EQ(take_events(), engage_events(-700, 8000));
    frame();
    EXPECT_EQ(lit_legends(), std::vector<Legend>{Legend::alt});

    click("capture");
    EXPECT_EQ(take_events(), disengage_events());
    frame();
    EXPECT_TRUE(lit_legends().empty());
}

// Any altitude target that truncates to 0, from 0.9 or from -0.9, counts as none, so the click
// sends nothing.
TEST_F(AutopilotPanel, CaptureWithoutAltitudeTargetDoesNothing) {
    set(token::kAutopilotMaster, 1);
    set(token::kVerticalSpeedTarget, 500);
    for (double no_target : {0.0, 0.9, -0.9}) {
        set(token::kAltitudeTarget, no_target);
        click("capture");
        EXPECT_TRUE(take_events().empty()) << "target " << no_target;
    }

    // Not even a disengage while capture is engaged.
    set(token::kAltitudeTarget, 9000);
    click("capture");
    // Discards the engage events so that only the next click's events are checked.
    take_events();
    set(token::kAltitudeTarget, 0);
    click("capture");
    EXPECT_TRUE(take_events().empty());
    frame();
    // The ignored click left the engaged state alone, so the following click with a target
    // disengages it.
    EXPECT_TRUE(lit(Legend::alt)) << "capture stays engaged";

    set(token::kAltitudeTarget, 9000);
    click("capture");
    EXPECT_EQ(take_events(), disengage_events());
}

// Engaging one vertical mode while another is engaged replaces it without a disengage; the
// replaced mode's button then engages again instead of disengaging.
struct Replacement {
    // Button clicked first.
    const char* first;
    // Button that then replaces the first.
    const char* second;
    // The only legend expected after the replacement.
    Legend lit_after;
};

std::ostream& operator<<(std::ostream& out, const Replacement& r) {
    return out << r.second << " over " << r.first;
}

class AutopilotModeReplacement : public AutopilotPanel,
                        public ::testing::WithParamInterface<Replacement> {
protected:
    // The base SetUp runs first. The four values are all distinct, so the three modes' engage
    // events differ: ALT gives (0, 4500), VS gives (800, 0) and capture gives (500, 9000).
    void SetUp() override {
        AutopilotPanel::SetUp();
        set(token::kAutopilotMaster, 1);
        set(token::kAltitude, 4500);
        set_vertical_speed_fpm(800);
        set(token::kAltitudeTarget, 9000);
        set(token::kVerticalSpeedTarget, 500);
    }
    // Any name other than "ALT" or "VS" is taken as the capture button.
    static Events engage_of(std::string_view button) {
        if (button == "ALT") return engage_events(0, 4500);
        if (button == "VS") return engage_events(800, 0);
        return engage_events(500, 9000);
    }
};

TEST_P(AutopilotModeReplacement, SecondModeReplacesTheFirst) {
    const Replacement& r = GetParam();
    click(r.first);
    // The first mode's engage events are dropped so that only the replacement is compared.
    take_events();

    click(r.second);
    EXPECT_EQ(take_events(), engage_of(r.second));
    frame();
    EXPECT_EQ(lit_legends(), std::vector<Legend>{r.lit_after});

    click(r.first);
    EXPECT_EQ(take_events(), engage_of(r.first));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, AutopilotModeReplacement,
    ::testing::Values(Replacement{"VS", "ALT", Legend::alt},
                      Replacement{"ALT", "VS", Legend::vs},
                      Replacement{"capture", "VS", Legend::vs},
                      Replacement{"VS", "capture", Legend::alt},
                      Replacement{"ALT", "capture", Legend::alt},
                      Replacement{"capture", "ALT", Legend::alt}));

// Engage and disengage are clicked on different instances, and both show the legend, so the mode
// state is shared and not held per instance.
TEST_F(AutopilotPanel, TwoPlacedAutopilotsShareTheModes) {
    const InstanceId second = place_another();
    set(token::kAutopilotMaster, 1);
    set(token::kAltitude, 3000);
    click(second, "ALT");
    EXPECT_EQ(take_events(), engage_events(0, 3000));
    frame();
    EXPECT_TRUE(lit(Legend::alt, gauge()));
    EXPECT_TRUE(lit(Legend::alt, second));

    click(gauge(), "ALT");
    EXPECT_EQ(take_events(), disengage_events());
    frame();
    EXPECT_FALSE(lit(Legend::alt, gauge()));
    EXPECT_FALSE(lit(Legend::alt, second));
}

}  // namespace
}  // namespace autoflight_test
