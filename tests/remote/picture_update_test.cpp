// Pictures travel lossless: rectangles of a canvas encoded in either format come back, decoded
// as a browser decodes them, pixel for pixel as the canvas shows them over black; and what a
// slow browser is owed stays a handful of rectangles however many frames go by.
#include <gtest/gtest.h>

#include <cairo.h>
#include <webp/decode.h>

#include <cstring>
#include <random>
#include <vector>

#include "panel_remote/picture_update.h"
#include "png_bytes.h"

namespace {

using panel_remote::PictureFormat;
using panel_remote::Rect;

// Pixels of a decoded file, as 0xAARRGGBB.
std::vector<uint32_t> decode(PictureFormat format, std::string_view file, int width, int height) {
    std::vector<uint32_t> pixels;
    if (format == PictureFormat::webp) {
        int w = 0, h = 0;
        uint8_t* bgra = WebPDecodeBGRA(reinterpret_cast<const uint8_t*>(file.data()), file.size(), &w, &h);
        if (bgra == nullptr || w != width || h != height) return {};
        pixels.resize(static_cast<size_t>(w) * h);
        std::memcpy(pixels.data(), bgra, pixels.size() * 4);
        WebPFree(bgra);
        return pixels;
    }
    const gauge_test::Picture picture = gauge_test::picture_from_png(file);
    if (picture && cairo_image_surface_get_width(picture.get()) == width &&
        cairo_image_surface_get_height(picture.get()) == height) {
        const int stride = cairo_image_surface_get_stride(picture.get());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels.push_back(
                    *reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(picture.get()) + y * stride + x * 4));
    }
    return pixels;
}

class LosslessPictures : public ::testing::TestWithParam<PictureFormat> {};

TEST_P(LosslessPictures, ComeBackPixelForPixel) {
    constexpr int kWidth = 90, kHeight = 60;
    std::vector<uint32_t> canvas(kWidth * kHeight);
    std::mt19937 random(3);
    for (uint32_t& pixel : canvas) {
        // Premultiplied, as the compositor's canvas is: no colour above its alpha.
        const uint32_t alpha = (random() % 4 == 0) ? random() & 0xff : 0xff;
        uint32_t colour = alpha << 24;
        for (int shift = 0; shift < 24; shift += 8) colour |= (random() % (alpha + 1)) << shift;
        pixel = colour;
    }
    // A view whose top left pixel stands at (10, 5) of the canvas.
    const std::vector<Rect> rects = {{10, 5, kWidth - 10, kHeight - 5}, {17, 5, 1, 1}, {30, 20, 45, 33}};
    panel_remote::PictureUpdateWriter writer(GetParam(), 10, 5);
    for (const Rect& rect : rects) {
        const panel_remote::PixelBlock block{reinterpret_cast<const uint8_t*>(&canvas[rect.y * kWidth + rect.x]),
                                             kWidth * 4, rect.width, rect.height};
        ASSERT_TRUE(writer.add(block, rect));
    }
    const std::string message = writer.finish();
    const auto update = panel_remote::read_picture_update(message);
    ASSERT_TRUE(update);
    EXPECT_EQ(update->format, GetParam());
    ASSERT_EQ(update->pictures.size(), rects.size());
    for (size_t i = 0; i < rects.size(); ++i) {
        const Rect& rect = rects[i];
        const auto& picture = update->pictures[i];
        EXPECT_EQ(picture.place.x, rect.x - 10);  // in the view's pixels
        EXPECT_EQ(picture.place.y, rect.y - 5);
        const std::vector<uint32_t> pixels = decode(GetParam(), picture.file, rect.width, rect.height);
        ASSERT_EQ(pixels.size(), static_cast<size_t>(rect.width) * rect.height);
        for (int y = 0; y < rect.height; ++y)
            for (int x = 0; x < rect.width; ++x)
                ASSERT_EQ(pixels[y * rect.width + x] | 0xff000000u, canvas[(rect.y + y) * kWidth + rect.x + x] | 0xff000000u)
                    << "rectangle " << i << " at (" << x << ", " << y << ")";
    }
    // A message cut short, or with bytes past its end, is no message.
    EXPECT_FALSE(panel_remote::read_picture_update(message.substr(0, message.size() - 1)));
    EXPECT_FALSE(panel_remote::read_picture_update(message + "x"));
}

INSTANTIATE_TEST_SUITE_P(Formats, LosslessPictures, ::testing::Values(PictureFormat::webp, PictureFormat::png),
                         [](const auto& info) { return std::string(panel_remote::format_name(info.param)); });

TEST(OwedRectangles, StayAHandfulCoveringEveryChange) {
    panel_remote::RectList owed;
    std::mt19937 random(5);
    std::vector<Rect> added;
    for (int frame = 0; frame < 500; ++frame) {
        const Rect rect{static_cast<int>(random() % 1800), static_cast<int>(random() % 800),
                        1 + static_cast<int>(random() % 40), 1 + static_cast<int>(random() % 40)};
        owed.add(rect);
        added.push_back(rect);
        ASSERT_LE(owed.rects().size(), panel_remote::RectList::kMostRects);
    }
    for (const Rect& rect : added) {
        bool covered = false;
        for (const Rect& kept : owed.rects()) covered = covered || kept.contains(rect);
        EXPECT_TRUE(covered);
    }
}

}  // namespace
