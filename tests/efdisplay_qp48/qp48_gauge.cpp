/*
 * Gives the qp48 fixture a first frame once the base setup has placed the panel, and finds which
 * VOR course the DIR knob steps by clicking its right half and reading the one event it sends.
 */
#include "qp48_gauge.h"

namespace efdisplay_qp48_test {

void Qp48Panel::SetUp() {
    GaugeTest::SetUp();
    if (HasFatalFailure()) return;
    frame();
}

int Qp48Panel::stepped_vor() {
    take_events();
    click("DIR right half");
    const Events sent = take_events();
    if (sent == Events{{event::kVor1CourseUp, 0}}) return 1;
    if (sent == Events{{event::kVor2CourseUp, 0}}) return 2;
    ADD_FAILURE() << "the DIR knob's right half sent " << ::testing::PrintToString(sent);
    return 0;
}

}  // namespace efdisplay_qp48_test
