/*
 * SetUp places the display, runs a frame and requires ten elements; select_nav_source places the
 * control panel once and clicks NAV, keeping nav_source_ in step with the 1 to 4 cycle; item
 * returns the element whose depth matches the Item's value.
 */
#include "eadi_gauge.h"

namespace efdisplay_eadi_test {

namespace {

constexpr size_t kElementCount = 10;

}  // namespace

void EadiPanel::SetUp() {
    GaugeTest::SetUp();
    if (HasFatalFailure()) return;
    frame();
    ASSERT_EQ(elements().size(), kElementCount);
}

void EadiPanel::select_nav_source(int source) {
    if (control_panel_ == kNoInstance) {
        control_panel_ = place_another(kControlPanel);
        ASSERT_NE(control_panel_, kNoInstance);
    }
    for (int clicks = 0; nav_source_ != source && clicks < 4; ++clicks) {
        click(control_panel_, "NAV");
        nav_source_ = nav_source_ % 4 + 1;
    }
}

const ElementState& EadiPanel::item(Item which, InstanceId instance) const {
    const int depth = static_cast<int>(which);
    const auto& states = elements(instance);
    const auto index = static_cast<size_t>(depth);
    if (index < states.size() && states[index].depth == depth) return states[index];
    ADD_FAILURE() << "no element at depth " << depth;
    static const ElementState none;
    return none;
}

}  // namespace efdisplay_eadi_test
