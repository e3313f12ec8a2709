// The entertainment player's display window, lit (pictures 12288 to 12300): a blue panel with
// the mode legends DISC, TUNER and STEREO at the left (lit or dim), the source and station in
// large letters in the middle and a graphic at the right: a disc for the CD, a signal meter
// for the tuner. One picture per display case.
#include <cmath>

#include "drawings.h"
#include "radio_painting.h"

namespace picture_builder {

using namespace radio;

namespace {

enum class Band { cd, fm, am };

struct DisplayCase {
    const char* text;
    Band band;
};

// In display-case order: the CD, then FM 101 to FM 106 and AM 1110 to AM 1160 for the presets.
constexpr DisplayCase kCases[] = {
    {"CD", Band::cd},        {"FM 101", Band::fm},   {"FM 102", Band::fm},
    {"FM 103", Band::fm},    {"FM 104", Band::fm},   {"FM 105", Band::fm},
    {"FM 106", Band::fm},    {"AM 1110", Band::am},  {"AM 1120", Band::am},
    {"AM 1130", Band::am},   {"AM 1140", Band::am},  {"AM 1150", Band::am},
    {"AM 1160", Band::am},
};

constexpr Colour kPanelTop = rgb(0x2f78ea);
constexpr Colour kPanelBottom = rgb(0x1546b0);
constexpr Colour kGlassEdge = rgb(0x0c2c70);
constexpr Colour kLit = rgb(0xf0f8ff);
constexpr Colour kDim = rgb(0x6c9de8);
constexpr Colour kGlow = rgb(0x9fd0ff);

constexpr double kLegendColumn = 40;   // legends left of this, a rule on it
constexpr double kGraphicColumn = 166; // graphic right of this, a rule on it

void paint_panel(cairo_t* cr) {
    cairo_pattern_t* panel = cairo_pattern_create_linear(0, 0, 0, kDisplay.height);
    cairo_pattern_add_color_stop_rgb(panel, 0, kPanelTop.r, kPanelTop.g, kPanelTop.b);
    cairo_pattern_add_color_stop_rgb(panel, 1, kPanelBottom.r, kPanelBottom.g, kPanelBottom.b);
    cairo_rectangle(cr, 0, 0, kDisplay.width, kDisplay.height);
    cairo_set_source(cr, panel);
    cairo_fill(cr);
    cairo_pattern_destroy(panel);
    // The glass edge, shaded where the bezel overhangs it.
    set_colour(cr, kGlassEdge);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, 0.5, 0.5, kDisplay.width - 1, kDisplay.height - 1);
    cairo_stroke(cr);
    set_colour(cr, kGlassEdge, 0.5);
    cairo_move_to(cr, 1, 1.5);
    cairo_line_to(cr, kDisplay.width - 1, 1.5);
    cairo_stroke(cr);
    // Faint rules between the legends, the letters and the graphic.
    set_colour(cr, kDim, 0.5);
    for (double x : {kLegendColumn, kGraphicColumn}) {
        cairo_move_to(cr, x + 0.5, 6);
        cairo_line_to(cr, x + 0.5, kDisplay.height - 6);
        cairo_stroke(cr);
    }
}

void paint_legends(cairo_t* cr, Band band) {
    const struct {
        const char* text;
        bool lit;
    } legends[] = {{"DISC", band == Band::cd},
                   {"TUNER", band != Band::cd},
                   {"STEREO", band != Band::am}};
    double y = 11.5;
    for (const auto& legend : legends) {
        centred_text(cr, legend.text, kLegendColumn / 2, y, 6.5, true, legend.lit ? kLit : kDim);
        y += 10;
    }
}

void paint_big_text(cairo_t* cr, const char* text) {
    const double centre_x = (kLegendColumn + kGraphicColumn) / 2;
    const double centre_y = kDisplay.height / 2;
    // A glow behind the letters, then the letters.
    cairo_select_font_face(cr, "B612", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 22);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    cairo_move_to(cr, centre_x - extents.x_bearing - extents.width / 2,
                  centre_y - extents.y_bearing - extents.height / 2);
    cairo_text_path(cr, text);
    set_colour(cr, kGlow, 0.35);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    centred_text(cr, text, centre_x, centre_y, 22, true, kLit);
}

void paint_disc(cairo_t* cr) {
    const double cx = (kGraphicColumn + kDisplay.width) / 2, cy = kDisplay.height / 2;
    set_colour(cr, kLit);
    cairo_set_line_width(cr, 1.6);
    cairo_arc(cr, cx, cy, 13, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1);
    set_colour(cr, kDim);
    cairo_arc(cr, cx, cy, 8.5, 0, 2 * M_PI);
    cairo_stroke(cr);
    set_colour(cr, kLit);
    cairo_arc(cr, cx, cy, 4, 0, 2 * M_PI);
    cairo_stroke(cr);
    // Light on the disc's surface.
    cairo_set_line_width(cr, 1.4);
    cairo_arc(cr, cx, cy, 10.8, M_PI * 1.1, M_PI * 1.45);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, 10.8, M_PI * 0.1, M_PI * 0.45);
    cairo_stroke(cr);
}

// Signal bars, rising to the right; the weaker AM lights one bar fewer.
void paint_signal(cairo_t* cr, int lit_bars) {
    constexpr int kBars = 4;
    constexpr double kBarWidth = 4, kGap = 2.5, kBottom = 34;
    const double left = (kGraphicColumn + kDisplay.width) / 2 - (kBars * kBarWidth + (kBars - 1) * kGap) / 2;
    for (int i = 0; i < kBars; ++i) {
        const double height = 7 + i * 6;
        set_colour(cr, i < lit_bars ? kLit : kDim);
        cairo_rectangle(cr, left + i * (kBarWidth + kGap), kBottom - height, kBarWidth, height);
        cairo_fill(cr);
    }
}

}  // namespace

void draw_radio_display(cairo_t* cr, int width, int height, int display_case) {
    const DisplayCase& shown = kCases[display_case];
    fit(cr, width, height, kDisplay.width, kDisplay.height);
    paint_panel(cr);
    paint_legends(cr, shown.band);
    paint_big_text(cr, shown.text);
    if (shown.band == Band::cd)
        paint_disc(cr);
    else
        paint_signal(cr, shown.band == Band::fm ? 4 : 3);
}

}  // namespace picture_builder
