// Decoding of the BMP files that modules carry as bitmap resources: uncompressed 8-bit
// palettised and 24-bit pictures, stored bottom-up or top-down. Any other or damaged data is
// rejected with a reason, and no input makes the decoder read outside the bytes it is given.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace panel_host {

struct Bitmap {
    int width = 0;
    int height = 0;
    int bits_per_pixel = 0;        // 8 or 24, as stored in the file
    std::vector<uint32_t> pixels;  // 0xAARRGGBB with alpha 0xff, row by row from the top

    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

enum class BitmapError {
    none,
    truncated,                // the data ends before a header, the palette or the pixel rows
    not_a_bmp,                // no "BM" signature
    unsupported_header,       // an info header other than the 40-byte one or its later forms
    unsupported_compression,  // anything but uncompressed rows
    unsupported_depth,        // neither 8 nor 24 bits per pixel, or not one plane
    bad_size,                 // width or height zero, negative width, or too large a side
    bad_palette,              // more than 256 palette colours
    bad_pixel_offset,         // the pixel rows start inside the headers or the palette
    index_outside_palette,    // an 8-bit pixel names a colour the palette does not have
};

struct DecodedBitmap {
    Bitmap bitmap;
    BitmapError error = BitmapError::none;

    bool ok() const { return error == BitmapError::none; }
};

// The longest side a module picture may have; larger sizes are taken as damage.
inline constexpr int kLargestBitmapSide = 16384;

DecodedBitmap decode_bmp(std::span<const unsigned char> bytes);

// A picture's size without decoding it, after the same checks decode_bmp makes: a picture
// decode_bmp rejects is rejected here for the same reason.
struct BitmapMeasure {
    int width = 0;
    int height = 0;
    BitmapError error = BitmapError::none;

    bool ok() const { return error == BitmapError::none; }
};

BitmapMeasure measure_bmp(std::span<const unsigned char> bytes);

// Decodes into rows the caller holds, `stride` pixels apart, each at least as wide as the
// picture measures and as many as its height: the same checks and pixels as decode_bmp,
// without a buffer of its own. On a failure the rows may hold part of the picture.
BitmapError decode_bmp_into(std::span<const unsigned char> bytes, uint32_t* rows, size_t stride);

// A rectangle of a picture's pixels, counted from its top left pixel.
struct BitmapArea {
    int x = 0, y = 0;
    int width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
};

// The smallest rectangle that holds every pixel that is not pure black, read from the bytes
// without decoding them; empty when every pixel is black or the picture is one measure_bmp
// rejects.
BitmapArea bmp_area_not_black(std::span<const unsigned char> bytes);

// How far the pixels that are not pure black reach from the point (x, y) of the picture (its
// top left corner at (0, 0)): the distance to the farthest corner of any of them, read from
// the bytes without decoding them; 0 when every pixel is black or the picture is one
// measure_bmp rejects. A compass card turning about its centre stays within this circle.
double bmp_reach_not_black(std::span<const unsigned char> bytes, double x, double y);

// Decodes only `area` of the picture (which must lie within its measure) into rows the
// caller holds, `stride` pixels apart, each at least as wide as the area and as many as its
// height: the area's pixels as decode_bmp_into gives them.
BitmapError decode_bmp_area_into(std::span<const unsigned char> bytes, BitmapArea area, uint32_t* rows,
                                 size_t stride);

const char* describe(BitmapError error);

}  // namespace panel_host
