// The painters the entertainment player's pictures share: the brushed frame, key wells,
// keys, legends and lamps. The face and its overlays call the same painters with the same
// boxes, so an overlay repeats the face exactly where it shows the same thing.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "radio_layout.h"

namespace picture_builder::radio {

struct Colour {
    double r, g, b;
};

constexpr Colour rgb(uint32_t hex) {
    return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

// The flat ground of every key well and of the preset strip: one exact colour on the face and
// on the overlays, so an overlay's edge does not show.
constexpr Colour kWell = rgb(0x151517);
constexpr Colour kPrintedLegend = rgb(0xe2e2e2);
constexpr Colour kBacklitLegend = rgb(0xc4e4ff);
constexpr Colour kBacklightGlow = rgb(0x3d8bff);
constexpr Colour kSelectedRed = rgb(0xe3262b);

enum class Legend {
    printed,   // white paint, the player off
    backlit,   // lit from behind, the player on
};

void set_colour(cairo_t* cr, Colour colour, double alpha = 1);
void rounded_box(cairo_t* cr, const Box& box, double radius);
// Scales a drawing made for a design size to the picture size asked for.
void fit(cairo_t* cr, int width, int height, double design_width, double design_height);

void paint_well(cairo_t* cr, const Box& box);
// A graphite key; a lit key glows blue all over.
void paint_key(cairo_t* cr, const Box& box, bool lit = false);
void paint_legend(cairo_t* cr, const char* text, double centre_x, double centre_y, double size,
                  Legend legend);
// A small mark lit behind a key: a dot on the small keys.
void paint_indicator(cairo_t* cr, double centre_x, double centre_y, Legend legend);

// Text centred on a point, in the faces' typeface.
void centred_text(cairo_t* cr, const char* text, double centre_x, double centre_y, double size,
                  bool bold, Colour colour, double alpha = 1);

// An oval lamp filling its box: a dark bezel (from bezel_inset inside the box) and a lens of
// two colours, centre and rim.
void paint_lamp(cairo_t* cr, const Box& box, Colour lens_centre, Colour lens_rim, bool glowing,
                double bezel_inset);

// The parts of the player drawn the same on the face (off) and on the overlays (on).
void paint_volume_keys(cairo_t* cr, Legend legend);
void paint_small_keys(cairo_t* cr, Legend legend);
// selected: the preset key with the red bar under it, or -1.
void paint_preset_strip(cairo_t* cr, Legend legend, int selected);
// lit: the source key lit, or -1. Labels: CD, FM, AM.
void paint_source_keys(cairo_t* cr, Legend legend, int lit);
void paint_amber_lamp(cairo_t* cr);
void paint_blue_lamp(cairo_t* cr);

}  // namespace picture_builder::radio
