// The attitude sphere and the bank scale follow their own variables with no callback; the
// display has no controls; electrical failures blank the screen but not the bezel.
#include "eadi_gauge.h"

namespace efdisplay_eadi_test {
namespace {

// Pitch 5 gives sprite_y 20, four pixels a degree, with no sideways shift; bank 30 gives a
// rotation of -30, the opposite sign of the bank.
TEST_F(EadiPanel, SphereMovesFourPixelsPerDegreeOfPitchAndTurnsAgainstTheBank) {
    set(token::kSpherePitch, 5.0);
    set(token::kBankAttitude, 30.0);
    frame();
    const auto& sphere = item(Item::sphere);
    EXPECT_DOUBLE_EQ(sphere.sprite_x, 0.0);
    EXPECT_DOUBLE_EQ(sphere.sprite_y, 20.0);
    EXPECT_DOUBLE_EQ(sphere.sprite_rotation, -30.0);
    EXPECT_TRUE(sphere.drawn);
}

// The bank scale takes its variable's value unchanged as its needle angle, sign included, and the
// second frame shows it follows a change.
TEST_F(EadiPanel, BankScaleTurnsClockwiseByItsBankVariable) {
    set(token::kBankScale, 15.0);
    frame();
    EXPECT_DOUBLE_EQ(item(Item::bank_scale).needle_angle, 15.0);
    set(token::kBankScale, -20.0);
    frame();
    EXPECT_DOUBLE_EQ(item(Item::bank_scale).needle_angle, -20.0);
}

TEST_F(EadiPanel, ElectricalFailuresBlankEverythingButTheBezel) {
    // Each key is cleared again before the next, so each is seen alone; the last frame shows the
    // screen comes back once both are cleared.
    for (uint32_t key : {failure::kElectrical, failure::kAvionics}) {
        fail(key);
        frame();
        const auto& states = elements();
        EXPECT_FALSE(states[0].failed) << "key " << key;
        EXPECT_TRUE(states[0].drawn) << "key " << key;
        for (size_t i = 1; i < states.size(); ++i) {
            EXPECT_TRUE(states[i].failed) << "key " << key << " element " << i;
            EXPECT_FALSE(states[i].drawn) << "key " << key << " element " << i;
        }
        fail(key, false);
    }
    frame();
    EXPECT_TRUE(item(Item::sphere).drawn);
}

TEST_F(EadiPanel, OtherFailuresLeaveTheScreenLit) {
    fail(failure::kCompass);
    frame();
    for (const auto& state : elements()) EXPECT_FALSE(state.failed);
}

// Neither a hover nor a left or right click at any spot finds an area or produces an event.
TEST_F(EadiPanel, TakesNoClicks) {
    for (const Spot& spot : kEadiSpots) {
        EXPECT_FALSE(hover(spot).over_area) << spot.name;
        click(spot);
        click(spot, MouseButton::right);
    }
    EXPECT_TRUE(take_events().empty());
}

}  // namespace
}  // namespace efdisplay_eadi_test
