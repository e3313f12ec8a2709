// Rectangles of the panel's picture as lossless image files for browsers. The picture is the
// compositor's canvas: 32-bit pixels, blue, green, red, then alpha, premultiplied. A browser
// shows the panel opaque, so the alpha is dropped: what is sent is the picture as it shows
// over black, which is how its premultiplied colours already read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace panel_remote {

enum class PictureFormat : uint8_t { webp = 1, png = 2 };

// "webp" or "png".
std::string_view format_name(PictureFormat format);

// Pixels of a picture: the first of `height` rows of `width` pixels, `stride` bytes apart.
struct PixelBlock {
    const uint8_t* pixels = nullptr;
    int stride = 0;
    int width = 0;
    int height = 0;
};

// The block as one lossless image file appended to `out`. False (nothing appended) when the
// block is empty or the encoder fails.
bool encode_picture(const PixelBlock& block, PictureFormat format, std::string& out);

}  // namespace panel_remote
