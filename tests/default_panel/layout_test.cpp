// The default panel laid out: within a window no gauge stands over another; the windows a pilot
// opens never stand over one another, so that whatever is shown together hides nothing; and a
// window shown from the start hides no gauge of the panel beneath it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel_host/module_locator.h"
#include "panel_host/panel_host.h"
#include "panel_variables/variable_store.h"
#include "panel_view/panel.h"

namespace {

struct Rect {
    int x, y, width, height;
    bool overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }
};

class DefaultPanelLayout : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(panel.load(PANEL_DEFAULT_CONFIG), std::vector<std::string>{}); }

    const std::vector<panel_view::PanelWindow>& windows() const { return panel.config().windows; }
    static Rect rect_of(const panel_view::PanelWindow& window) { return {window.x, window.y, window.width, window.height}; }
    // Where a gauge stands on the panel.
    Rect rect_of(const panel_view::PanelGauge& gauge) const {
        const panel_view::PanelWindow& window = windows()[gauge.window];
        return {window.x + gauge.x, window.y + gauge.y, gauge.width, gauge.height};
    }
    std::string name_of(const panel_view::PanelGauge& gauge) const {
        const size_t index = size_t(&gauge - panel.gauges().data());
        size_t counted = 0;
        for (const panel_view::PanelWindow& window : windows()) {
            if (index < counted + window.gauges.size()) {
                const panel_view::GaugePlacement& placed = window.gauges[index - counted];
                return window.section + " " + placed.module + "!" + placed.gauge;
            }
            counted += window.gauges.size();
        }
        return "?";
    }

    panel_variables::VariableStore store;
    panel_host::PanelHost host{store};
    const panel_host::ModuleLocator modules{PANEL_MODULE_DIR};
    panel_view::Panel panel{host, modules};
};

TEST_F(DefaultPanelLayout, NoGaugeStandsOverAnotherOfItsWindow) {
    const auto& gauges = panel.gauges();
    ASSERT_EQ(gauges.size(), [&] {
        size_t placed = 0;
        for (const panel_view::PanelWindow& window : windows()) placed += window.gauges.size();
        return placed;
    }());
    for (size_t a = 0; a < gauges.size(); ++a)
        for (size_t b = a + 1; b < gauges.size(); ++b)
            if (gauges[a].window == gauges[b].window)
                EXPECT_FALSE(rect_of(gauges[a]).overlaps(rect_of(gauges[b])))
                    << name_of(gauges[a]) << " and " << name_of(gauges[b]);
}

// The first window is the panel itself; the others are shown over it.
TEST_F(DefaultPanelLayout, TheWindowsShownOverThePanelNeverOverlapOneAnother) {
    ASSERT_GE(windows().size(), 3u);
    for (size_t a = 1; a < windows().size(); ++a)
        for (size_t b = a + 1; b < windows().size(); ++b)
            EXPECT_FALSE(rect_of(windows()[a]).overlaps(rect_of(windows()[b])))
                << windows()[a].section << " and " << windows()[b].section;
}

TEST_F(DefaultPanelLayout, AWindowShownFromTheStartHidesNoGaugeBeneathIt) {
    for (size_t above = 1; above < windows().size(); ++above) {
        if (!windows()[above].visible) continue;
        for (const panel_view::PanelGauge& gauge : panel.gauges())
            if (gauge.window < above)
                EXPECT_FALSE(rect_of(windows()[above]).overlaps(rect_of(gauge)))
                    << windows()[above].section << " over " << name_of(gauge);
    }
}

}  // namespace
