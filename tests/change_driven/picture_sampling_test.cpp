// The sampler that turns needles, cards and spheres, against cairo's bilinear filter drawing
// the same picture at the same place: every pixel within a level or two, nothing drawn
// outside the picture or outside what is seen, and nothing written when it cannot sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>

#include "panel_view/picture_sampling.h"

namespace {

using panel_view::PixelBox;
using panel_view::SeenArea;

// A picture of hard edges and every level: noise of premultiplied pixels, some clear, some
// opaque, some between. A sparse one keeps only a few small patches of it, far apart, over
// a clear field, as a compass card's marks stand on a clear card; a round one is clear beyond
// the circle within its edges, as a card is.
cairo_surface_t* noise_picture(int width, int height, bool sparse = false, bool round = false) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 24;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool in_patch = (x % 13 < 3 && y % 11 < 4) || (x == width - 1 && y == height - 1);
            const double from_centre = std::hypot(x + 0.5 - width / 2.0, y + 0.5 - height / 2.0);
            if (round && from_centre > std::min(width, height) / 2.0) {
                std::memset(data + y * stride + x * 4, 0, 4);
                continue;
            }
            const uint32_t choice = sparse && !in_patch ? 0 : next() % 4;
            const uint32_t alpha = choice == 0 ? 0 : choice == 1 ? 255 : next();
            const auto level = [&] { return next() * alpha / 255; };
            const uint32_t pixel = alpha << 24 | level() << 16 | level() << 8 | level();
            std::memcpy(data + y * stride + x * 4, &pixel, 4);
        }
    cairo_surface_mark_dirty(surface);
    return surface;
}

uint32_t pixel_at(cairo_surface_t* surface, int x, int y) {
    uint32_t pixel;
    std::memcpy(&pixel, cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface) + x * 4, 4);
    return pixel;
}

int largest_channel_difference(uint32_t a, uint32_t b) {
    int largest = 0;
    for (int shift = 0; shift < 32; shift += 8)
        largest = std::max(largest, std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)));
    return largest;
}

struct Placement {
    const char* name;
    double degrees;  // turned about the picture's origin
    double scale;
    double x, y;     // where the picture's origin lands on the device
    std::optional<SeenArea> seen;
    bool shows_nothing = false;  // what is seen lies beside the picture
    bool sparse = false;         // a few small patches on a clear picture
    int width = 37, height = 23; // the picture's size
    bool round = false;          // clear beyond the circle within its edges
};

void PrintTo(const Placement& placement, std::ostream* out) { *out << placement.name; }

// The box the placement can touch, a pixel wider all round, as the renderer works it out.
PixelBox box_of(const cairo_matrix_t& placed, int width, int height) {
    double left = HUGE_VAL, top = HUGE_VAL, right = -HUGE_VAL, bottom = -HUGE_VAL;
    for (const double cx : {0.0, double(width)})
        for (const double cy : {0.0, double(height)}) {
            double x = cx, y = cy;
            cairo_matrix_transform_point(&placed, &x, &y);
            left = std::min(left, x), top = std::min(top, y);
            right = std::max(right, x), bottom = std::max(bottom, y);
        }
    const int l = int(std::floor(left)) - 1, t = int(std::floor(top)) - 1;
    return {l, t, int(std::ceil(right)) + 1 - l, int(std::ceil(bottom)) + 1 - t};
}

// Where the placement puts the picture on the device.
cairo_matrix_t placed_matrix(const Placement& placement) {
    cairo_matrix_t placed;
    cairo_matrix_init_translate(&placed, placement.x, placement.y);
    cairo_matrix_rotate(&placed, placement.degrees * M_PI / 180);
    cairo_matrix_scale(&placed, placement.scale, placement.scale);
    return placed;
}

// The pixels of the box that lie outside the part the sampler said it drew and are not clear.
int drawn_outside(cairo_surface_t* surface, const PixelBox& box, const PixelBox& drawn) {
    int outside = 0;
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x) {
            const bool within = x >= drawn.left && x < drawn.left + drawn.width && y >= drawn.top &&
                                y < drawn.top + drawn.height;
            outside += !within && pixel_at(surface, x, y) != 0;
        }
    return outside;
}

class PictureSampling : public ::testing::TestWithParam<Placement> {};

TEST_P(PictureSampling, MatchesCairosBilinearFilterWithinALevelOrTwo) {
    const Placement& placement = GetParam();
    cairo_surface_t* picture = noise_picture(placement.width, placement.height, placement.sparse);
    const cairo_matrix_t placed = placed_matrix(placement);
    const PixelBox box = box_of(placed, placement.width, placement.height);

    // Cairo's drawing of it, into a clear picture of the box.
    cairo_surface_t* expected = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height);
    cairo_t* cr = cairo_create(expected);
    cairo_translate(cr, -box.left, -box.top);
    if (placement.seen) {
        cairo_rectangle(cr, placement.seen->left, placement.seen->top, placement.seen->right - placement.seen->left,
                        placement.seen->bottom - placement.seen->top);
        cairo_clip(cr);
    }
    cairo_transform(cr, &placed);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(expected);

    // The sampler's, into a picture a little larger that held something else before.
    cairo_surface_t* actual = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width + 5, box.height + 3);
    cr = cairo_create(actual);
    cairo_set_source_rgb(cr, 1, 0, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_matrix_t device_to_picture = placed;
    ASSERT_EQ(cairo_matrix_invert(&device_to_picture), CAIRO_STATUS_SUCCESS);
    PixelBox drawn_part;
    ASSERT_TRUE(panel_view::sample_picture(picture, device_to_picture, box,
                                           placement.seen ? &*placement.seen : nullptr, actual, &drawn_part));
    EXPECT_EQ(drawn_outside(actual, box, drawn_part), 0);

    int largest = 0, differing = 0, drawn = 0;
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x) {
            const uint32_t want = pixel_at(expected, x, y), got = pixel_at(actual, x, y);
            const int difference = largest_channel_difference(want, got);
            largest = std::max(largest, difference);
            differing += difference > 1;
            drawn += got != 0;
            if (want == 0 && difference > 0) ADD_FAILURE() << "drawn where cairo draws nothing: " << x << ", " << y;
        }
    EXPECT_LE(largest, 2);
    // Sampled again, the picture's clear parts are known and stepped over: the same pixels.
    cairo_surface_t* again = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height);
    cr = cairo_create(again);
    cairo_set_source_rgb(cr, 0, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    for (int time = 0; time < 2; ++time)
        ASSERT_TRUE(panel_view::sample_picture(picture, device_to_picture, box,
                                               placement.seen ? &*placement.seen : nullptr, again, &drawn_part));
    EXPECT_EQ(drawn_outside(again, box, drawn_part), 0);
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x)
            ASSERT_EQ(pixel_at(again, x, y), pixel_at(actual, x, y)) << "sampled again, at " << x << ", " << y;
    cairo_surface_destroy(again);
    EXPECT_LE(differing, box.width * box.height / 100) << "pixels off by more than a level";
    const int seen_pixels = placement.seen ? int((placement.seen->right - placement.seen->left) *
                                                 (placement.seen->bottom - placement.seen->top))
                                           : box.width * box.height;
    if (placement.shows_nothing)
        EXPECT_EQ(drawn, 0);
    else
        EXPECT_GT(drawn, seen_pixels / (placement.sparse ? 40 : 8)) << "the picture is drawn";
    // Beyond the box, the picture it was written into is as it was.
    EXPECT_EQ(pixel_at(actual, box.width + 2, box.height + 1), 0xffff00ffu);
    cairo_surface_destroy(actual);
    cairo_surface_destroy(expected);
    cairo_surface_destroy(picture);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, PictureSampling,
    ::testing::Values(Placement{"shifted_between_pixels", 0, 1, 10.25, 7.5, {}},
                      Placement{"turned_a_little", 3.7, 1, 40, 30, {}},
                      Placement{"turned_a_quarter_and_more", 97.3, 1, 40.5, 30.25, {}},
                      Placement{"turned_backwards", -151, 1, 60, 50, {}},
                      Placement{"turned_and_enlarged", 33, 1.6, 20.3, 15.9, {}},
                      Placement{"turned_and_shrunk", -20, 0.8, 20, 20, {}},
                      Placement{"seen_through_a_window", 47, 1, 30, 20, SeenArea{20, 18, 42, 33}},
                      Placement{"window_beside_the_picture", 10, 1, 30, 20, SeenArea{0, 0, 12, 5}, true},
                      Placement{"window_between_pixels", -70, 1.2, 30.3, 20.6, SeenArea{18.25, 14.75, 41.5, 35.3}},
                      Placement{"window_a_pixel_thin", 15, 1, 30, 20, SeenArea{25.3, 10.2, 25.9, 40.7}},
                      // Rows that meet the turned picture only beyond the window's right edge.
                      Placement{"window_left_of_a_turned_corner", 45, 1, 40, 10, SeenArea{20, 0, 34, 60}},
                      Placement{"far_up_and_left", 200, 1, -300.5, -120.25, {}},
                      Placement{"sparse_turned", 61, 1, 30.5, 20.5, {}, false, true},
                      Placement{"sparse_turned_and_enlarged", -112, 2.3, 60, 40.75, {}, false, true},
                      Placement{"sparse_turned_and_shrunk", 8, 0.76, 10.5, 10, {}, false, true},
                      Placement{"one_pixel_picture", 30, 1, 5.5, 5.25, {}, false, false, 1, 1},
                      Placement{"one_pixel_wide_picture", -45, 1.5, 10, 3.5, {}, false, false, 1, 9},
                      Placement{"sparse_seen_through_a_window", 135, 1, 30, 30, SeenArea{10.75, 5.5, 40.25, 45.75}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Pictures as large as a compass card or an attitude sphere, whose rows run long within the
// picture: sampled again, where the clear reach is known and the processor samples eight
// pixels at once if it can, they give exactly the pixels sampled one at a time the first time.
// (Cairo is no measure here: its fixed-point matrix drifts by more than a level this far from
// the picture's origin.)
TEST(PictureSamplingAtLength, SampledAgainGivesTheSamePixels) {
    const Placement placements[] = {
        {"card_turned_and_shrunk", 47.3, 0.75, 130.5, 20.25, {}, false, true, 240, 240, true},
        {"card_turned_a_little", -0.4, 0.75, 10.5, 20.25, {}, false, true, 240, 240},
        {"sphere_turned_and_shrunk", -23, 0.76, 60.3, 80.6, {}, false, false, 256, 200},
        {"sphere_turned_and_enlarged", 171, 1.33, 300.7, 250.1, {}, false, false, 200, 160},
        {"sphere_seen_through_a_window", 95, 1.2, 150, 10, SeenArea{20.5, 30.25, 170.75, 160.5}, false, false, 200, 160},
    };
    for (const Placement& placement : placements) {
        SCOPED_TRACE(placement.name);
        cairo_surface_t* picture = noise_picture(placement.width, placement.height, placement.sparse, placement.round);
        cairo_matrix_t device_to_picture = placed_matrix(placement);
        const PixelBox box = box_of(device_to_picture, placement.width, placement.height);
        ASSERT_EQ(cairo_matrix_invert(&device_to_picture), CAIRO_STATUS_SUCCESS);
        const SeenArea* seen = placement.seen ? &*placement.seen : nullptr;

        cairo_surface_t* first = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height);
        cairo_surface_t* again = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height);
        ASSERT_TRUE(panel_view::sample_picture(picture, device_to_picture, box, seen, first));
        PixelBox drawn_part;
        for (int time = 0; time < 2; ++time)
            ASSERT_TRUE(panel_view::sample_picture(picture, device_to_picture, box, seen, again, &drawn_part));
        EXPECT_EQ(drawn_outside(again, box, drawn_part), 0);
        // A card turned towards 45° leaves its box's corners clear: they lie outside the part
        // drawn (a circle's box, about 0.71 of the turned square's).
        if (placement.round) {
            EXPECT_LT(drawn_part.width, box.width * 3 / 4);
            EXPECT_LT(drawn_part.height, box.height * 3 / 4);
        }
        int drawn = 0, differing = 0;
        for (int y = 0; y < box.height; ++y)
            for (int x = 0; x < box.width; ++x) {
                drawn += pixel_at(first, x, y) != 0;
                differing += pixel_at(again, x, y) != pixel_at(first, x, y);
            }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(drawn, box.width * box.height / (placement.sparse ? 40 : 4)) << "the picture is drawn";
        cairo_surface_destroy(again);
        cairo_surface_destroy(first);
        cairo_surface_destroy(picture);
    }
}

TEST(PictureSamplingRefuses, WhatItCannotSampleAndWritesNothing) {
    cairo_surface_t* picture = noise_picture(8, 8);
    cairo_surface_t* into = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    cairo_surface_t* rgb = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 16, 16);
    cairo_matrix_t identity, far;
    cairo_matrix_init_identity(&identity);
    cairo_matrix_init_translate(&far, 3e6, 0);
    struct Case {
        const char* what;
        cairo_surface_t* from;
        cairo_surface_t* to;
        const cairo_matrix_t* matrix;
        PixelBox box;
    };
    const Case cases[] = {{"into a picture without alpha", picture, rgb, &identity, {0, 0, 8, 8}},
                          {"from a picture without alpha", rgb, into, &identity, {0, 0, 8, 8}},
                          {"a box larger than the picture written into", picture, into, &identity, {0, 0, 17, 8}},
                          {"a box of negative size", picture, into, &identity, {0, 0, -1, 8}},
                          {"a matrix taking it beyond reach", picture, into, &far, {0, 0, 8, 8}},
                          {"from no picture", nullptr, into, &identity, {0, 0, 8, 8}}};
    for (const Case& refused : cases)
        EXPECT_FALSE(panel_view::sample_picture(refused.from, *refused.matrix, refused.box, nullptr, refused.to))
            << refused.what;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(pixel_at(into, x, y), 0u) << x << ", " << y;
    cairo_surface_destroy(rgb);
    cairo_surface_destroy(into);
    cairo_surface_destroy(picture);
}

}  // namespace
