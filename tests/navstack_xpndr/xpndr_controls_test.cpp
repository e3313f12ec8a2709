// The areas over the code step single digits through the simulator; the painted buttons,
// digits 8 and 9 among them, take no clicks; only left clicks count.
#include "xpndr_gauge.h"

namespace navstack_xpndr_test {
namespace {

// The code's areas lie in a group whose origin is the code's top left corner (190, 33).
constexpr int kCodeX = 190;
constexpr int kCodeY = 33;

struct DigitStep {
    const char* name;
    int x;  // relative to the code
    int y;
    uint32_t event;
    int32_t cursor;
};

std::ostream& operator<<(std::ostream& out, const DigitStep& s) { return out << s.name; }

constexpr int32_t kUpCursor = panel_abi::kCursorIncrease;
constexpr int32_t kDownCursor = panel_abi::kCursorDecrease;

class XpndrDigitStep : public XpndrPanel, public ::testing::WithParamInterface<DigitStep> {};

TEST_P(XpndrDigitStep, SendsItsStepEventAndLeavesTheEntryAlone) {
    const DigitStep& s = GetParam();
    set_code(0x4567);
    key_in("12");
    take_events();
    const Spot spot{s.name, kCodeX + s.x, kCodeY + s.y};
    click(spot);
    EXPECT_EQ(take_events(), (Events{{s.event, 0}}));
    frame();
    EXPECT_EQ(shown(Text::code), "1200") << "a step changes the simulator's code, not the entry";

    const HoverInfo over = hover(spot);
    EXPECT_EQ(over.cursor, s.cursor);
    EXPECT_EQ(over.help_id, help::kTransponderCode);
}

// Near both ends of each area's box, so that the group's origin is seen to apply.
INSTANTIATE_TEST_SUITE_P(
    Areas, XpndrDigitStep,
    ::testing::Values(DigitStep{"FirstUp", 1, 1, event::kTransponderDigit1Up, kUpCursor},
                      DigitStep{"FirstUpFarCorner", 14, 9, event::kTransponderDigit1Up, kUpCursor},
                      DigitStep{"SecondUp", 25, 2, event::kTransponderDigit2Up, kUpCursor},
                      DigitStep{"SecondUpFarCorner", 43, 9, event::kTransponderDigit2Up, kUpCursor},
                      DigitStep{"ThirdUp", 48, 5, event::kTransponderDigit3Up, kUpCursor},
                      DigitStep{"FourthUp", 90, 5, event::kTransponderDigit4Up, kUpCursor},
                      DigitStep{"FirstDown", 1, 21, event::kTransponderDigit1Down, kDownCursor},
                      DigitStep{"SecondDown", 30, 25, event::kTransponderDigit2Down, kDownCursor},
                      DigitStep{"ThirdDown", 66, 29, event::kTransponderDigit3Down, kDownCursor},
                      DigitStep{"FourthDown", 73, 28, event::kTransponderDigit4Down, kDownCursor}),
    [](const auto& info) { return std::string(info.param.name); });

// Between the upper and lower edges, and in the gaps between the digits, nothing is stepped.
TEST_F(XpndrPanel, TheMiddleOfTheCodeAndTheGapsTakeNoClicks) {
    for (const Spot& spot : {Spot{"middle of the first digit", kCodeX + 7, kCodeY + 15},
                             Spot{"middle of the fourth digit", kCodeX + 80, kCodeY + 14},
                             Spot{"gap after the first digit", kCodeX + 19, kCodeY + 5},
                             Spot{"gap after the third digit", kCodeX + 69, kCodeY + 25},
                             Spot{"right of the fourth digit", kCodeX + 93, kCodeY + 5}}) {
        click(spot);
        EXPECT_TRUE(take_events().empty()) << spot.name;
        EXPECT_EQ(hover(spot).help_id, help::kTransponderCode) << spot.name;
    }
}

TEST_F(XpndrPanel, PaintedButtonsTakeNoClicks) {
    set_code(0x1200);
    frame();
    for (const char* spot : kPaintedButtons) {
        click(spot);
        frame();
        EXPECT_TRUE(take_events().empty()) << spot;
        EXPECT_EQ(shown(Text::code), "1200") << spot;
        EXPECT_FALSE(hover(spot).over_area) << spot;
    }
}

TEST_F(XpndrPanel, ButtonsShowThePushCursor) {
    for (const char* key : kKeys) {
        const HoverInfo over = hover(key);
        EXPECT_TRUE(over.over_area) << key;
        EXPECT_EQ(over.cursor, panel_abi::kCursorPush) << key;
        EXPECT_EQ(over.help_id, 0u) << key;
    }
}

TEST_F(XpndrPanel, RightClicksAreNotTaken) {
    set_code(0x4521);
    frame();
    std::vector<Spot> spots = {Spot{"step up", kCodeX + 5, kCodeY + 5},
                               Spot{"step down", kCodeX + 5, kCodeY + 25}};
    for (const char* key : kKeys) spots.push_back(spot(key));
    for (const Spot& spot : spots) {
        click(spot, MouseButton::right);
        frame();
        EXPECT_TRUE(take_events().empty()) << spot.name;
        EXPECT_EQ(shown(Text::code), "4521") << spot.name;
    }
    set_tick(1000);  // due for a rebuild
    frame();
    EXPECT_EQ(shown(Text::page_title), "PRESSURE ALT") << "a right click on FUNC turned the page";
}

}  // namespace
}  // namespace navstack_xpndr_test
