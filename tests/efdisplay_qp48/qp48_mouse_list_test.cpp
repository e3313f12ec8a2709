// Which parts of the panel take clicks, and with which cursor.
#include "qp48_gauge.h"

namespace efdisplay_qp48_test {
namespace {

// A clickable control and the cursor it must show under the mouse.
struct Control {
    const char* spot;
    int32_t cursor;
};

std::ostream& operator<<(std::ostream& out, const Control& c) { return out << c.spot; }

class Qp48Control : public Qp48Panel, public ::testing::WithParamInterface<Control> {};

// hover reports whether the spot lies in a mouse area and which cursor that area sets.
TEST_P(Qp48Control, ShowsItsCursorOverTheControl) {
    const HoverInfo info = hover(GetParam().spot);
    EXPECT_TRUE(info.over_area);
    EXPECT_EQ(info.cursor, GetParam().cursor);
}

// One source step from VOR 1 would make stepped_vor return 2, so 1 shows a right click on NAV left
// the source alone.
TEST_P(Qp48Control, TakesNoRightClick) {
    click(GetParam().spot, MouseButton::right);
    EXPECT_TRUE(take_events().empty());
    EXPECT_EQ(stepped_vor(), 1) << "a right click stepped the navigation source";
}

// The knob halves show the decrease and increase cursors; every other listed control shows the
// push cursor.
INSTANTIATE_TEST_SUITE_P(
    Controls, Qp48Control,
    ::testing::Values(Control{"NAV", panel_abi::kCursorPush},
                      Control{"DIR centre", panel_abi::kCursorPush},
                      Control{"single arrow", panel_abi::kCursorPush},
                      Control{"double arrow", panel_abi::kCursorPush},
                      Control{"SYNC centre", panel_abi::kCursorPush},
                      Control{"TST/REF knob", panel_abi::kCursorPush},
                      Control{"DIR left half", panel_abi::kCursorDecrease},
                      Control{"DIR right half", panel_abi::kCursorIncrease},
                      Control{"SYNC left half", panel_abi::kCursorDecrease},
                      Control{"SYNC right half", panel_abi::kCursorIncrease}),
    [](const auto& info) { return test_name(info.param.spot); });

// Painted controls lie in no mouse area, send nothing when clicked and leave the source at VOR 1.
TEST_F(Qp48Panel, PaintedOnlyControlsTakeNoClicks) {
    for (const char* spot : kPaintedControls) {
        EXPECT_FALSE(hover(spot).over_area) << spot;
        click(spot);
        EXPECT_TRUE(take_events().empty()) << spot;
    }
    EXPECT_EQ(stepped_vor(), 1) << "a painted control stepped the navigation source";
}

}  // namespace
}  // namespace efdisplay_qp48_test
