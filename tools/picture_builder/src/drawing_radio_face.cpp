// The entertainment player's face (picture 4096 of module radio, gauge radiocd) as it looks
// with the player off: a brushed frame, the volume knob with the + and − keys beside it,
// the door and power keys at the top corners, the disc slot, the dark display window, the
// amber lamp, the source keys and the preset keys. The corners outside the frame stay pure
// black for the panel behind to show through.
#include <cmath>
#include <cstdint>

#include "drawings.h"
#include "radio_painting.h"

namespace picture_builder {

using namespace radio;

namespace {

constexpr double kFrameRadius = 6;
constexpr Colour kFrameTop = rgb(0x74777c);
constexpr Colour kFrameMiddle = rgb(0x606368);
constexpr Colour kFrameBottom = rgb(0x4b4e53);
constexpr Colour kFrameEdge = rgb(0x1f2023);
constexpr Colour kEngraving = rgb(0xd6d8dc);
constexpr Colour kGlass = rgb(0x0c1116);
constexpr Colour kSlotInside = rgb(0x0a0a0b);

// A fixed-seed generator for the brush marks: every build draws the same frame.
class BrushMarks {
public:
    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / double(1u << 24);
    }

private:
    uint32_t state_ = 0x2545f491u;
};

void paint_frame(cairo_t* cr) {
    const Box frame = {0.5, 0.5, kFace.width - 1, kFace.height - 1};
    cairo_pattern_t* metal = cairo_pattern_create_linear(0, 0, 0, kFace.height);
    cairo_pattern_add_color_stop_rgb(metal, 0, kFrameTop.r, kFrameTop.g, kFrameTop.b);
    cairo_pattern_add_color_stop_rgb(metal, 0.45, kFrameMiddle.r, kFrameMiddle.g, kFrameMiddle.b);
    cairo_pattern_add_color_stop_rgb(metal, 1, kFrameBottom.r, kFrameBottom.g, kFrameBottom.b);
    rounded_box(cr, frame, kFrameRadius);
    cairo_set_source(cr, metal);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(metal);

    // Brush marks: thin horizontal streaks, a little lighter or darker than the metal.
    cairo_save(cr);
    cairo_clip(cr);
    BrushMarks marks;
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 1600; ++i) {
        const double y = std::floor(marks.next() * kFace.height) + 0.5;
        const double x = marks.next() * (kFace.width + 120) - 120;
        const double length = 30 + marks.next() * 220;
        const bool light = marks.next() < 0.5;
        const double alpha = 0.025 + marks.next() * 0.06;
        set_colour(cr, light ? rgb(0xffffff) : rgb(0x000000), alpha);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + length, y);
        cairo_stroke(cr);
    }
    cairo_restore(cr);

    // A chamfer round the edge: light along the top, dark along the bottom, a dark rim.
    cairo_set_line_width(cr, 1);
    set_colour(cr, rgb(0xffffff), 0.28);
    cairo_move_to(cr, kFrameRadius, 2);
    cairo_line_to(cr, kFace.width - kFrameRadius, 2);
    cairo_stroke(cr);
    set_colour(cr, rgb(0x000000), 0.3);
    cairo_move_to(cr, kFrameRadius, kFace.height - 2);
    cairo_line_to(cr, kFace.width - kFrameRadius, kFace.height - 2);
    cairo_stroke(cr);
    rounded_box(cr, frame, kFrameRadius);
    set_colour(cr, kFrameEdge);
    cairo_stroke(cr);
}

// Letters cut into the metal: a dark edge under light paint.
void engraved_text(cairo_t* cr, const char* text, double centre_x, double centre_y, double size) {
    centred_text(cr, text, centre_x + 0.5, centre_y + 0.7, size, true, rgb(0x1a1b1d), 0.7);
    centred_text(cr, text, centre_x, centre_y, size, true, kEngraving);
}

void paint_knob_shadow(cairo_t* cr) {
    const double x = kKnobCentre.x + 1.5, y = kKnobCentre.y + 2.5;
    cairo_pattern_t* shadow = cairo_pattern_create_radial(x, y, kKnobRimRadius - 3, x, y,
                                                          kKnobRimRadius + 5);
    cairo_pattern_add_color_stop_rgba(shadow, 0, 0, 0, 0, 0.55);
    cairo_pattern_add_color_stop_rgba(shadow, 1, 0, 0, 0, 0);
    cairo_set_source(cr, shadow);
    cairo_arc(cr, x, y, kKnobRimRadius + 5, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(shadow);
}

void paint_knob(cairo_t* cr) {
    const double cx = kKnobCentre.x, cy = kKnobCentre.y;
    // The knurled skirt, bright metal lit from the top left.
    cairo_pattern_t* skirt = cairo_pattern_create_linear(cx - kKnobRimRadius, cy - kKnobRimRadius,
                                                         cx + kKnobRimRadius, cy + kKnobRimRadius);
    cairo_pattern_add_color_stop_rgb(skirt, 0, 0.80, 0.81, 0.83);
    cairo_pattern_add_color_stop_rgb(skirt, 0.5, 0.56, 0.57, 0.60);
    cairo_pattern_add_color_stop_rgb(skirt, 1, 0.30, 0.31, 0.33);
    cairo_set_source(cr, skirt);
    cairo_arc(cr, cx, cy, kKnobRimRadius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(skirt);
    constexpr int kRidges = 96;
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < kRidges; ++i) {
        const double a = 2 * M_PI * i / kRidges;
        set_colour(cr, i % 2 == 0 ? rgb(0x000000) : rgb(0xffffff), i % 2 == 0 ? 0.32 : 0.18);
        cairo_move_to(cr, cx + std::cos(a) * (kKnobCapRadius + 0.8), cy + std::sin(a) * (kKnobCapRadius + 0.8));
        cairo_line_to(cr, cx + std::cos(a) * (kKnobRimRadius - 0.6), cy + std::sin(a) * (kKnobRimRadius - 0.6));
        cairo_stroke(cr);
    }
    set_colour(cr, rgb(0x26272a));
    cairo_arc(cr, cx, cy, kKnobRimRadius - 0.5, 0, 2 * M_PI);
    cairo_stroke(cr);

    // The cap: dark, spun metal, on which the white pointer turns.
    cairo_pattern_t* cap = cairo_pattern_create_radial(cx - 9, cy - 11, 2, cx, cy, kKnobCapRadius + 4);
    cairo_pattern_add_color_stop_rgb(cap, 0, 0.30, 0.31, 0.33);
    cairo_pattern_add_color_stop_rgb(cap, 1, 0.09, 0.09, 0.10);
    cairo_set_source(cr, cap);
    cairo_arc(cr, cx, cy, kKnobCapRadius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(cap);
    for (double r = 5; r < kKnobCapRadius - 1; r += 3) {
        set_colour(cr, rgb(0xffffff), 0.035);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
    set_colour(cr, rgb(0x0e0e10));
    cairo_arc(cr, cx, cy, kKnobCapRadius, 0, 2 * M_PI);
    cairo_stroke(cr);
    set_colour(cr, rgb(0xffffff), 0.2);
    cairo_set_line_width(cr, 1.2);
    cairo_arc(cr, cx, cy, kKnobCapRadius - 1.5, M_PI * 1.05, M_PI * 1.6);
    cairo_stroke(cr);
}

Box grown(const Box& box, double by) {
    return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

void paint_door_key(cairo_t* cr) {
    paint_well(cr, grown(kDoorKey, 2));
    paint_key(cr, kDoorKey);
    // The eject mark: a triangle over a bar.
    const double cx = kDoorKey.centre_x(), top = kDoorKey.y + 8;
    set_colour(cr, kPrintedLegend);
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx + 7.5, top + 7);
    cairo_line_to(cr, cx - 7.5, top + 7);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 7.5, top + 9, 15, 2.2);
    cairo_fill(cr);
    centred_text(cr, "OPEN", cx, kDoorKey.bottom() - 8, 7, true, kPrintedLegend);
}

void paint_power_key(cairo_t* cr) {
    paint_well(cr, grown(kPowerKey, 2));
    paint_key(cr, kPowerKey);
    // The power mark: a broken ring with a bar through the gap.
    const double cx = kPowerKey.centre_x(), cy = kPowerKey.y + 13;
    set_colour(cr, kPrintedLegend);
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, cx, cy, 5.5, -M_PI / 2 + 0.7, 3 * M_PI / 2 - 0.7);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, cy - 7.5);
    cairo_line_to(cr, cx, cy - 1);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    centred_text(cr, "POWER", cx, kPowerKey.bottom() - 8, 7, true, kPrintedLegend);
}

void paint_disc_slot(cairo_t* cr) {
    const Box surround = grown(kDiscSlot, 2);
    rounded_box(cr, surround, 3);
    set_colour(cr, rgb(0x2c2e32));
    cairo_fill(cr);
    rounded_box(cr, kDiscSlot, 2);
    set_colour(cr, kSlotInside);
    cairo_fill(cr);
    // Light on the slot's lower lip.
    cairo_set_line_width(cr, 1);
    set_colour(cr, rgb(0xffffff), 0.35);
    cairo_move_to(cr, surround.x + 3, surround.bottom() + 0.5);
    cairo_line_to(cr, surround.right() - 3, surround.bottom() + 0.5);
    cairo_stroke(cr);
}

void paint_display_window(cairo_t* cr) {
    cairo_pattern_t* bezel = cairo_pattern_create_linear(0, kDisplayBezel.y, 0, kDisplayBezel.bottom());
    cairo_pattern_add_color_stop_rgb(bezel, 0, 0.13, 0.13, 0.15);
    cairo_pattern_add_color_stop_rgb(bezel, 1, 0.24, 0.25, 0.27);
    rounded_box(cr, kDisplayBezel, 3);
    cairo_set_source(cr, bezel);
    cairo_fill(cr);
    cairo_pattern_destroy(bezel);
    set_colour(cr, rgb(0xffffff), 0.3);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, kDisplayBezel.x + 3, kDisplayBezel.bottom() + 0.5);
    cairo_line_to(cr, kDisplayBezel.right() - 3, kDisplayBezel.bottom() + 0.5);
    cairo_stroke(cr);

    // Dark glass with a faint reflection across its upper left.
    set_colour(cr, kGlass);
    cairo_rectangle(cr, kDisplay.x, kDisplay.y, kDisplay.width, kDisplay.height);
    cairo_fill(cr);
    cairo_pattern_t* sheen = cairo_pattern_create_linear(kDisplay.x, kDisplay.y, kDisplay.x + 60,
                                                         kDisplay.bottom());
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.09);
    cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 1, 1, 0);
    cairo_set_source(cr, sheen);
    cairo_move_to(cr, kDisplay.x, kDisplay.y);
    cairo_line_to(cr, kDisplay.x + 120, kDisplay.y);
    cairo_line_to(cr, kDisplay.x + 70, kDisplay.bottom());
    cairo_line_to(cr, kDisplay.x, kDisplay.bottom());
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(sheen);
}

}  // namespace

void draw_radio_face(cairo_t* cr, int width, int height) {
    fit(cr, width, height, kFace.width, kFace.height);
    paint_frame(cr);
    paint_knob_shadow(cr);
    paint_knob(cr);
    paint_door_key(cr);
    paint_power_key(cr);
    paint_disc_slot(cr);
    engraved_text(cr, "STEREO CD RECEIVER", kDiscSlot.centre_x(), 40, 7.5);
    paint_display_window(cr);
    paint_amber_lamp(cr);
    paint_volume_keys(cr, Legend::printed);
    paint_small_keys(cr, Legend::printed);
    paint_preset_strip(cr, Legend::printed, -1);
    paint_source_keys(cr, Legend::printed, -1);
    engraved_text(cr, "VOLUME", kKnobCentre.x, 134, 7);
}

}  // namespace picture_builder
