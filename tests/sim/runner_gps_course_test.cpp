// The GPS driving NAV 1, as a pilot sees it: with the GPS/NAV/COM unit's CDI on GPS and the
// autopilot in NAV, the situation display shows the same course and deviation in VOR 1 as in
// GPS, the GPS's leg, and the deviation dies away as the autopilot flies that leg.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runner_flight.h"

namespace sim_runner_test {
namespace {

// The autopilot head's NAV button, the GPS/NAV/COM unit's CDI button and the display control
// panel's NAV button, which steps the display's source VOR 1, VOR 2, GPS, ADF, VOR 1...
constexpr const char* kSetUp =
    "place ap autoflight autopilot\n"
    "place nav navstack navcom1\n"
    "place hsi efdisplay qd42ehsi\n"
    "place cp efdisplay qp48\n"
    "frames 1\n"
    "click ap 100 85\n"
    "click nav 140 190\n"
    "frames 1\n";
constexpr const char* kNextSourceTwice = "click cp 220 50\nclick cp 220 50\nframes 1\n";
// The display's deviation bar, course pointer, course readout and source annunciator; the
// unit's desired track.
constexpr const char* kShow = "show hsi 2\nshow hsi 3\nshow hsi 13\nshow hsi 20\nshow nav 11\n";

// What the situation display shows.
struct Display {
    double bar_x;
    double pointer;
    std::string course;
    int source;
    std::string desired_track;
};

std::vector<Display> displays(const std::vector<std::string>& lines) {
    const std::vector<std::string> elements = lines_of_type(lines, "element");
    std::vector<Display> shown;
    for (size_t at = 0; at + 5 <= elements.size(); at += 5)
        shown.push_back({.bar_x = field(elements[at], "x"),
                         .pointer = field(elements[at + 1], "value"),
                         .course = text_field(elements[at + 2], "text"),
                         .source = static_cast<int>(field(elements[at + 3], "case")),
                         .desired_track = text_field(elements[at + 4], "text")});
    return shown;
}

constexpr int kVor1 = 0, kGps = 4;  // the annunciator's pictures

TEST(GpsDrivesNav1ThroughThePanel, TheDisplayShowsTheLegInVor1AsInGpsWhileTheAutopilotFliesIt) {
    std::string script = kSetUp;
    // At once, in VOR 1, then in GPS; three minutes later the same, back in VOR 1 first.
    script += kShow;
    script += kNextSourceTwice;
    script += kShow;
    script += kNextSourceTwice;  // ADF, VOR 1
    script += "frames 3240\n";
    script += kShow;
    script += kNextSourceTwice;
    script += kShow;
    script += "token 0x342\ntoken 0x34f\n";
    const std::vector<std::string> lines = run_with_aircraft(script);
    const std::vector<Display> shown = displays(lines);
    ASSERT_EQ(shown.size(), 4u);

    for (int moment : {0, 2}) {
        SCOPED_TRACE(moment == 0 ? "at once" : "three minutes later");
        const Display& vor1 = shown[moment];
        const Display& gps = shown[moment + 1];
        EXPECT_EQ(vor1.source, kVor1);
        EXPECT_EQ(gps.source, kGps);
        // One course: the GPS leg's desired track, on the pointer and in the readout.
        EXPECT_EQ(vor1.course, "CRS " + vor1.desired_track);
        EXPECT_EQ(gps.course, vor1.course);
        EXPECT_NEAR(gps.pointer, vor1.pointer, 0.5);
        // One deviation: the display in VOR 1 shows what it shows in GPS (which drops the
        // fraction of a unit, 0.4 pixel).
        EXPECT_NEAR(gps.bar_x, vor1.bar_x, 0.4);
    }
    // At start the aircraft is 0.6 of a mile off the leg: a deviation to see...
    EXPECT_GT(std::abs(shown[0].bar_x), 5.0);
    // ... that the autopilot, flying the leg, takes away.
    EXPECT_LT(std::abs(shown[2].bar_x), 0.5);
    const std::vector<std::string> tokens = lines_of_type(lines, "token");
    ASSERT_EQ(tokens.size(), 2u);
    const double track_deg = field(tokens[0], "value") * 57.29578;
    EXPECT_NEAR(track_deg, field(tokens[1], "value"), 0.5) << "flying the leg's track";
}

}  // namespace
}  // namespace sim_runner_test
