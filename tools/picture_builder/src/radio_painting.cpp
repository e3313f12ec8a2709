/*
 * Paints the entertainment player's recurring parts with cairo: wells, keys, legends, indicator
 * dots, oval lamps and the key groups built from them, each placed by the layout's boxes. The
 * helpers are layered: rounded_box and set_colour serve paint_key, centred_text serves
 * paint_legend, and paint_lamp serves both power lamps. Each group painter fills its well first
 * and then paints keys and legends over it, so that order must hold for the well not to cover
 * them. A Legend value picks the backlit look (a glow halo and the lit colour) or the printed one,
 * so each group painter draws either look from the same boxes.
 */
#include "radio_painting.h"

#include <cmath>
#include <string>

namespace picture_builder::radio {

namespace {

constexpr const char* kTypeface = "B612";

constexpr Colour kKeyTop = rgb(0x3a3c40);
constexpr Colour kKeyBottom = rgb(0x222326);
constexpr Colour kKeyEdge = rgb(0x0e0e10);
constexpr Colour kKeyHighlight = rgb(0x5c5f64);
constexpr Colour kLitKeyTop = rgb(0x4a9cff);
constexpr Colour kLitKeyBottom = rgb(0x1a56c4);
constexpr Colour kLitKeyHighlight = rgb(0x9ccbff);
constexpr Colour kLitKeyLegend = rgb(0xffffff);
constexpr Colour kSlot = rgb(0x0b0b0c);
constexpr Colour kDarkIndicator = rgb(0x3c3e42);
constexpr Colour kLampBezel = rgb(0x101113);

// Indexed by source key from top to bottom, matching source_key(0) to source_key(2).
constexpr const char* kSourceLabels[kSourceCount] = {"CD", "FM", "AM"};

}  // namespace

void set_colour(cairo_t* cr, Colour colour, double alpha) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

// Adds a closed rounded rectangle as a new sub-path, corners traced clockwise from the top right;
// the radius must be at most half the box's shorter side or neighbouring corner arcs overlap.
void rounded_box(cairo_t* cr, const Box& box, double radius) {
    const double x0 = box.x, y0 = box.y, x1 = box.right(), y1 = box.bottom();
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1 - radius, y0 + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x1 - radius, y1 - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x0 + radius, y1 - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x0 + radius, y0 + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Maps design units onto the output, x and y scaled separately: a 476 × 147 design drawn at 952 ×
// 147 gets factors 2 and 1, so the picture stretches rather than keeping its shape.
void fit(cairo_t* cr, int width, int height, double design_width, double design_height) {
    cairo_scale(cr, width / design_width, height / design_height);
}

void paint_well(cairo_t* cr, const Box& box) {
    set_colour(cr, kWell);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_fill(cr);
}

// The gradient is set in user coordinates from the box's own top to bottom, so every key gets the
// full shade change wherever it sits. fill_preserve keeps the outline path for the 1-unit edge
// stroke that follows.
void paint_key(cairo_t* cr, const Box& box, bool lit) {
    constexpr double kRadius = 2.5;
    cairo_pattern_t* body = cairo_pattern_create_linear(0, box.y, 0, box.bottom());
    const Colour top = lit ? kLitKeyTop : kKeyTop;
    const Colour bottom = lit ? kLitKeyBottom : kKeyBottom;
    cairo_pattern_add_color_stop_rgb(body, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(body, 1, bottom.r, bottom.g, bottom.b);
    rounded_box(cr, box, kRadius);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    set_colour(cr, kKeyEdge);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The light catches the key's upper edge.
    set_colour(cr, lit ? kLitKeyHighlight : kKeyHighlight);
    // The highlight runs one unit below the top edge and stops a radius short of each end, so it
    // stays on the straight part between the rounded corners.
    cairo_move_to(cr, box.x + kRadius, box.y + 1);
    cairo_line_to(cr, box.right() - kRadius, box.y + 1);
    cairo_stroke(cr);
}

// Centres the ink, not the baseline: x_bearing and y_bearing give the ink box's offset from the
// pen position, so subtracting them and half the ink size puts the box's middle on the point. For
// ink 10 wide with x_bearing 1 centred at 50, the pen moves to 44 and the ink spans 45 to 55.
void centred_text(cairo_t* cr, const char* text, double centre_x, double centre_y, double size,
                  bool bold, Colour colour, double alpha) {
    cairo_select_font_face(cr, kTypeface, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    set_colour(cr, colour, alpha);
    cairo_move_to(cr, centre_x - extents.x_bearing - extents.width / 2,
                  centre_y - extents.y_bearing - extents.height / 2);
    cairo_show_text(cr, text);
    cairo_new_path(cr);  // no line from the text's end to whatever is drawn next
}

// A backlit legend first strokes the letters' outline 1.6 wide at 22% opacity as a halo, using the
// same centring as centred_text, then paints the solid bold text over it; a printed legend is the
// text alone.
void paint_legend(cairo_t* cr, const char* text, double centre_x, double centre_y, double size,
                  Legend legend) {
    if (legend == Legend::backlit) {
        // A soft halo where the light leaks round the letters.
        cairo_select_font_face(cr, kTypeface, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, size);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, text, &extents);
        cairo_move_to(cr, centre_x - extents.x_bearing - extents.width / 2,
                      centre_y - extents.y_bearing - extents.height / 2);
        cairo_text_path(cr, text);
        set_colour(cr, kBacklightGlow, 0.22);
        cairo_set_line_width(cr, 1.6);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    centred_text(cr, text, centre_x, centre_y, size, true,
                 legend == Legend::backlit ? kBacklitLegend : kPrintedLegend);
}

// A backlit indicator is a 2.6-radius glow disc under a solid 1.5-radius dot in the legend colour;
// otherwise only the dark dot is painted.
void paint_indicator(cairo_t* cr, double centre_x, double centre_y, Legend legend) {
    if (legend == Legend::backlit) {
        set_colour(cr, kBacklightGlow, 0.45);
        cairo_arc(cr, centre_x, centre_y, 2.6, 0, 2 * M_PI);
        cairo_fill(cr);
        set_colour(cr, kBacklitLegend);
    } else {
        set_colour(cr, kDarkIndicator);
    }
    cairo_arc(cr, centre_x, centre_y, 1.5, 0, 2 * M_PI);
    cairo_fill(cr);
}

void paint_lamp(cairo_t* cr, const Box& box, Colour lens_centre, Colour lens_rim, bool glowing,
                double bezel_inset) {
    // The scale is undone by cairo_restore before filling, so the arc is kept as an ellipse inset
    // from the box on every side while later drawing uses the unscaled coordinates.
    auto oval = [&](double inset) {
        cairo_save(cr);
        cairo_translate(cr, box.centre_x(), box.centre_y());
        cairo_scale(cr, box.width / 2 - inset, box.height / 2 - inset);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
    };
    set_colour(cr, kLampBezel);
    oval(bezel_inset);
    cairo_fill(cr);
    // The lens: brightest in the middle, a highlight near its top.
    cairo_pattern_t* lens = cairo_pattern_create_radial(0, -0.15, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgb(lens, 0, lens_centre.r, lens_centre.g, lens_centre.b);
    cairo_pattern_add_color_stop_rgb(lens, 1, lens_rim.r, lens_rim.g, lens_rim.b);
    // The gradient is drawn on a unit circle stretched to the lamp's oval.
    cairo_matrix_t to_unit_circle;
    // Maps user space to the pattern's unit circle: a point first has the lamp's centre
    // subtracted, then is scaled by 2 over the size. For the 27 × 13 power lamp centred at x
    // 391.5, the right edge at 405 maps to (405 − 391.5) × 2 / 27 = 1.
    cairo_matrix_init_scale(&to_unit_circle, 2 / box.width, 2 / box.height);
    cairo_matrix_translate(&to_unit_circle, -box.centre_x(), -box.centre_y());
    cairo_pattern_set_matrix(lens, &to_unit_circle);
    cairo_set_source(cr, lens);
    oval(1.6);
    cairo_fill(cr);
    cairo_pattern_destroy(lens);
    // The highlight is an ellipse 12 wide and 2.8 tall, 2 left of centre and 4 below the top,
    // brighter on a glowing lamp.
    set_colour(cr, rgb(0xffffff), glowing ? 0.55 : 0.3);
    cairo_save(cr);
    cairo_translate(cr, box.centre_x() - 2, box.y + 4);
    cairo_scale(cr, 6, 1.4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
}

void paint_volume_keys(cairo_t* cr, Legend legend) {
    paint_well(cr, kVolumeWell);
    paint_key(cr, kVolumeUpKey);
    paint_key(cr, kVolumeDownKey);
    paint_legend(cr, "+", kVolumeUpKey.centre_x(), kVolumeUpKey.centre_y(), 13, legend);
    paint_legend(cr, "\u2212", kVolumeDownKey.centre_x(), kVolumeDownKey.centre_y(), 13, legend);
}

void paint_small_keys(cairo_t* cr, Legend legend) {
    for (const Box& well : kSmallKeyWells) {
        paint_well(cr, well);
        // Each key is inset one unit from its well on every side, so a 12-unit well holds a
        // 10-unit key.
        const Box key = {well.x + 1, well.y + 1, well.width - 2, well.height - 2};
        paint_key(cr, key);
        paint_indicator(cr, key.centre_x(), key.centre_y() + 0.5, legend);
    }
}

// selected is 0 to 5; any other value leaves every bar dark.
void paint_preset_strip(cairo_t* cr, Legend legend, int selected) {
    paint_well(cr, kPresetStrip);
    for (int i = 0; i < kPresetCount; ++i) {
        const Box key = preset_key(i);
        paint_key(cr, key);
        const std::string number = std::to_string(i + 1);
        paint_legend(cr, number.c_str(), key.centre_x(), key.centre_y(), 9.5, legend);
        const Box bar = preset_bar(i);
        // The halo is painted before the bar and extends one unit beyond it at each side and half
        // a unit above and below.
        if (i == selected) {
            // The lit bar's light on the well round it.
            set_colour(cr, kSelectedRed, 0.35);
            cairo_rectangle(cr, bar.x - 1, bar.y - 0.5, bar.width + 2, bar.height + 1);
            cairo_fill(cr);
        }
        set_colour(cr, i == selected ? kSelectedRed : kSlot);
        cairo_rectangle(cr, bar.x, bar.y, bar.width, bar.height);
        cairo_fill(cr);
    }
}

void paint_source_keys(cairo_t* cr, Legend legend, int lit) {
    paint_well(cr, kSourceKeys);
    for (int i = 0; i < kSourceCount; ++i) {
        const Box key = source_key(i);
        paint_key(cr, key, i == lit);
        // The lit key's legend is plain white whichever Legend is given; a lit value outside 0 to
        // 2 leaves every key unlit.
        if (i == lit)
            centred_text(cr, kSourceLabels[i], key.centre_x(), key.centre_y(), 9, true, kLitKeyLegend);
        else
            paint_legend(cr, kSourceLabels[i], key.centre_x(), key.centre_y(), 9, legend);
    }
}

void paint_amber_lamp(cairo_t* cr) {
    // The amber lamp takes the full box for its bezel, with no inset and the dimmer highlight.
    paint_lamp(cr, kPowerLamp, rgb(0xe0a040), rgb(0x8a5210), false, 0);
}

void paint_blue_lamp(cairo_t* cr) {
    // Laid over the amber lamp: its bezel stops short of the amber lamp's soft outer edge,
    // which stays as the face has it.
    paint_lamp(cr, kPowerLamp, rgb(0xa8dcff), rgb(0x1f6fe8), true, 1.2);
}

}  // namespace picture_builder::radio
