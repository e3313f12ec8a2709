// The help a pilot sees resting the pointer anywhere on the default panel, as the window places
// it: the whole tooltip on the panel, never over what it describes and never over a readout of
// the gauge it belongs to (the transponder code's help, say, stays off the code and off the
// flight level beside it).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "running_panel.h"
#include "tooltip.h"

namespace {

using panel_view::overlaps;
using panel_view::PixelRect;
using panel_apps::Tooltip;

std::string describe(const PixelRect& rect) {
    return "(" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " + std::to_string(rect.width) + " x " +
           std::to_string(rect.height) + ")";
}

TEST(DefaultPanelTooltips, StayOnThePanelClearOfWhatTheyDescribeAndOfEveryReadout) {
    panel_apps::RunningPanel panel(PANEL_MODULE_DIR, PANEL_DEFAULT_CONFIG);
    ASSERT_TRUE(panel.has_panel());
    ASSERT_EQ(panel.problems(), std::vector<std::string>{});
    for (int frame = 0; frame < 2; ++frame) panel.advance_frame();
    const panel_view::Compositor& compositor = panel.compositor();

    std::set<std::string> texts;
    // Every third pixel: the smallest control with help is far wider than that.
    for (int y = 0; y < compositor.canvas_height(); y += 3) {
        for (int x = 0; x < compositor.canvas_width(); x += 3) {
            const Tooltip tooltip = panel_apps::tooltip_at(panel, x, y);
            if (tooltip.text.empty()) continue;
            texts.insert(tooltip.text);
            const auto point = compositor.gauge_at(x, y);
            ASSERT_TRUE(point.has_value());
            const std::string where = "\"" + tooltip.text + "\" for (" + std::to_string(x) + ", " +
                                      std::to_string(y) + ") at " + describe(tooltip.box);
            EXPECT_GE(tooltip.box.x, 0) << where;
            EXPECT_GE(tooltip.box.y, 0) << where;
            EXPECT_LE(tooltip.box.x + tooltip.box.width, compositor.canvas_width()) << where;
            EXPECT_LE(tooltip.box.y + tooltip.box.height, compositor.canvas_height()) << where;
            const panel_host::HoverInfo help = panel.host().hover(point->instance, point->x, point->y);
            const PixelRect described = compositor.to_canvas(point->instance, help.help_box);
            EXPECT_FALSE(overlaps(tooltip.box, described)) << where << " over " << describe(described);
            for (const PixelRect& readout : compositor.readouts(point->instance))
                ASSERT_FALSE(overlaps(tooltip.box, readout))
                    << where << " over the readout at " << describe(readout);
        }
    }
    // The transponder code, the quadrant's levers, the engine monitor, the dials and the
    // switch panel all offered their help.
    EXPECT_TRUE(texts.contains("Transponder code"));
    EXPECT_TRUE(texts.contains("switch panel"));
    EXPECT_GE(texts.size(), 14u);
}

}  // namespace
