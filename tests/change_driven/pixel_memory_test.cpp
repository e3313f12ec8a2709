// Surfaces whose pixels are kept for the next surface: every new one is clear and as large as
// asked, whether its pixels are new or were another surface's.
#include <gtest/gtest.h>

#include <cstdint>

#include "panel_view/pixel_memory.h"

namespace {

// True when every pixel of the surface is 0 (clear).
bool all_clear(cairo_surface_t* surface) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int row_bytes = cairo_image_surface_get_width(surface) * 4;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < row_bytes; ++x)
            if (data[static_cast<size_t>(y) * stride + x] != 0) return false;
    return true;
}

void fill_white(cairo_surface_t* surface) {
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
}

TEST(PixelMemory, SurfacesAreClearAndSizedAsAskedWhenTheirPixelsAreReused) {
    // Small (from the allocator), large, a little smaller than the large one (reuses its
    // pixels), and much smaller (does not take a mapping twice its size).
    const int sizes[][2] = {{10, 10}, {400, 300}, {390, 300}, {160, 100}, {400, 300}};
    for (const auto& [width, height] : sizes) {
        cairo_surface_t* surface = panel_view::new_image_surface(CAIRO_FORMAT_ARGB32, width, height);
        ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(cairo_image_surface_get_width(surface), width);
        EXPECT_EQ(cairo_image_surface_get_height(surface), height);
        EXPECT_TRUE(all_clear(surface)) << width << " × " << height;
        fill_white(surface);  // what a reuse would find if it were not cleared
        cairo_surface_destroy(surface);
    }
    // Two at once never share pixels.
    cairo_surface_t* first = panel_view::new_image_surface(CAIRO_FORMAT_ARGB32, 400, 300);
    cairo_surface_t* second = panel_view::new_image_surface(CAIRO_FORMAT_ARGB32, 400, 300);
    EXPECT_NE(cairo_image_surface_get_data(first), cairo_image_surface_get_data(second));
    fill_white(first);
    EXPECT_TRUE(all_clear(second));
    cairo_surface_destroy(first);
    cairo_surface_destroy(second);
    panel_view::release_spare_pixel_memory();
    cairo_surface_t* after = panel_view::new_image_surface(CAIRO_FORMAT_RGB24, 400, 300);
    EXPECT_EQ(cairo_surface_status(after), CAIRO_STATUS_SUCCESS);
    EXPECT_TRUE(all_clear(after));
    cairo_surface_destroy(after);
}

}  // namespace
