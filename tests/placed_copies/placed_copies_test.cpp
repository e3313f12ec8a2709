// A gauge placed twice (the main panel and a pop-up window) shows the same thing in both
// places, however long the flight: the copies' throttled texts are rebuilt for each copy.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "panel_abi/vocabulary/tokens.h"
#include "panel_session.h"

namespace {

std::vector<std::string> texts_of(const panel_host::PanelHost& host, panel_host::InstanceId instance) {
    std::vector<std::string> texts;
    for (const panel_host::ElementState& state : host.elements(instance)) texts.push_back(state.text);
    return texts;
}

class PlacedCopies : public testing::TestWithParam<const char*> {};

TEST_P(PlacedCopies, AgreeThroughoutALongFlight) {
    // Bare, so that the test moves the readouts itself: a climb, and the GPS closing in on
    // its waypoint, while the tick count runs.
    panel_apps::PanelSession session({.module_dir = PANEL_MODULE_DIR, .bare = true});
    std::string error;
    const panel_host::InstanceId first = session.place("navstack", GetParam(), &error);
    const panel_host::InstanceId second = session.place("navstack", GetParam(), &error);
    ASSERT_NE(second, panel_host::kNoInstance) << error;

    std::set<std::vector<std::string>> pictures;  // what the first copy showed over time
    for (int frame = 1; frame <= 3000; ++frame) {
        session.set_number(panel_abi::token::kTickCount, frame);
        session.set_number(panel_abi::token::kAltitude, 5000.0 + 3.0 * frame);
        session.set_number(panel_abi::token::kGpsDistance, 100000.0 - 20.0 * frame);
        session.advance_frame();
        if (frame % 7 != 0) continue;
        const std::vector<std::string> shown = texts_of(session.host(), first);
        ASSERT_EQ(texts_of(session.host(), second), shown) << GetParam() << " after frame " << frame;
        pictures.insert(shown);
    }
    // The texts moved during the flight, so the copies agreed on changing readouts.
    EXPECT_GT(pictures.size(), 1u) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(ThrottledGauges, PlacedCopies, testing::Values("navcom1", "navcom2", "xpndr"));

}  // namespace
