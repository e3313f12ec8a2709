// Electrical failures blank every lamp and the marker strip but not the face; the buttons keep
// working and their lamps show again when the failure ends.
#include "audpnl_gauge.h"

namespace navstack_audpnl_test {
namespace {

// A failure key and whether it must blank the lamps and strip; the transponder case has no
// blanking action on these elements.
struct FailureCase {
    uint32_t key;
    bool blanks_the_lamps;
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) {
    return out << "failure 0x" << std::hex << c.key;
}

class AudpnlFailure : public AudpnlPanel, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AudpnlFailure, BlanksTheLampsOrNotAndTheButtonsKeepWorking) {
    const bool blanked = GetParam().blanks_the_lamps;
    set(token::kCom1Selected, 1);
    set(token::kMarkerBeacon, 2);
    fail(GetParam().key);
    frame();
    const std::vector<ElementState>& elements = this->elements();
    ASSERT_EQ(elements.size(), 10u);
    EXPECT_FALSE(elements.front().failed) << "the face";
    EXPECT_TRUE(elements.front().drawn) << "the face";
    // Every lamp's failed mark follows the key, lit or not; drawn is checked only for COM1, the
    // one lit by its token.
    for (Lamp which : kAllLamps) EXPECT_EQ(lamp(which).failed, blanked) << which;
    EXPECT_EQ(marker_strip().failed, blanked);
    EXPECT_EQ(marker_strip().drawn, !blanked);
    EXPECT_EQ(lamp(Lamp::com1).drawn, !blanked);

    // Clicks still work during the failure: NAV2 queues its event, while TEST queues none.
    click("NAV2");
    click("TEST");
    EXPECT_EQ(take_events(), (Events{{event::kToggleNav2IdentAudio, 0}}));
    fail(GetParam().key, false);
    frame();
    // Once the failure is cleared, COM1 shows from its token and NAV2 from the flag set while
    // blanked; the strip shows O although the beacon token is 2.
    EXPECT_EQ(lit_lamps(), (std::vector<Lamp>{Lamp::com1, Lamp::nav2}));
    EXPECT_EQ(marker_shown(), Marker::outer);
    for (Lamp which : {Lamp::com1, Lamp::nav2}) EXPECT_TRUE(lamp(which).drawn) << which;
}

INSTANTIATE_TEST_SUITE_P(Keys, AudpnlFailure,
                         ::testing::Values(FailureCase{failure::kElectrical, true},
                                           FailureCase{failure::kAvionics, true},
                                           FailureCase{failure::kTransponder, false}));

}  // namespace
}  // namespace navstack_audpnl_test
