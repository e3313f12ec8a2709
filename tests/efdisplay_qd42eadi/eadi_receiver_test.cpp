// The localizer and glideslope scales and pointers follow the VOR receiver that the
// navigation source selects, and only while that receiver has the signal.
#include <ostream>
#include <string>

#include "eadi_gauge.h"

namespace efdisplay_eadi_test {
namespace {

// Each receiver gets deviations of its own sign and size, so a pointer's offset shows which
// receiver fed it: the table expects localizer 10 and glideslope 6 from VOR 1's 20 and 10, and -20
// and -18 from VOR 2's -40 and -30.
constexpr double kVor1CourseDeviation = 20.0;
constexpr double kVor2CourseDeviation = -40.0;
constexpr double kVor1GlideslopeDeviation = 10.0;
constexpr double kVor2GlideslopeDeviation = -30.0;

// One row per navigation source and flag combination; the two flags give whether each scale is lit
// and its pointer shown, and the offsets give where the pointer must sit, 0 in every row where it
// is hidden.
struct ReceiverCase {
    const char* name;
    int nav_source;
    uint32_t vor1_flags;
    uint32_t vor2_flags;
    bool glideslope;         // scale lit and pointer shown
    double glideslope_y;     // pointer offset, pixels
    bool localizer;
    double localizer_x;
};

// Only the name is printed, so a failure message names the row and not its fields.
std::ostream& operator<<(std::ostream& out, const ReceiverCase& c) { return out << c.name; }

class ReceiverItems : public EadiPanel, public ::testing::WithParamInterface<ReceiverCase> {};

// All four deviations are set in every row, so a pointer that read the unselected receiver would
// land on that receiver's different offset and fail.
TEST_P(ReceiverItems, FollowTheSelectedReceiver) {
    const ReceiverCase& c = GetParam();
    select_nav_source(c.nav_source);
    set(token::kVor1Flags, c.vor1_flags);
    set(token::kVor2Flags, c.vor2_flags);
    set(token::kVor1CourseDeviation, kVor1CourseDeviation);
    set(token::kVor2CourseDeviation, kVor2CourseDeviation);
    set(token::kVor1GlideslopeDeviation, kVor1GlideslopeDeviation);
    set(token::kVor2GlideslopeDeviation, kVor2GlideslopeDeviation);
    frame();

    // An icon_case of 0 is the lit scale and -1 the dark one.
    EXPECT_EQ(item(Item::glideslope_scale).icon_case, c.glideslope ? 0 : -1);
    EXPECT_EQ(item(Item::glideslope_pointer).hidden, !c.glideslope);
    EXPECT_NEAR(item(Item::glideslope_pointer).slider_y, c.glideslope_y, 1e-9);
    // The glideslope pointer moves only vertically, so its horizontal offset stays 0 in every row.
    EXPECT_DOUBLE_EQ(item(Item::glideslope_pointer).slider_x, 0.0);

    EXPECT_EQ(item(Item::localizer_scale).icon_case, c.localizer ? 0 : -1);
    EXPECT_EQ(item(Item::localizer_pointer).hidden, !c.localizer);
    // A hidden localizer pointer is still expected at offset 0, not at the deviation it would
    // show.
    EXPECT_NEAR(item(Item::localizer_pointer).slider_x, c.localizer_x, 1e-9);
    EXPECT_DOUBLE_EQ(item(Item::localizer_pointer).slider_y, 0.0);
}

// Rows put both receive bits on the unselected receiver to show that its signal is ignored.
constexpr uint32_t kBoth = kGlideslopeBit | kLocalizerBit;

// The other-bits row sets the low six bits and 0x100 but neither receive bit on VOR 1, and expects
// both scales dark; the GPS and ADF rows give both receivers the signal and still expect nothing
// shown.
INSTANTIATE_TEST_SUITE_P(
    Sources, ReceiverItems,
    ::testing::Values(
        ReceiverCase{"vor1_nothing_received", 1, 0, kBoth, false, 0, false, 0},
        ReceiverCase{"vor1_localizer_only", 1, kLocalizerBit, 0, false, 0, true, 10},
        ReceiverCase{"vor1_glideslope_only", 1, kGlideslopeBit, 0, true, 6, false, 0},
        ReceiverCase{"vor1_both", 1, kBoth, 0, true, 6, true, 10},
        ReceiverCase{"vor1_other_bits_do_not_count", 1, 0x3f | 0x100, kBoth, false, 0, false, 0},
        ReceiverCase{"vor2_nothing_received", 2, kBoth, 0, false, 0, false, 0},
        ReceiverCase{"vor2_both", 2, 0, kBoth, true, -18, true, -20},
        ReceiverCase{"vor2_localizer_only", 2, 0, kLocalizerBit, false, 0, true, -20},
        ReceiverCase{"gps_shows_none", 3, kBoth, kBoth, false, 0, false, 0},
        ReceiverCase{"adf_shows_none", 4, kBoth, kBoth, false, 0, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// No source is selected here, so the fixture's default must already be VOR 1 for the first asserts
// to hold.
TEST_F(EadiPanel, SwitchingToTheGpsHidesTheReceiverItemsAtTheNextFrame) {
    set(token::kVor1Flags, kGlideslopeBit | kLocalizerBit);
    frame();
    ASSERT_EQ(item(Item::localizer_scale).icon_case, 0);
    ASSERT_FALSE(item(Item::glideslope_pointer).hidden);

    // Source 3 changes nothing until the frame that follows; the items must then be hidden and not
    // drawn at all.
    select_nav_source(3);
    frame();
    EXPECT_EQ(item(Item::glideslope_scale).icon_case, -1);
    EXPECT_TRUE(item(Item::glideslope_pointer).hidden);
    EXPECT_EQ(item(Item::localizer_scale).icon_case, -1);
    EXPECT_TRUE(item(Item::localizer_pointer).hidden);
    EXPECT_FALSE(item(Item::glideslope_pointer).drawn);
    EXPECT_FALSE(item(Item::localizer_pointer).drawn);

    // Round to VOR 1 again: the same signal shows everything once more.
    select_nav_source(1);
    frame();
    EXPECT_FALSE(item(Item::glideslope_pointer).hidden);
    EXPECT_FALSE(item(Item::localizer_pointer).hidden);
}

// The first frame needs the localizer bit set, or the pointer is hidden and its offset check means
// nothing.
TEST_F(EadiPanel, LosingTheLocalizerHidesThePointerAndDarkensTheScale) {
    set(token::kVor1Flags, kLocalizerBit);
    set(token::kVor1CourseDeviation, -50);
    frame();
    ASSERT_FALSE(item(Item::localizer_pointer).hidden);
    // A course deviation of -50 gives -25, the same halving as the table's 20 to 10.
    EXPECT_DOUBLE_EQ(item(Item::localizer_pointer).slider_x, -25.0);

    set(token::kVor1Flags, 0);
    // Clearing the flags alone, with the deviation unchanged, must both hide the pointer and
    // darken the scale.
    frame();
    EXPECT_TRUE(item(Item::localizer_pointer).hidden);
    EXPECT_EQ(item(Item::localizer_scale).icon_case, -1);
}

// A second placed display must follow the same source selection as the first, not a copy of its
// own.
TEST_F(EadiPanel, EveryPlacedDisplayFollowsOneSelection) {
    const InstanceId second = place_another();
    // Without the second instance the checks on it would read an invalid id.
    ASSERT_NE(second, kNoInstance);
    set(token::kVor1Flags, 0);
    set(token::kVor2Flags, kLocalizerBit);
    frame();
    EXPECT_TRUE(item(Item::localizer_pointer).hidden);
    EXPECT_TRUE(item(Item::localizer_pointer, second).hidden);

    // VOR 2 holds the localizer signal, so selecting source 2 lights the pointer on both displays
    // at the next frame.
    select_nav_source(2);
    frame();
    EXPECT_FALSE(item(Item::localizer_pointer).hidden);
    EXPECT_FALSE(item(Item::localizer_pointer, second).hidden);
}

}  // namespace
}  // namespace efdisplay_eadi_test
