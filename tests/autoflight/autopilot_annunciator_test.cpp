// The mode annunciations: RDY follows the master alone; the simulator's modes light only
// with the master engaged; ALT and VS show this panel's own vertical modes.
#include "autopilot_gauge.h"

namespace autoflight_test {
namespace {

// A legend lit by its own simulator token being 1.
struct ModeLegend {
    // The legend both selects the element to check and, through legend_name, gives the parameter
    // its printed and test-suite name.
    Legend legend;
    uint32_t token;
};

// Lets gtest print a failing parameter as its legend name rather than raw bytes.
std::ostream& operator<<(std::ostream& out, const ModeLegend& m) { return out << m.legend; }

class AutopilotModeLegend : public AutopilotPanel,
                            public ::testing::WithParamInterface<ModeLegend> {};

// By these cases the master counts as engaged when its integer part is 1: 1.9 still lights the
// legend, but 0.5 and 2 leave it dark.
TEST_P(AutopilotModeLegend, LitOnlyByOneWithTheMasterEngaged) {
    struct ValueCase {
        double master;
        double own;
        bool lit;
    };
    // The case is the own value less one, truncated by the host: 0.5 gives case -0.5,
    // which truncates to case 0 and lights the legend like 1 does.
    const ValueCase cases[] = {
        {1, 0, false}, {1, 1, true},  {1, 2, false},  {1, 0.5, true}, {1, -1, false},
        {0, 1, false}, {2, 1, false}, {0.5, 1, false}, {1.9, 1, true},
    };
    // Each case sets both tokens itself, so one case's values never carry over into the next.
    for (const ValueCase& c : cases) {
        set(token::kAutopilotMaster, c.master);
        set(GetParam().token, c.own);
        frame();  // one frame: HDG refreshes the master before the later legends read it
        EXPECT_EQ(lit(GetParam().legend), c.lit) << "master " << c.master << ", own " << c.own;
        // Checks that RDY and an engaged mode never show together, in every case.
        EXPECT_FALSE(lit(Legend::rdy) && lit(GetParam().legend));
    }
}

// Only the legends lit straight from a simulator token are listed; ALT, VS and RDY are covered by
// their own tests below.
INSTANTIATE_TEST_SUITE_P(Legends, AutopilotModeLegend,
                         ::testing::Values(ModeLegend{Legend::hdg, token::kHeadingMode},
                                           ModeLegend{Legend::nav, token::kNavMode},
                                           ModeLegend{Legend::apr, token::kApproachMode},
                                           ModeLegend{Legend::rev, token::kBackCourseMode},
                                           ModeLegend{Legend::gs, token::kGlideslopeMode},
                                           ModeLegend{Legend::gpss, token::kCourseSourceGps}),
                         [](const auto& info) { return std::string(legend_name(info.param.legend)); });

// 1.7 and 1 count as engaged (RDY dark), while 0.999 and 2 do not: only an integer part of exactly
// 1 engages.
TEST_F(AutopilotPanel, ReadyLitWheneverTheMasterIsNotOne) {
    struct MasterCase {
        double master;
        bool ready;
    };
    const MasterCase cases[] = {{0, true},    {1, false}, {0.5, true}, {1.7, false},
                                {2, true},    {-1, true}, {0.999, true}};
    for (const MasterCase& c : cases) {
        set(token::kAutopilotMaster, c.master);
        frame();
        EXPECT_EQ(lit(Legend::rdy), c.ready) << "master " << c.master;
    }
}

// Every mode token is 1 and ALT has been pressed, yet with the master at 0, as SetUp leaves it,
// only RDY may show.
TEST_F(AutopilotPanel, MasterOffShowsReadyAloneWhateverTheModes) {
    for (uint32_t mode : {token::kHeadingMode, token::kNavMode, token::kApproachMode,
                          token::kBackCourseMode, token::kAltitudeHold, token::kGlideslopeMode,
                          token::kCourseSourceGps, token::kVerticalModeLamp})
        set(mode, 1);
    set(token::kAltitude, 5000);
    click("ALT");
    frame();
    EXPECT_EQ(lit_legends(), std::vector<Legend>{Legend::rdy});
}

// The simulator's own altitude and vertical-speed holds must leave ALT and VS dark; only the
// panel's ALT press lights ALT.
TEST_F(AutopilotPanel, SimulatorAltitudeAndVerticalSpeedModesDoNotLightAltOrVs) {
    set(token::kAutopilotMaster, 1);
    set(token::kAltitudeHold, 1);      // the simulator's altitude hold
    set(token::kVerticalModeLamp, 1);  // the simulator's vertical speed hold
    frame();
    EXPECT_TRUE(lit_legends().empty());

    set(token::kAltitude, 5000);
    click("ALT");
    frame();
    EXPECT_EQ(lit_legends(), std::vector<Legend>{Legend::alt});
}

// A single frame after each master change must be enough; a legend lagging one frame behind would
// fail here.
TEST_F(AutopilotPanel, AnnunciationsFollowTheMasterInTheFrameItChanges) {
    set(token::kNavMode, 1);
    set(token::kAutopilotMaster, 1);
    frame();
    EXPECT_TRUE(lit(Legend::nav));
    set(token::kAutopilotMaster, 0);
    frame();
    EXPECT_FALSE(lit(Legend::nav));
    EXPECT_TRUE(lit(Legend::rdy));
}

// The VS flag must outlive a master-off frame. It only hides while the master is off and shows
// again when the master returns.
TEST_F(AutopilotPanel, VerticalModeReappearsWhenTheMasterComesBack) {
    set(token::kAutopilotMaster, 1);
    set_vertical_speed_fpm(700);
    click("VS");
    frame();
    EXPECT_TRUE(lit(Legend::vs));

    set(token::kAutopilotMaster, 0);
    frame();
    EXPECT_FALSE(lit(Legend::vs));

    set(token::kAutopilotMaster, 1);
    frame();
    EXPECT_TRUE(lit(Legend::vs));
    // Throws away the engage events from the first press, so the comparison sees only the second
    // one.
    take_events();
    click("VS");  // the flag survived: this press disengages
    EXPECT_EQ(take_events(), disengage_events());
}

class AutopilotWindowFailure : public AutopilotPanel,
                               public ::testing::WithParamInterface<uint32_t> {};

// Runs once for each electrical failure key; 11 elements are the face, the nine legends and the
// readout.
TEST_P(AutopilotWindowFailure, BlanksTheWindowButTheButtonsStillWork) {
    set(token::kAutopilotMaster, 1);
    set(token::kHeadingMode, 1);
    set(token::kAltitude, 6200);
    fail(GetParam());
    frame();

    const auto& elements = this->elements();
    ASSERT_EQ(elements.size(), 11u);
    EXPECT_TRUE(elements[0].drawn) << "the face stays";
    for (size_t i = 1; i < elements.size(); ++i) {
        EXPECT_TRUE(elements[i].failed) << "element " << i;
        EXPECT_FALSE(elements[i].drawn) << "element " << i;
    }

    click("HDG");
    click("ALT");
    // The ALT engage is expected with vertical-speed target 0 and the altitude token's 6200, even
    // while the window is blank.
    Events expected{{event::kHeadingMode, 0}};
    for (const Sent& sent : engage_events(0, 6200)) expected.push_back(sent);
    EXPECT_EQ(take_events(), expected);

    // After the failure clears, ALT shows lit because the press during the failure did engage it.
    fail(GetParam(), false);
    frame();
    EXPECT_TRUE(legend(Legend::alt).drawn);
    EXPECT_TRUE(lit(Legend::alt)) << "ALT engaged during the failure";
    EXPECT_TRUE(legend(Legend::hdg).drawn);
    EXPECT_TRUE(readout().drawn);
}

// Test names end in the numeric failure key.
INSTANTIATE_TEST_SUITE_P(Keys, AutopilotWindowFailure,
                         ::testing::Values(failure::kElectrical, failure::kAvionics),
                         [](const auto& info) { return "key_" + std::to_string(info.param); });

TEST_F(AutopilotPanel, OtherFailuresLeaveTheWindowDrawn) {
    // The keys beside the electrical ones, which no element of the autopilot lists.
    for (uint32_t other : {failure::kElectrical - 1, failure::kAvionics + 1}) fail(other);
    frame();
    EXPECT_TRUE(readout().drawn);
    EXPECT_TRUE(legend(Legend::rdy).drawn);
}

}  // namespace
}  // namespace autoflight_test
