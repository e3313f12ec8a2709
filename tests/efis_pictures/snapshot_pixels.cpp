/*
 * Reads PNG snapshots into Cairo image surfaces and measures where pixels of a colour lie in them.
 * Colour predicates sort single pixels, and pixel reads one 32-bit word per pixel straight from
 * the surface's memory, row by row at the surface's stride. count and first_row scan a clipped
 * rectangle or column with such a predicate. arrived takes the mean place of pixels that newly
 * have a colour, and moved subtracts the centre of the pixels a colour left from the centre of
 * those it reached. Because pixels are read directly, read_png flushes the surface before handing
 * it out.
 */
#include "snapshot_pixels.h"

#include <cairo.h>

#include <algorithm>

namespace efis_pictures {

// Strong green with weak red and blue: (0, 200, 0) passes, while white (255, 255, 255) fails on
// its red.
bool is_green(Rgb c) { return c.g > 150 && c.r < 100 && c.b < 100; }
bool is_sky(Rgb c) { return c.b > 120 && c.b > c.r + 40 && c.b > c.g; }
// A brownish red: for (150, 100, 50), red exceeds 80 and blue by 100, green lies between blue less
// 10 and red less 15, so it counts as ground.
bool is_ground(Rgb c) { return c.r > 80 && c.r > c.b + 30 && c.g < c.r && c.g > c.b - 10 && c.r - c.g > 15; }

gauge_test::Picture read_png(const std::string& path) {
    gauge_test::Picture picture(cairo_image_surface_create_from_png(path.c_str()));
    // On failure Cairo returns an error surface rather than null, so the status is checked and an
    // empty Picture is returned in its place.
    if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS) return {};
    // Cairo requires a flush before the surface's data is read directly.
    cairo_surface_flush(picture.get());
    return picture;
}

Rgb pixel(cairo_surface_t* picture, int x, int y) {
    // Rows are found by stride, which can exceed four bytes times the width; x and y must already
    // lie inside the picture, since nothing is clipped here.
    const unsigned char* row = cairo_image_surface_get_data(picture) + y * cairo_image_surface_get_stride(picture);
    const uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
    return {int((argb >> 16) & 0xff), int((argb >> 8) & 0xff), int(argb & 0xff)};
}

int count(cairo_surface_t* picture, const ColourTest& colour, int left, int top, int width, int height) {
    int found = 0;
    for (int y = std::max(top, 0); y < std::min(top + height, cairo_image_surface_get_height(picture)); ++y)
        for (int x = std::max(left, 0); x < std::min(left + width, cairo_image_surface_get_width(picture)); ++x)
            found += colour(pixel(picture, x, y)) ? 1 : 0;
    return found;
}

int first_row(cairo_surface_t* picture, const ColourTest& colour, int x, int top, int bottom) {
    for (int y = std::max(top, 0); y < std::min(bottom, cairo_image_surface_get_height(picture)); ++y)
        if (colour(pixel(picture, x, y))) return y;
    return -1;
}

namespace {

// Coordinates are summed as doubles and divided by the count; with no matching pixel the centre
// stays (0, 0) with pixels 0, which callers check.
Centre mean_place(cairo_surface_t* picture, const std::function<bool(int, int)>& counts) {
    Centre centre;
    for (int y = 0; y < cairo_image_surface_get_height(picture); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(picture); ++x)
            if (counts(x, y)) {
                ++centre.pixels;
                centre.x += x;
                centre.y += y;
            }
    if (centre.pixels > 0) {
        centre.x /= centre.pixels;
        centre.y /= centre.pixels;
    }
    return centre;
}

}  // namespace

Centre arrived(cairo_surface_t* before, cairo_surface_t* after, const ColourTest& colour) {
    // Only pixels of the colour in `after` but not in `before` count, so everything unchanged
    // drops out; both pictures are scanned over `after`'s size.
    return mean_place(after, [&](int x, int y) { return colour(pixel(after, x, y)) && !colour(pixel(before, x, y)); });
}

Move moved(cairo_surface_t* before, cairo_surface_t* after, const ColourTest& colour) {
    const Centre to = arrived(before, after, colour);
    // Swapping the pictures yields the pixels the colour left.
    const Centre from = arrived(after, before, colour);
    if (to.pixels == 0 || from.pixels == 0) return {};
    // A bar covering x 100 to 109 that moves to 124 to 133 arrives with mean 128.5 and leaves with
    // mean 104.5, giving x = 24.
    return {to.x - from.x, to.y - from.y};
}

}  // namespace efis_pictures
