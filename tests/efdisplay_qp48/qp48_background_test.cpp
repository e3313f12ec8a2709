// The panel draws its background only, at the picture's size, and no simulator failure
// darkens it or stops its controls.
#include "qp48_gauge.h"

namespace efdisplay_qp48_test {
namespace {

TEST_F(Qp48Panel, DrawsOnlyItsBackgroundAtItsDesignSize) {
    const panel_abi::ImageSize size = design_size();
    EXPECT_EQ(size.width, 413);
    EXPECT_EQ(size.height, 132);
    const auto& states = elements();
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].kind, panel_abi::kStaticImage);
    EXPECT_TRUE(states[0].drawn);
}

TEST_F(Qp48Panel, FailuresLeaveThePanelDrawnAndWorking) {
    for (uint32_t key : {failure::kElectrical, failure::kAvionics, failure::kCompass}) fail(key);
    frame();
    EXPECT_TRUE(elements()[0].drawn);
    EXPECT_FALSE(elements()[0].failed);
    click("NAV");
    EXPECT_EQ(stepped_vor(), 2);
}

}  // namespace
}  // namespace efdisplay_qp48_test
