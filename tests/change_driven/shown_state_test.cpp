// What the panel shows of a moving element: it keeps its place until the move would reach a
// quarter of a canvas pixel somewhere, and never stands farther than that from the live state.
#include <gtest/gtest.h>

#include <cmath>

#include "panel_view/shown_state.h"

namespace {

using panel_host::ElementState;
using panel_view::follow_live;
using panel_view::MoveScale;

panel_abi::Element element_record;

ElementState drawn_as(int kind) {
    ElementState state;
    state.element = &element_record;
    state.kind = kind;
    state.drawn = true;
    state.needle_placed = true;
    return state;
}

// Degrees that move a point `reach` canvas pixels from the pivot by `pixels`.
double degrees_for(double pixels, double reach) { return pixels / reach * 180.0 / M_PI; }

struct MoveCase {
    const char* name;
    int kind;
    MoveScale scale;
    void (*move)(ElementState&);  // the live state's move away from the shown one
    bool shown_moves;
};

const MoveCase kMoves[] = {
    {"needle_tip_a_fifth_of_a_pixel", panel_abi::kNeedle, {1.0, 100.0},
     [](ElementState& s) { s.needle_angle += degrees_for(0.2, 100.0); }, false},
    {"needle_tip_a_third_of_a_pixel", panel_abi::kNeedle, {1.0, 100.0},
     [](ElementState& s) { s.needle_angle += degrees_for(0.34, 100.0); }, true},
    {"short_needle_same_angle", panel_abi::kNeedle, {1.0, 20.0},
     [](ElementState& s) { s.needle_angle += degrees_for(0.34, 100.0); }, false},
    {"needle_on_an_enlarged_gauge", panel_abi::kNeedle, {3.0, 100.0},
     [](ElementState& s) { s.needle_angle += degrees_for(0.1, 100.0); }, true},
    {"slider_a_tenth_of_a_pixel", panel_abi::kSlider, {1.0, 0.0}, [](ElementState& s) { s.slider_x += 0.1; }, false},
    {"slider_half_a_pixel_down", panel_abi::kSlider, {1.0, 0.0}, [](ElementState& s) { s.slider_y -= 0.5; }, true},
    {"sprite_shift_small", panel_abi::kSprite, {1.0, 150.0}, [](ElementState& s) { s.sprite_x += 0.2; }, false},
    {"sprite_turn_at_its_window_corner", panel_abi::kSprite, {1.0, 150.0},
     [](ElementState& s) { s.sprite_rotation += degrees_for(0.3, 150.0); }, true},
    {"sprite_shift_on_an_enlarged_gauge", panel_abi::kSprite, {2.0, 150.0},
     [](ElementState& s) { s.sprite_y += 0.2; }, true},
    {"needle_first_placed", panel_abi::kNeedle, {1.0, 100.0}, [](ElementState& s) { s.needle_placed = false; },
     true},
    {"needle_hidden", panel_abi::kNeedle, {1.0, 100.0},
     [](ElementState& s) {
         s.drawn = false;
         s.needle_angle += 0.001;
     },
     true},
};

class ShownMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ShownMove, KeepsItsPlaceOnlyForMovesTooSmallToSee) {
    const MoveCase& move = GetParam();
    ElementState live = drawn_as(move.kind);
    live.needle_angle = 30.0;
    live.slider_x = 4.0;
    live.sprite_rotation = 10.0;
    ElementState shown = live;
    move.move(live);
    follow_live(shown, live, move.scale);
    if (move.shown_moves) {
        EXPECT_EQ(shown.needle_angle, live.needle_angle);
        EXPECT_EQ(shown.slider_x, live.slider_x);
        EXPECT_EQ(shown.slider_y, live.slider_y);
        EXPECT_EQ(shown.sprite_x, live.sprite_x);
        EXPECT_EQ(shown.sprite_y, live.sprite_y);
        EXPECT_EQ(shown.sprite_rotation, live.sprite_rotation);
        EXPECT_EQ(shown.needle_placed, live.needle_placed);
        EXPECT_EQ(shown.drawn, live.drawn);
    } else {
        EXPECT_EQ(shown.needle_angle, 30.0);
        EXPECT_EQ(shown.slider_x, 4.0);
        EXPECT_EQ(shown.slider_y, 0.0);
        EXPECT_EQ(shown.sprite_x, 0.0);
        EXPECT_EQ(shown.sprite_y, 0.0);
        EXPECT_EQ(shown.sprite_rotation, 10.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, ShownMove, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.name); });

// A needle creeping a hundredth of a pixel a frame is shown in steps, each within a quarter of
// a pixel of where it really stands.
TEST(ShownMove, CreepingNeedleNeverLagsMoreThanAQuarterPixel) {
    const MoveScale scale{1.0, 80.0};
    ElementState live = drawn_as(panel_abi::kNeedle);
    ElementState shown = live;
    int steps_shown = 0;
    for (int frame = 0; frame < 1000; ++frame) {
        live.needle_angle += degrees_for(0.01, 80.0);
        const double before = shown.needle_angle;
        follow_live(shown, live, scale);
        if (shown.needle_angle != before) ++steps_shown;
        const double lag_pixels = std::abs(live.needle_angle - shown.needle_angle) * M_PI / 180.0 * 80.0;
        ASSERT_LT(lag_pixels, panel_view::kLeastShownMove) << "frame " << frame;
    }
    // Ten pixels of travel in quarter-pixel steps.
    EXPECT_GE(steps_shown, 38);
    EXPECT_LE(steps_shown, 41);
}

// What is not a position (text, case, hidden, failed) is shown at once, even while the
// position is kept.
TEST(ShownMove, EverythingButThePlaceIsTakenAtOnce) {
    ElementState live = drawn_as(panel_abi::kNeedle);
    ElementState shown = live;
    live.needle_angle += 0.0001;
    live.icon_case = 2;
    live.text = "118.50";
    live.failed = true;
    follow_live(shown, live, {1.0, 50.0});
    EXPECT_EQ(shown.needle_angle, 0.0);
    EXPECT_EQ(shown.icon_case, 2);
    EXPECT_EQ(shown.text, "118.50");
    EXPECT_TRUE(shown.failed);
}

}  // namespace
