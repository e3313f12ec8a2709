// Reading the simulator's panel configuration format.
#include <gtest/gtest.h>

#include "config_file.h"
#include "panel_layout/panel_config.h"

namespace {

using panel_layout::PanelConfigProblem;
using panel_layout::read_panel_config;

// Window titles come from the [Window Titles] section, matched to each window by the name of the
// section it is read from; a gauge entry is module!gauge followed by x, y and an optional width
// and height.
TEST(PanelConfig, ReadsWindowsTitlesAndGaugePlacements) {
    ConfigFile file(
        "; a comment\n"
        "[Window Titles]\n"
        "Window00=Main Panel\n"
        "Window01=GPS\n"
        "\n"
        "[Window00]\n"
        "size_mm=600,200\n"
        "window_pos=0,0\n"
        "visible=1\n"
        "ident=0\n"
        "gauge00=autoflight!autopilot, 10, 20\n"
        "gauge01=navstack!navcom1, 5, 150, 300\n"
        "\n"
        "[Window01]\n"
        "size_mm=300,100\n"
        "window_pos=50,60\n"
        "visible=0\n"
        "ident=225\n"
        "gauge00=navstack!xpndr, 0, 0, 300, 90\n");
    // read_panel_config appends each fault it finds here and still returns whatever it could read.
    std::vector<PanelConfigProblem> problems;
    const auto config = read_panel_config(file.path(), problems);
    // Well-formed input gives no problems at all, warnings included.
    EXPECT_TRUE(problems.empty());
    // Windows come back in file order, one for each [WindowNN] section; the titles section makes
    // none.
    ASSERT_EQ(config.windows.size(), 2u);

    const auto& main = config.windows[0];
    EXPECT_EQ(main.title, "Main Panel");
    EXPECT_EQ(main.ident, 0);
    EXPECT_TRUE(main.visible);
    // size_mm gives width then height; window_pos, checked on the GPS window, gives x then y in
    // the same order.
    EXPECT_EQ(main.width, 600);
    EXPECT_EQ(main.height, 200);
    ASSERT_EQ(main.gauges.size(), 2u);
    EXPECT_EQ(main.gauges[0].module, "autoflight");
    EXPECT_EQ(main.gauges[0].gauge, "autopilot");
    EXPECT_EQ(main.gauges[0].x, 10);
    EXPECT_EQ(main.gauges[0].y, 20);
    // A size part left out reads as -1: gauge00 names no width, and gauge01 names a width of 300
    // but no height.
    EXPECT_EQ(main.gauges[0].width, -1);
    // line is the file line of the entry; the panel load tests show gauge faults reported at these
    // numbers.
    EXPECT_EQ(main.gauges[0].line, 11);
    EXPECT_EQ(main.gauges[1].width, 300);
    EXPECT_EQ(main.gauges[1].height, -1);

    const auto& gps = config.windows[1];
    EXPECT_EQ(gps.title, "GPS");
    // ident is read as a plain number, and visible=0 reads as false.
    EXPECT_EQ(gps.ident, 225);
    EXPECT_FALSE(gps.visible);
    EXPECT_EQ(gps.x, 50);
    EXPECT_EQ(gps.y, 60);
    ASSERT_EQ(gps.gauges.size(), 1u);
    // The five-field form sets the height as well, here 90.
    EXPECT_EQ(gps.gauges[0].height, 90);
}

TEST(PanelConfig, EachFaultNamesItsLineAndTheRestIsKept) {
    struct Case {
        const char* entry;
        const char* fault;
    };
    // A module!gauge needs a name on both sides of the '!'; two to four numbers may follow it; a
    // size of 0 is not positive; a number too large to hold is reported as bad rather than
    // wrapped; ident takes no symbolic name.
    const Case cases[] = {
        {"gauge00=autopilot, 1, 2", "gauge entry must start with module!gauge"},
        {"gauge00=autoflight!, 1, 2", "gauge entry must start with module!gauge"},
        {"gauge00=autoflight!autopilot, 1", "gauge entry needs module!gauge, x, y[, w[, h]]"},
        {"gauge00=autoflight!autopilot, 1, 2, 3, 4, 5", "gauge entry needs module!gauge, x, y[, w[, h]]"},
        {"gauge00=autoflight!autopilot, one, 2", "gauge entry has a bad number \"one\""},
        {"gauge00=autoflight!autopilot, 1, 2, 0", "gauge width and height must be positive"},
        {"gauge00=autoflight!autopilot, 1, 2, 99999999999", "gauge entry has a bad number \"99999999999\""},
        {"size_mm=100", "size_mm needs a positive width and height"},
        {"size_mm=-5,10", "size_mm needs a positive width and height"},
        {"window_pos=3", "window_pos needs x, y"},
        {"visible=yes", "visible must be 0 or 1"},
        {"ident=MAIN_PANEL", "ident must be a window number"},
        {"this line has no equals sign", "malformed line"},
    };
    for (const Case& c : cases) {
        ConfigFile file(std::string("[Window00]\nsize_mm=100,50\n") + c.entry +
                        "\ngauge01=autoflight!autopilot, 3, 4\n");
        std::vector<PanelConfigProblem> problems;
        const auto config = read_panel_config(file.path(), problems);
        // Exactly one problem: a bad line is reported once, and the good lines round it add none.
        ASSERT_EQ(problems.size(), 1u) << c.entry;
        // A message is the file path, the line and the fault text, joined by colons.
        EXPECT_EQ(problems[0].message(), file.path() + ":3: " + c.fault) << c.entry;
        ASSERT_EQ(config.windows.size(), 1u) << c.entry;
        ASSERT_FALSE(config.windows[0].gauges.empty()) << c.entry;
        EXPECT_EQ(config.windows[0].gauges.back().x, 3) << c.entry;
    }
}

// A file that cannot be opened gives a single problem with no line number and an empty
// configuration.
TEST(PanelConfig, MissingFileIsOneProblemWithoutALine) {
    std::vector<PanelConfigProblem> problems;
    const auto config = read_panel_config("/nonexistent/panel.cfg", problems);
    ASSERT_EQ(problems.size(), 1u);
    // The reason after "cannot open:" is the system's text for the failed open.
    EXPECT_EQ(problems[0].message(), "/nonexistent/panel.cfg: cannot open: No such file or directory");
    EXPECT_TRUE(config.windows.empty());
    // read is false here; the next test shows it true for a file that opened but had faulty lines.
    EXPECT_FALSE(config.read);
}

// Faults do not stop reading: each bad line is reported in line order and the lines round it are
// still read.
TEST(PanelConfig, EveryFaultyLineIsReportedAndABrokenSectionPlacesNothing) {
    ConfigFile file(
        "[Window00]\n"                                   // 1
        "size_mm=100,50\n"                               // 2
        "no equals here\n"                               // 3
        "sise_mm=100,50\n"                               // 4
        "gauge00=autoflight!autopilot, 1, 2\n"           // 5
        "[Window01\n"                                    // 6
        "size_mm=300,100\n"                              // 7
        "gauge00=navstack!xpndr, 0, 0\n"                 // 8
        "neither this\n"                                 // 9
        "[Window02]\n"                                   // 10
        "size_mm=200,100\n"                              // 11
        "gauge00=navstack!audpnl, 5, 6\n");              // 12
    std::vector<PanelConfigProblem> problems;
    const auto config = read_panel_config(file.path(), problems);
    std::vector<std::string> messages;
    for (const auto& problem : problems) messages.push_back(problem.message());
    const std::string at = file.path() + ":";
    EXPECT_EQ(messages, (std::vector<std::string>{
                            at + "3: malformed line",
                            at + "4: warning: unknown key \"sise_mm\" is ignored",
                            at + "6: section header has no closing ]; its entries are not placed",
                            at + "9: malformed line",
                        }));
    // The entries under the broken header went nowhere: not into Window00 before it.
    ASSERT_EQ(config.windows.size(), 2u);
    EXPECT_EQ(config.windows[0].width, 100);
    ASSERT_EQ(config.windows[0].gauges.size(), 1u);
    EXPECT_EQ(config.windows[0].gauges[0].gauge, "autopilot");
    // section holds the header name without brackets; the broken Window01 makes no window, so
    // Window02 is the second.
    EXPECT_EQ(config.windows[1].section, "Window02");
    ASSERT_EQ(config.windows[1].gauges.size(), 1u);
    EXPECT_EQ(config.windows[1].gauges[0].gauge, "audpnl");
    EXPECT_TRUE(config.read);
}

// A line longer than the reader takes is one fault on its own line, placed nowhere, and the
// lines after it keep their numbers; a line just short of the limit is read whole.
TEST(PanelConfig, AnOverlongLineIsReportedOnceAndSkipped) {
    const std::string gauge = "gauge00=autoflight!autopilot, 1, 2";
    const std::string longest = gauge + std::string(199 - gauge.size(), ' ');
    ConfigFile file("[Window00]\n"                                         // 1
                    "size_mm=100,50\n"                                     // 2
                    "gauge01=navstack!xpndr, 0, 0, " + std::string(5000, '1') + "\n"  // 3
                    "no equals here\n"                                     // 4
                    + longest + "\n"                                       // 5
                    + longest + " \r\n"                                    // 6
                    + longest + "\r\n"                                     // 7
                    "gauge02=navstack!audpnl, 5, 6\n");                    // 8
    std::vector<PanelConfigProblem> problems;
    const auto config = read_panel_config(file.path(), problems);
    std::vector<std::string> messages;
    for (const auto& problem : problems) messages.push_back(problem.message());
    const std::string at = file.path() + ":";
    EXPECT_EQ(messages, (std::vector<std::string>{
                            at + "3: line is longer than 199 characters; it is skipped",
                            at + "4: malformed line",
                            at + "6: line is longer than 199 characters; it is skipped",
                        }));
    ASSERT_EQ(config.windows.size(), 1u);
    std::vector<std::pair<std::string, int>> placed;
    for (const auto& placement : config.windows[0].gauges) placed.emplace_back(placement.gauge, placement.line);
    EXPECT_EQ(placed, (std::vector<std::pair<std::string, int>>{{"autopilot", 5}, {"autopilot", 7}, {"audpnl", 8}}));
}

}  // namespace
