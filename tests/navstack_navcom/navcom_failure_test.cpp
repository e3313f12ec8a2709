// Electrical failures blank every text and the deviation bar of both units; the face stays
// and the controls keep sending their key events.
#include <set>
#include <vector>

#include "navcom_gauge.h"

namespace navcom_test {
namespace {

// keys are failure ids set before the frame, and an empty list means no failure; blanks says
// whether they should hide the units' outputs.
struct FailureCase {
    const char* what;
    std::vector<uint32_t> keys;
    bool blanks;
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.what; }

// Only electrical and avionics failures blank; the transponder and compass cases check that
// another system's failure leaves everything drawn.
const FailureCase kFailureCases[] = {
    {"none", {}, false},
    {"electrical", {failure::kElectrical}, true},
    {"avionics", {failure::kAvionics}, true},
    {"electrical and avionics", {failure::kElectrical, failure::kAvionics}, true},
    {"another system's (transponder)", {failure::kTransponder}, false},
    {"another system's (compass)", {failure::kCompass}, false},
};

class Failure : public NavcomPanel,
                public ::testing::WithParamInterface<std::tuple<Unit, FailureCase>> {};

TEST_P(Failure, BlanksEverythingButTheFace) {
    const auto& [unit, c] = GetParam();
    for (uint32_t key : c.keys) fail(key);
    frame();
    const auto& elements = GaugeBench::elements(instance(unit));
    // Fifteen elements: the face at 0 plus the fourteen Shown entries, nav_distance at 1 through
    // deviation_bar at 14, which the loop casts for its messages.
    ASSERT_EQ(elements.size(), 15u);
    EXPECT_TRUE(elements[0].drawn) << "the face";
    EXPECT_FALSE(elements[0].failed) << "the face";
    for (size_t i = 1; i < elements.size(); ++i) {
        EXPECT_EQ(elements[i].failed, c.blanks) << static_cast<Shown>(i);
        // failed and drawn must be opposites for every element past the face.
        EXPECT_EQ(elements[i].drawn, !c.blanks) << static_cast<Shown>(i);
    }
}

INSTANTIATE_TEST_SUITE_P(BothUnits, Failure,
                         ::testing::Combine(::testing::ValuesIn(kBothUnits),
                                            ::testing::ValuesIn(kFailureCases)));

// Under both failures the controls still send: standby 0x2250 is 122.50 in BCD, and a right click
// on COM MHz sends 0x2350, 123.50.
TEST_F(NavcomPanel, ControlsKeepSendingUnderFailure) {
    fail(failure::kElectrical);
    fail(failure::kAvionics);
    set_bcd(radios(Unit::one).com_standby, 0x2250);
    frame();
    click(Unit::one, "COM swap");
    click(Unit::one, "COM MHz", MouseButton::right);
    click(Unit::two, "NAV kHz");
    click(Unit::one, "CDI");
    EXPECT_EQ(take_events(), (Events{{radios(Unit::one).com_swap, 0},
                                     {radios(Unit::one).set_com_standby, 0x2350},
                                     {radios(Unit::two).nav_fraction_left, 0},
                                     {event::kToggleCourseSource, 0}}));
    // The window knob still toggles kUnitWindow, which starts hidden, so one click shows it.
    click(Unit::two, "PUSH CRSR knob");
    EXPECT_TRUE(host().window_visible(kUnitWindow));
}

TEST_F(NavcomPanel, TextsShowAgainWhenTheFailureEnds) {
    set_bcd(radios(Unit::two).com_active, 0x2790);
    fail(failure::kElectrical);
    frame();
    EXPECT_FALSE(element(Unit::two, Shown::com_active).drawn);
    // Passing false clears the failure; the next frame draws again, and 0x2790 reads "127.90".
    fail(failure::kElectrical, false);
    frame();
    EXPECT_TRUE(element(Unit::two, Shown::com_active).drawn);
    EXPECT_EQ(text(Unit::two, Shown::com_active), "127.90");
}

}  // namespace
}  // namespace navcom_test
