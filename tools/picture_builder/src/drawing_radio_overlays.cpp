// The entertainment player's pictures laid over its face while the player is on: the extra
// keys (13824), the blue power lamp (13568), the preset rows (9472 to 9477), the source keys
// (8192 to 8194) and the volume pointer (16384). Each is drawn in face pixels, shifted to its
// own box, with the face's painters, so that it repeats the face exactly where it covers it;
// what an overlay leaves unpainted is pure black and lets the face show through.
#include <cmath>

#include "drawings.h"
#include "radio_painting.h"

namespace picture_builder {

using namespace radio;

namespace {

// Draw in face pixels into a picture that shows the box.
void place(cairo_t* cr, int width, int height, const Box& box) {
    fit(cr, width, height, box.width, box.height);
    cairo_translate(cr, -box.x, -box.y);
}

}  // namespace

void draw_radio_extra_keys(cairo_t* cr, int width, int height) {
    place(cr, width, height, kExtraKeys);
    paint_volume_keys(cr, Legend::backlit);
    paint_small_keys(cr, Legend::backlit);
}

void draw_radio_power_lamp(cairo_t* cr, int width, int height) {
    place(cr, width, height, kPowerLamp);
    paint_blue_lamp(cr);
}

void draw_radio_presets(cairo_t* cr, int width, int height, int selected) {
    place(cr, width, height, kPresetStrip);
    paint_preset_strip(cr, Legend::backlit, selected);
}

void draw_radio_sources(cairo_t* cr, int width, int height, int lit) {
    place(cr, width, height, kSourceKeys);
    paint_source_keys(cr, Legend::backlit, lit);
}

void draw_radio_volume_pointer(cairo_t* cr, int width, int height) {
    fit(cr, width, height, kPointer.width, kPointer.height);
    // A white triangle at the far end of the strip, pointing away from the pivot, with a
    // dark edge that keeps it sharp on the knob's cap.
    const double axis = kPointerPivot.y + 0.5;  // through the middle of the pivot's pixel row
    const double tip = kPointer.width - 0.5;
    const double base = tip - 11;
    cairo_move_to(cr, tip, axis);
    cairo_line_to(cr, base, axis - 4);
    cairo_line_to(cr, base, axis + 4);
    cairo_close_path(cr);
    set_colour(cr, rgb(0xf4f4f4));
    cairo_fill_preserve(cr);
    set_colour(cr, rgb(0x080808), 0.6);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
}

}  // namespace picture_builder
