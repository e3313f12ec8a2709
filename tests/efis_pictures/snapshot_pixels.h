// A snapshot the runner wrote, read back as pixels, and where pixels of one colour lie in it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "picture.h"

namespace efis_pictures {

struct Rgb {
    int r, g, b;
};

using ColourTest = std::function<bool(Rgb)>;

// The display's colours as a pilot names them.
bool is_green(Rgb c);
bool is_sky(Rgb c);
bool is_ground(Rgb c);

// A PNG file as an image surface; empty when it cannot be read.
gauge_test::Picture read_png(const std::string& path);

Rgb pixel(cairo_surface_t* picture, int x, int y);

// How many pixels of the colour lie in the rectangle (clipped to the picture).
int count(cairo_surface_t* picture, const ColourTest& colour, int left, int top, int width, int height);

// The first row from `top` down to `bottom` (excluded) where the pixel of column x is of the
// colour; -1 when there is none.
int first_row(cairo_surface_t* picture, const ColourTest& colour, int x, int top, int bottom);

struct Centre {
    int pixels = 0;
    double x = 0, y = 0;
};

// The mean place of the pixels of a colour in `after` that were not of that colour in
// `before`: where something of that colour came to lie.
Centre arrived(cairo_surface_t* before, cairo_surface_t* after, const ColourTest& colour);

struct Move {
    double x = 0, y = 0;
};

// How far what is drawn in a colour moved from `before` to `after`: from the mean place of
// the pixels it left to the mean place of those it came to. What stayed cancels out.
Move moved(cairo_surface_t* before, cairo_surface_t* after, const ColourTest& colour);

}  // namespace efis_pictures
