// The host's pictures of every element kind, on the drawing fixture, compared with reviewed
// goldens. Each case starts from the resting values below, changes a few tokens (or switches
// a failure on), runs one frame and draws the gauge.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "drawing_tokens.h"
#include "gauge_drawing.h"
#include "golden_case.h"
#include "panel_view/renderer.h"
#include "picture_compare.h"

namespace golden {
namespace {

using namespace fixture_drawing;

constexpr double kThirtyDegreesInRadians = 0.5235987756;

// Table needle up at 10, plain needle up, slider marker at the start of its track, icon
// case 0, sprite level and centred, the text "42", the lamp lit, nothing magenta.
const std::vector<TokenValue> kResting = {
    {token::kTableNeedle, 10.0}, {token::kPlainNeedle, 0.0}, {token::kSliderX, 0.0},
    {token::kSliderY, 0.0},      {token::kIcon, 0.0},        {token::kSpriteX, 0.0},
    {token::kSpriteY, 0.0},      {token::kSpriteRotation, 0.0}, {token::kText, 42.0},
    {token::kHiddenIconShown, 0.0},
};

struct DrawingCase {
    const char* name;
    const char* golden;   // cases that must look alike share a golden
    const char* shows;    // what the reviewed picture shows, besides the resting state
    std::vector<TokenValue> changes;
    uint32_t failure = 0;  // a failure key switched on, or 0
};


const DrawingCase kCases[] = {
    {"resting", "drawing_resting", "every element at its resting value", {}},
    {"table_needle_on_a_row", "table_needle_on_row",
     "the table needle on the mark 40, pointing right", {{token::kTableNeedle, 40.0}}},
    {"table_needle_between_rows", "table_needle_between_rows",
     "the table needle halfway in value between 10 and 40: on the small cyan mark, up and right",
     {{token::kTableNeedle, 25.0}}},
    {"table_needle_between_rows_across_the_left", "table_needle_between_first_rows",
     "the table needle halfway in value between 0 and 10: on the cyan mark up and left, having "
     "turned the short way round from the left",
     {{token::kTableNeedle, 5.0}}},
    {"table_needle_below_the_first_row", "table_needle_below_first_row",
     "the table needle held on the first mark 0, pointing left", {{token::kTableNeedle, -5.0}}},
    {"table_needle_beyond_the_last_row", "table_needle_beyond_last_row",
     "the table needle held on the last mark 50, down and right", {{token::kTableNeedle, 80.0}}},
    {"plain_needle_quarter_turn", "plain_needle_right",
     "the plain needle turned 90 degrees clockwise from up: on the mark 90",
     {{token::kPlainNeedle, 90.0}}},
    {"plain_needle_turned_back", "plain_needle_left",
     "the plain needle turned 90 degrees counterclockwise from up: on the mark 270",
     {{token::kPlainNeedle, -90.0}}},
    {"slider_moved", "slider_moved",
     "the marker's centre line on the middle long tick (10 units), 4 pixels higher",
     {{token::kSliderX, 10.0}, {token::kSliderY, -2.0}}},
    {"slider_held_at_track_end", "slider_at_track_end",
     "the marker's centre line on the last long tick: the gauge holds 35 units at 20",
     {{token::kSliderX, 35.0}}},
    {"icon_second_case", "icon_case_1", "the icon slot shows the amber 1 (picture 133)",
     {{token::kIcon, 1.0}}},
    {"icon_last_case_truncated", "icon_case_2",
     "the icon slot shows the red 2 (picture 136): 2.7 selects case 2", {{token::kIcon, 2.7}}},
    {"icon_value_of_the_case_count", "icon_no_case",
     "the icon slot empty: 3 is past the last case", {{token::kIcon, 3.0}}},
    {"icon_negative_value", "icon_no_case", "the icon slot empty: -1 is no case",
     {{token::kIcon, -1.0}}},
    {"sprite_shifted", "sprite_shifted",
     "the window looking 6 pixels right and 8 down into the texture, so the texture 6 pixels "
     "left and 8 up: the horizon over the orange wings",
     {{token::kSpriteX, 6.0}, {token::kSpriteY, 8.0}}},
    {"sprite_turned", "sprite_turned",
     "the texture turned 30 degrees counterclockwise: the horizon rises to the right, the "
     "white arrow leans left",
     {{token::kSpriteRotation, kThirtyDegreesInRadians}}},
    {"sprite_shifted_then_turned", "sprite_shifted_and_turned",
     "the window looking 8 pixels down along the texture's own axis (the texture 8 up), then "
     "the texture turned 30 degrees counterclockwise: the horizon rises to the right and "
     "passes above and left of the centre dot",
     {{token::kSpriteY, 8.0}, {token::kSpriteRotation, kThirtyDegreesInRadians}}},
    {"text_longer_than_its_count", "text_cut",
     "the text box shows 1234: the gauge writes 123456, four characters show",
     {{token::kText, 123456.0}}},
    {"hidden_icon_shown_by_its_gauge", "hidden_icon_shown",
     "the magenta square under the lamp: the gauge cleared the icon's hidden flag, "
     "so its absence everywhere else is the flag's doing",
     {{token::kHiddenIconShown, 1.0}}},
    {"lamp_failed", "lamp_failed", "the lamp slot empty: failure 0x15 blanks the lamp", {},
     kLampFailureKeys[1]},
};

// The fixture after one frame at the resting values with the case's changes.
Picture draw_case(const DrawingCase& drawing_case) {
    gauge_test::GaugeBench gauge;
    EXPECT_NE(gauge.place({"fixture_drawing", "drawing"}), gauge_test::kNoInstance)
        << gauge.error();
    if (gauge.gauge() == gauge_test::kNoInstance) return nullptr;
    for (const TokenValue& rest : kResting) gauge.set(rest.token, rest.value);
    for (const TokenValue& change : drawing_case.changes) gauge.set(change.token, change.value);
    if (drawing_case.failure != 0) gauge.fail(drawing_case.failure);
    gauge.frame();
    return gauge_test::GaugeDrawing(gauge).draw(gauge.gauge());
}

INSTANTIATE_TEST_SUITE_P(Fixture, GoldenPicture, ::testing::ValuesIn(golden_cases(kCases, draw_case)),
                         case_name);

// A case whose picture the tolerance could not tell from the resting one would pass whatever
// the host drew for it.
TEST(DrawingGoldenCases, EachLooksDifferentFromTheRestingState) {
    const Picture resting = draw_case(kCases[0]);
    ASSERT_TRUE(resting);
    for (const DrawingCase& drawing_case : kCases) {
        if (drawing_case.changes.empty() && drawing_case.failure == 0) continue;
        SCOPED_TRACE(drawing_case.name);
        const Picture drawn = draw_case(drawing_case);
        ASSERT_TRUE(drawn);
        const Comparison comparison = compare_pictures(resting.get(), drawn.get());
        EXPECT_FALSE(comparison.matches())
            << "the picture of '" << drawing_case.shows << "' passes for the resting one: "
            << describe(comparison);
    }
}

// The fixture at rest, its slider given a place of its own: the element states are the
// host's after one frame, with the slider's shift replaced (or the slider not drawn at all).
Picture draw_with_slider_at(double shift, bool slider_drawn) {
    gauge_test::GaugeBench gauge;
    EXPECT_NE(gauge.place({"fixture_drawing", "drawing"}), gauge_test::kNoInstance) << gauge.error();
    if (gauge.gauge() == gauge_test::kNoInstance) return nullptr;
    for (const TokenValue& rest : kResting) gauge.set(rest.token, rest.value);
    gauge.frame();
    std::vector<panel_host::ElementState> states = gauge.host().elements(gauge.gauge());
    int sliders = 0;
    for (panel_host::ElementState& state : states) {
        if (state.kind != panel_abi::kSlider) continue;
        ++sliders;
        state.slider_x = shift;
        state.slider_y = shift / 3;
        state.drawn = slider_drawn;
    }
    EXPECT_EQ(sliders, 1);
    const panel_abi::ImageSize size = gauge.host().design_size(gauge.gauge());
    Picture picture{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height)};
    panel_view::GaugeRenderer renderer(gauge.host());
    cairo_t* cr = cairo_create(picture.get());
    renderer.draw_elements(cr, gauge.gauge(), states, 0, states.size(), 0, 0, size.width, size.height);
    cairo_destroy(cr);
    cairo_surface_flush(picture.get());
    return picture;
}

// A slider a module drives with a wild value lands on no pixel: the gauge looks as it does
// without it, whether its place falls between pixels or on them.
TEST(DrawingFarAway, ASliderPlacedAbsurdlyFarDrawsNothingAndLeavesTheRestAsItIs) {
    const Picture without = draw_with_slider_at(0.0, false);
    ASSERT_TRUE(without);
    const Picture at_rest = draw_with_slider_at(0.0, true);
    ASSERT_TRUE(at_rest);
    EXPECT_FALSE(compare_pictures(without.get(), at_rest.get(), {.channel_levels = 0, .differing_share = 0.0}).matches())
        << "the slider is seen at rest";
    for (const double shift : {1e300, -1e300, 2.5e9 + 0.5, -3e10 - 0.25, 1.5e12, -7.25e7}) {
        SCOPED_TRACE(shift);
        const Picture far = draw_with_slider_at(shift, true);
        ASSERT_TRUE(far);
        const Comparison comparison = compare_pictures(without.get(), far.get(), {.channel_levels = 0, .differing_share = 0.0});
        EXPECT_TRUE(comparison.matches()) << describe(comparison);
    }
}

}  // namespace
}  // namespace golden
