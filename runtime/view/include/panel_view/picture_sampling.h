// A picture turned, shifted or gently scaled onto whole pixels, sampled between its four
// nearest pixels: the drawing of every turning needle, compass card and attitude sphere.
#pragma once

#include <cairo.h>

namespace panel_view {

// A rectangle of whole pixels.
struct PixelBox {
    int left = 0, top = 0, width = 0, height = 0;
};

// A rectangle of the device, in pixels, its edges anywhere.
struct SeenArea {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Writes every pixel of `into` (an ARGB32 image surface) from (0, 0) to the box's size: the
// pixel that stands at device pixel (box.left + i, box.top + j) gets the premultiplied colour
// of `picture` (ARGB32) at the point `device_to_picture` takes that pixel's centre to,
// weighted between the picture's four nearest pixels; beyond the picture's edge it is clear,
// and so is every pixel outside `seen` when one is given; a pixel partly within it keeps that
// part of its colour.
//
// The weights are those of pixman's bilinear filter (seven bits for each axis) and the
// colours are cut as pixman cuts them, so the result is within a level or two of cairo's
// bilinear filter drawing the picture at the same place. Returns false, having written
// nothing, when the surfaces are not ARGB32 image surfaces, `into` is smaller than the box,
// the matrix takes the box beyond what the sampler's arithmetic holds or `seen` is not finite.
//
// When `drawn` is given, it gets the part of `into` (from its (0, 0)) outside which every
// pixel written is clear, empty when all are: a turned card's box is mostly clear corners,
// and only this part needs to be drawn over what lies beneath.
bool sample_picture(cairo_surface_t* picture, const cairo_matrix_t& device_to_picture, const PixelBox& box,
                    const SeenArea* seen, cairo_surface_t* into, PixelBox* drawn = nullptr);

}  // namespace panel_view
