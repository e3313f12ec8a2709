// The NAV button steps the module-wide navigation source, which decides the VOR whose course
// the DIR knob steps.
#include "qp48_gauge.h"

namespace efdisplay_qp48_test {
namespace {

TEST_F(Qp48Panel, NavButtonCyclesVor1Vor2GpsAdf) {
    // Sources 1, 2, 3, 4, 1, 2: only VOR 2 steps the VOR 2 course.
    const int expected_vor[] = {1, 2, 1, 1, 1, 2};
    for (int clicks = 0; clicks < 6; ++clicks) {
        EXPECT_EQ(stepped_vor(), expected_vor[clicks]) << "after " << clicks << " NAV clicks";
        click("NAV");
    }
    EXPECT_TRUE(take_events().empty()) << "the NAV button sends no key event";
}

TEST_F(Qp48Panel, NavButtonHeldStepsOnce) {
    hold("NAV", 40);
    EXPECT_EQ(stepped_vor(), 2);
    click("NAV");
    EXPECT_EQ(stepped_vor(), 1) << "source 3 after two steps";
}

TEST_F(Qp48Panel, SelectionButtonsSendNoKeyEvents) {
    for (const char* spot : {"single arrow", "double arrow", "TST/REF knob"}) {
        click_times(spot, 6);
        EXPECT_TRUE(take_events().empty()) << spot;
    }
    EXPECT_EQ(stepped_vor(), 1) << "only the NAV button steps the navigation source";
}

TEST_F(Qp48Panel, TwoPlacedPanelsShareTheNavigationSource) {
    const InstanceId other = place_another();
    click(other, "NAV");
    EXPECT_EQ(stepped_vor(), 2);
    click("NAV");
    click(other, "DIR right half");
    EXPECT_EQ(take_events(), (Events{{event::kVor1CourseUp, 0}})) << "source 3 on the other panel";
}

}  // namespace
}  // namespace efdisplay_qp48_test
