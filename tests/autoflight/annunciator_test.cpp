// The remote annunciator: each legend follows its own simulator variable alone, RDY follows
// the autopilot master, and nothing follows the autopilot head's master gate or its own
// vertical modes.
#include "autopilot_gauge.h"

namespace autoflight_test {
namespace {

inline constexpr Gauge kAnnunciator{"autoflight", "annunciator"};

// A legend of the annunciator, named by its picture.
struct RemoteLegend {
    const char* name;
    int32_t picture;
    uint32_t token;
};

constexpr RemoteLegend kRemoteLegends[] = {
    {"HDG", 4611, token::kHeadingMode},    {"NAV", 4614, token::kNavMode},
    {"APR", 4617, token::kApproachMode},   {"REV", 4618, token::kBackCourseMode},
    {"ALT", 4621, token::kAltitudeHold},   {"GS", 4624, token::kGlideslopeMode},
    {"VS", 4627, token::kVerticalModeLamp}, {"FD", 4633, token::kFlightDirectorOn},
    {"CWS", 4634, token::kVerticalModeLamp}, {"GPSS", 4637, token::kCourseSourceGps},
    {"SEL", 4640, token::kVerticalModeLamp},
};
constexpr int32_t kReadyPicture = 4630;

class AnnunciatorTest : public GaugeTest {
protected:
    AnnunciatorTest() : GaugeTest(kAnnunciator) {}

    bool lit(int32_t picture, const char* name) const {
        return element({.name = name, .kind = panel_abi::kIcon, .picture = picture}).icon_case == 0;
    }
    bool ready() const { return lit(kReadyPicture, "RDY"); }
    // The names of the lit legends but RDY, in the table's order.
    std::string lit_legends() const {
        std::string names;
        for (const RemoteLegend& legend : kRemoteLegends) {
            if (!lit(legend.picture, legend.name)) continue;
            if (!names.empty()) names += ' ';
            names += legend.name;
        }
        return names;
    }
};

class AnnunciatorLegend : public AnnunciatorTest,
                          public ::testing::WithParamInterface<RemoteLegend> {};

TEST_P(AnnunciatorLegend, LitByItsOwnVariableBeingOneWhateverTheMaster) {
    struct ValueCase {
        double master;
        double own;
        bool lit;
    };
    const ValueCase cases[] = {{1, 1, true}, {0, 1, true},   {1, 0, false}, {0, 0, false},
                               {1, 2, false}, {0, 0.5, true}, {1, -1, false}};
    for (const ValueCase& c : cases) {
        for (const RemoteLegend& other : kRemoteLegends) set(other.token, 0);
        set(token::kAutopilotMaster, c.master);
        set(GetParam().token, c.own);
        frame();
        EXPECT_EQ(lit(GetParam().picture, GetParam().name), c.lit)
            << "master " << c.master << ", own " << c.own;
    }
}

INSTANTIATE_TEST_SUITE_P(Legends, AnnunciatorLegend, ::testing::ValuesIn(kRemoteLegends),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnnunciatorTest, VsCwsAndSelShareOneVariable) {
    set(token::kVerticalModeLamp, 1);
    frame();
    EXPECT_EQ(lit_legends(), "VS CWS SEL");
    set(token::kVerticalModeLamp, 0);
    set(token::kAltitudeHold, 1);
    frame();
    EXPECT_EQ(lit_legends(), "ALT");
}

TEST_F(AnnunciatorTest, ReadyLitWheneverTheMasterIsNotOne) {
    const std::pair<double, bool> cases[] = {{0, true},  {1, false},   {0.5, true}, {1.7, false},
                                             {2, true},  {-1, true},   {0.999, true}};
    for (const auto& [master, ready_lit] : cases) {
        set(token::kAutopilotMaster, master);
        frame();
        EXPECT_EQ(ready(), ready_lit) << "master " << master;
    }
}

TEST_F(AnnunciatorTest, TakesNoClicks) {
    for (int x = 0; x < 208; x += 8)
        for (int y = 0; y < 98; y += 7) EXPECT_FALSE(host().hover(gauge(), x, y).over_area);
}

TEST_F(AnnunciatorTest, PowerFailuresBlankTheLegendsButNotTheHousing) {
    set(token::kHeadingMode, 1);
    for (uint32_t key : {failure::kElectrical, failure::kAvionics}) {
        fail(key);
        frame();
        const auto& states = elements();
        ASSERT_EQ(states.size(), 13u);
        EXPECT_TRUE(states[0].drawn);
        for (size_t i = 1; i < states.size(); ++i) EXPECT_TRUE(states[i].failed) << "legend " << i;
        fail(key, false);
    }
    frame();
    EXPECT_EQ(lit_legends(), "HDG");
}

// Beside the autopilot head: the head's window shows the simulator's modes only while the
// master is engaged and its ALT and VS only for its own vertical modes; the annunciator shows
// the simulator's states as they are.
TEST_F(AnnunciatorTest, CanShowWhatTheAutopilotHeadDoesNot) {
    const InstanceId head = place_another(kAutopilot);
    set(token::kAutopilotMaster, 0);
    set(token::kHeadingMode, 1);
    set(token::kAltitudeHold, 1);
    frame();
    EXPECT_EQ(lit_legends(), "HDG ALT");
    EXPECT_TRUE(ready());
    for (Legend legend : kAllLegends)
        EXPECT_EQ(legend == Legend::rdy,
                  element(head, {.name = legend_name(legend), .kind = panel_abi::kIcon,
                                 .picture = static_cast<int32_t>(legend)})
                          .icon_case == 0)
            << legend;
}

}  // namespace
}  // namespace autoflight_test
