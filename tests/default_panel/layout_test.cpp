// The default panel laid out: within a window no gauge stands over another; the windows a pilot
// opens never stand over one another, so that whatever is shown together hides nothing; and a
// window shown from the start hides no gauge of the panel beneath it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "running_panel.h"

namespace {

using panel_layout::PanelGauge;
using panel_layout::PanelWindow;
using panel_view::overlaps;
using panel_view::PixelRect;

class DefaultPanelLayout : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(running.problems(), std::vector<std::string>{}); }

    const std::vector<PanelWindow>& windows() const { return panel.config().windows; }
    static PixelRect rect_of(const PanelWindow& window) { return {window.x, window.y, window.width, window.height}; }
    // Where a gauge stands on the panel.
    PixelRect rect_of(const PanelGauge& gauge) const { return running.compositor().placed_rect(gauge); }
    std::string name_of(const PanelGauge& gauge) const {
        const size_t index = size_t(&gauge - panel.gauges().data());
        size_t counted = 0;
        for (const PanelWindow& window : windows()) {
            if (index < counted + window.gauges.size()) {
                const panel_layout::GaugePlacement& placed = window.gauges[index - counted];
                return window.section + " " + placed.module + "!" + placed.gauge;
            }
            counted += window.gauges.size();
        }
        return "?";
    }

    panel_apps::RunningPanel running{PANEL_MODULE_DIR, PANEL_DEFAULT_CONFIG};
    const panel_layout::Panel& panel = running.layout();
};

TEST_F(DefaultPanelLayout, NoGaugeStandsOverAnotherOfItsWindow) {
    const auto& gauges = panel.gauges();
    ASSERT_EQ(gauges.size(), [&] {
        size_t placed = 0;
        for (const PanelWindow& window : windows()) placed += window.gauges.size();
        return placed;
    }());
    for (size_t a = 0; a < gauges.size(); ++a)
        for (size_t b = a + 1; b < gauges.size(); ++b)
            if (gauges[a].window == gauges[b].window) {
                EXPECT_FALSE(overlaps(rect_of(gauges[a]), rect_of(gauges[b])))
                    << name_of(gauges[a]) << " and " << name_of(gauges[b]);
            }
}

// The first window is the panel itself; the others are shown over it.
TEST_F(DefaultPanelLayout, TheWindowsShownOverThePanelNeverOverlapOneAnother) {
    ASSERT_GE(windows().size(), 3u);
    for (size_t a = 1; a < windows().size(); ++a)
        for (size_t b = a + 1; b < windows().size(); ++b)
            EXPECT_FALSE(overlaps(rect_of(windows()[a]), rect_of(windows()[b])))
                << windows()[a].section << " and " << windows()[b].section;
}

TEST_F(DefaultPanelLayout, AWindowShownFromTheStartHidesNoGaugeBeneathIt) {
    for (size_t above = 1; above < windows().size(); ++above) {
        if (!windows()[above].visible) continue;
        for (const PanelGauge& gauge : panel.gauges())
            if (gauge.window < above) {
                EXPECT_FALSE(overlaps(rect_of(windows()[above]), rect_of(gauge)))
                    << windows()[above].section << " over " << name_of(gauge);
            }
    }
}

}  // namespace
