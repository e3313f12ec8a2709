// Pictures that are geometry rather than art (scales, roses, test charts), and families of
// pictures that must line up with each other (a face and the pictures laid over it), are
// drawn by code.
// Each drawing function has a name; a manifest line names it as "draw:<name>".
// A drawing paints a width × height picture with cairo; what it leaves unpainted is pure
// black, the colour the host shows through.
#pragma once

#include <cairo.h>

#include <span>
#include <string_view>

namespace picture_builder {

using DrawingFunction = void (*)(cairo_t* cr, int width, int height);

struct Drawing {
    const char* name;
    const char* description;
    DrawingFunction draw;
};

std::span<const Drawing> drawings();
const Drawing* find_drawing(std::string_view name);

// The entertainment player's drawings (drawing_radio.cpp lists them by name).
std::span<const Drawing> radio_drawings();

// The drawings themselves, one file each.
void draw_calibration(cairo_t* cr, int width, int height);
// The twin-needle engine gauges' faces (drawing_twin_needle_faces.cpp).
void draw_twin_needle_halttff(cairo_t* cr, int width, int height);
void draw_twin_needle_halfuel(cairo_t* cr, int width, int height);
void draw_twin_needle_halchvc(cairo_t* cr, int width, int height);
void draw_twin_needle_halmprp(cairo_t* cr, int width, int height);
void draw_twin_needle_halotop(cairo_t* cr, int width, int height);
// The entertainment player's face and the pictures laid over it while it is on.
void draw_radio_face(cairo_t* cr, int width, int height);
void draw_radio_extra_keys(cairo_t* cr, int width, int height);
void draw_radio_power_lamp(cairo_t* cr, int width, int height);
void draw_radio_display(cairo_t* cr, int width, int height, int display_case);  // 0 to 12
void draw_radio_presets(cairo_t* cr, int width, int height, int selected);      // 0 to 5
void draw_radio_sources(cairo_t* cr, int width, int height, int lit);           // 0 to 2
void draw_radio_volume_pointer(cairo_t* cr, int width, int height);

}  // namespace picture_builder
