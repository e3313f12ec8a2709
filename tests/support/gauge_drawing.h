// The bench's gauges drawn by the host's renderer, and the drawn pixels read back. Every test
// program that links this also hands back, once its tests have run, the fonts and patterns
// cairo and fontconfig keep for the whole process, so that a leak checker sees only what the
// tests themselves lost.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "gauge_bench.h"
#include "picture.h"

namespace panel_view {
class GaugeRenderer;
}

namespace gauge_test {

// Draws the gauges of one bench. The renderer keeps pictures of the bench's modules, so a
// drawing goes before its bench.
class GaugeDrawing {
public:
    explicit GaugeDrawing(const GaugeBench& bench);
    ~GaugeDrawing();
    GaugeDrawing(const GaugeDrawing&) = delete;
    GaugeDrawing& operator=(const GaugeDrawing&) = delete;

    // The instance alone, at its design size, as its last frame left it.
    Picture draw(InstanceId instance);
    // The instances left to right, tops aligned, on a transparent ground.
    Picture draw_side_by_side(std::initializer_list<InstanceId> instances);

private:
    std::unique_ptr<panel_view::GaugeRenderer> renderer_;
};

// The pixels of a drawn picture, as 0xAARRGGBB with premultiplied colour (cairo's ARGB32);
// points outside the picture read as 0.
class Pixels {
public:
    explicit Pixels(cairo_surface_t* picture);

    int width() const { return width_; }
    int height() const { return height_; }
    uint32_t at(int x, int y) const;
    uint32_t rgb(int x, int y) const { return at(x, y) & 0xffffff; }
    int alpha(int x, int y) const { return static_cast<int>(at(x, y) >> 24); }
    int red(int x, int y) const { return static_cast<int>((at(x, y) >> 16) & 0xff); }
    int green(int x, int y) const { return static_cast<int>((at(x, y) >> 8) & 0xff); }
    int blue(int x, int y) const { return static_cast<int>(at(x, y) & 0xff); }

private:
    const unsigned char* data_;
    int stride_;
    int width_;
    int height_;
};

}  // namespace gauge_test
