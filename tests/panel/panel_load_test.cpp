// Bringing a panel up from its configuration: gauges placed, faults reported by line, the
// rest of the panel still there, windows toggled by ident number.
#include <gtest/gtest.h>

#include "config_file.h"
#include "panel_host/module_locator.h"
#include "panel_layout/panel.h"

namespace {

using namespace panel_host;
using namespace panel_layout;

// A missing module file and a missing gauge each cost one problem at their line, while the two
// good autopilot entries are still placed.
TEST(PanelLoad, PlacesWhatExistsAndReportsWhatDoesNot) {
    ConfigFile file(
        "[Window00]\n"
        "size_mm=600,300\n"
        "ident=0\n"
        "gauge00=autoflight!autopilot, 10, 10\n"
        "gauge01=nosuchmodule!gauge, 0, 0\n"
        "gauge02=autoflight!nosuchgauge, 0, 0\n"
        "gauge03=autoflight!autopilot, 0, 150, 250\n");
    VariableStore store;
    PanelHost host(store);
    ModuleLocator modules(PANEL_MODULE_DIR);
    Panel panel(host, modules);
    // load returns its problems as ready-made message strings.
    const auto problems = panel.load(file.path());

    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].rfind(file.path() + ":5: module file not found: ", 0), 0u) << problems[0];
    // The module file looked for is the module name with .so appended.
    EXPECT_NE(problems[0].find("nosuchmodule.so"), std::string::npos) << problems[0];
    EXPECT_EQ(problems[1].rfind(file.path() + ":6: ", 0), 0u) << problems[1];
    EXPECT_NE(problems[1].find("has no gauge named \"nosuchgauge\""), std::string::npos) << problems[1];

    ASSERT_EQ(panel.gauges().size(), 2u);
    const PanelGauge& full = panel.gauges()[0];
    EXPECT_EQ(full.width, 500);  // the autopilot's design size
    EXPECT_EQ(full.height, 119);
    const PanelGauge& narrow = panel.gauges()[1];
    EXPECT_EQ(narrow.width, 250);  // a width alone keeps the proportions
    // 119 × 250 / 500 is 59.5, and the height is 59, so the scaled height is rounded down.
    EXPECT_EQ(narrow.height, 59);
}

// Reaching outside the window is a warning, not a fault: the gauge is placed all the same and the
// panel still opens.
TEST(PanelLoad, AGaugeReachingOutsideItsWindowIsReportedAndStillPlaced) {
    ConfigFile file(
        "[Window00]\n"
        "size_mm=600,150\n"
        "gauge00=autoflight!autopilot, 0, 0\n"       // 500 x 119: inside
        "gauge01=autoflight!autopilot, 200, 0\n"     // its right edge at 700
        "gauge02=autoflight!autopilot, 0, -5\n");    // above the top
    VariableStore store;
    PanelHost host(store);
    ModuleLocator modules(PANEL_MODULE_DIR);
    Panel panel(host, modules);
    const auto problems = panel.load(file.path());
    ASSERT_EQ(problems.size(), 2u);
    // gauge01 at x 200 with its width of 500 reaches to 700, past the window's 600; the warning
    // gives the gauge's size and place and the window's size.
    EXPECT_EQ(problems[0], file.path() +
                              ":4: warning: autoflight!autopilot (500 x 119 at 200, 0) reaches outside its window "
                              "(600 x 150)");
    EXPECT_EQ(problems[1].rfind(file.path() + ":5: warning: ", 0), 0u) << problems[1];
    EXPECT_EQ(panel.gauges().size(), 3u);
    EXPECT_TRUE(panel.opened());
}

// A window is shown or hidden through the host by its ident, while window_visible takes the
// window's number.
TEST(PanelLoad, WindowsShowAndHideByIdent) {
    ConfigFile file(
        "[Window00]\nsize_mm=100,100\nident=0\n"
        "[Window01]\nsize_mm=100,100\nvisible=0\nident=225\n");
    VariableStore store;
    PanelHost host(store);
    ModuleLocator modules(PANEL_MODULE_DIR);
    Panel panel(host, modules);
    EXPECT_TRUE(panel.load(file.path()).empty());
    EXPECT_TRUE(panel.window_visible(0));
    EXPECT_FALSE(panel.window_visible(1));
    // Ident 225 belongs to Window01, so toggling it flips that window, and a second toggle
    // restores it.
    host.toggle_window(225);
    EXPECT_TRUE(panel.window_visible(1));
    host.toggle_window(225);
    EXPECT_FALSE(panel.window_visible(1));
    EXPECT_FALSE(panel.window_visible(7));  // no such window
}

}  // namespace
