// The quadrant's mouse list: one tooltip group per lever, a push cursor over each strip,
// and no lever handler called once the gauge is removed.
#include <string>

#include "quadrant_gauge.h"

namespace powerquad_test {
namespace {

struct HoverCase {
    int x;
    int y;
    uint32_t help_id;  // 0: no lever's tooltip
    bool over_strip;
};

const HoverCase kHovers[] = {
    {20, 34, help::kPowerLever, true},   // power
    {0, 34, help::kPowerLever, false},   // the power group's left edge, left of its strip
    {37, 0, help::kPowerLever, true},
    {38, 67, 0, true},        // the power strip's last column lies outside its group
    {54, 34, help::kPropellerLever, true},   // propeller
    {43, 67, help::kPropellerLever, true},
    {80, 34, help::kMixtureLever, true},   // mixture
    {92, 0, help::kMixtureLever, true},
    {40, 34, 0, false},       // between the power and propeller strips
    {100, 34, 0, false},      // right of the mixture strip
};

using QuadrantMouseList = QuadrantPanel;

TEST_F(QuadrantMouseList, EachLeverHasItsTooltipAndAPushCursorOverItsStrip) {
    for (const HoverCase& c : kHovers) {
        SCOPED_TRACE("at " + std::to_string(c.x) + ", " + std::to_string(c.y));
        const HoverInfo over = hover({"point", c.x, c.y});
        EXPECT_EQ(over.help_id, c.help_id);
        EXPECT_EQ(over.over_area, c.over_strip);
        EXPECT_EQ(over.cursor, c.over_strip ? panel_abi::kCursorPush : panel_abi::kCursorNone);
    }
}

// Removing one quadrant withdraws its levers, even in the middle of a drag; a quadrant placed
// beside it keeps its own.
TEST_F(QuadrantMouseList, ARemovedQuadrantCallsNoLeverHandler) {
    const InstanceId kept = place_another();
    const InstanceId removed = gauge();
    press(removed, on_strip(kPower, 34));
    ASSERT_EQ(take_events(), (Events{{kPower.key_event, 8191}}));

    remove(removed);
    move(removed, on_strip(kPower, 0));
    frame();
    release();
    drag(removed, {on_strip(kMixture, 10), on_strip(kMixture, 20)});
    EXPECT_TRUE(take_events().empty());
    EXPECT_FALSE(host().has_instance(removed));

    drag(kept, {on_strip(kMixture, 0)});
    EXPECT_EQ(take_events(), (Events{{kMixture.key_event, kLeverForward}}));
}

// Placed twice, both quadrants show the same simulator levers.
TEST_F(QuadrantMouseList, TwoQuadrantsShowTheSameLevers) {
    const InstanceId second = place_another();
    set(kPropeller.token, kLeverForward);
    frame();
    int propeller_knobs = 0;
    for (const ElementState& state : elements(second)) {
        if (state.kind != panel_abi::kSlider || state.element->image_id != kPropeller.knob_image)
            continue;
        ++propeller_knobs;
        EXPECT_EQ(state.slider_y, knob(kPropeller).slider_y);
        EXPECT_LT(state.slider_y, -40.0);
    }
    EXPECT_EQ(propeller_knobs, 1);
    drag(second, {on_strip(kPower, 67)});
    EXPECT_EQ(take_events(), (Events{{kPower.key_event, 240}}));
}

}  // namespace
}  // namespace powerquad_test
