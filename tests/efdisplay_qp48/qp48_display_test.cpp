// The panel's selections as a situation display on the same panel shows them: the bearing
// buttons pick what each bearing pointer follows, TST/REF switches ground speed and time to
// go, NAV the navigation source; the display's compass card refreshes the heading that
// course direct uses.
#include "qp48_gauge.h"

#include <string>

namespace efdisplay_qp48_test {
namespace {

// Depths of the situation display's elements in its single-chain tree.
constexpr int kBearing1Pointer = 4;
constexpr int kBearing2Pointer = 5;
constexpr int kSpeedOrTime = 14;
constexpr int kBearing2Label = 18;
constexpr int kBearing1Label = 19;
constexpr int kAnnunciator = 20;

class Qp48WithDisplay : public Qp48Panel {
protected:
    void SetUp() override {
        Qp48Panel::SetUp();
        display_ = place_another({"efdisplay", "qd42ehsi"});
        ASSERT_NE(display_, kNoInstance);
        frame();
    }

    const ElementState& at_depth(int depth) const {
        return GaugeBench::element(display_, {.name = "of the display", .depth = depth});
    }

    InstanceId display_ = kNoInstance;
};

struct BearingButton {
    const char* name;
    const char* spot;
    int pointer_depth;
    int label_depth;
    int other_label_depth;
};

std::ostream& operator<<(std::ostream& out, const BearingButton& b) { return out << b.name; }

class Qp48BearingButton : public Qp48WithDisplay,
                          public ::testing::WithParamInterface<BearingButton> {};

TEST_P(Qp48BearingButton, CyclesOffVor1Vor2GpsAdf) {
    const BearingButton& b = GetParam();
    const char* const labels[] = {"    ", "VOR 1", "VOR 2", "GPS  ", "ADF  ", "    "};
    for (int clicks = 0; clicks < 6; ++clicks) {
        EXPECT_EQ(at_depth(b.label_depth).text, labels[clicks]) << "after " << clicks << " clicks";
        EXPECT_EQ(at_depth(b.pointer_depth).hidden, clicks % 5 == 0)
            << "after " << clicks << " clicks";
        EXPECT_EQ(at_depth(b.other_label_depth).text, "    ") << "the other pointer's label";
        click(b.spot);
        frame();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, Qp48BearingButton,
    ::testing::Values(
        BearingButton{"SingleArrow", "single arrow", kBearing1Pointer, kBearing1Label,
                      kBearing2Label},
        BearingButton{"DoubleArrow", "double arrow", kBearing2Pointer, kBearing2Label,
                      kBearing1Label}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Qp48WithDisplay, TstRefSwitchesGroundSpeedAndTimeToGo) {
    set(token::kGpsGroundSpeed, 51.44);
    set(token::kDme1Distance, 10.0);
    set(token::kDme1Speed, 120.0);
    frame();
    EXPECT_EQ(at_depth(kSpeedOrTime).text, " 99 KT");
    click("TST/REF knob");
    frame();
    EXPECT_EQ(at_depth(kSpeedOrTime).text, "05:00");
    click("TST/REF knob");
    frame();
    EXPECT_EQ(at_depth(kSpeedOrTime).text, " 99 KT");
}

TEST_F(Qp48WithDisplay, NavButtonStepsTheAnnunciator) {
    // VOR 1, VOR 2, GPS, ADF, VOR 1 with no localizer tuned.
    const int cases[] = {0, 2, 4, 5, 0};
    for (int clicks = 0; clicks < 5; ++clicks) {
        EXPECT_EQ(at_depth(kAnnunciator).icon_case, cases[clicks]) << "after " << clicks;
        click("NAV");
        frame();
    }
}

TEST_F(Qp48WithDisplay, CourseDirectUsesTheHeadingTheCompassCardRefreshed) {
    set(token::kHeading, 20.0);
    frame();
    set(token::kHeading, 200.0);  // not refreshed until the next frame
    set(token::kVor1RelativeBearing, 350.2);
    click("DIR centre");
    EXPECT_EQ(take_events(), (Events{{event::kSetVor1Course, 11}}));
}

}  // namespace
}  // namespace efdisplay_qp48_test
