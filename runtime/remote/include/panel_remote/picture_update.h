// The binary message that carries pictures to a browser: rectangles of one view, each a
// lossless image file to be drawn at its place. Little-endian throughout:
//
//   byte  'P', then the format (1 WebP, 2 PNG), then the count of rectangles (16 bits)
//   then for each: x, y, width, height in the view's pixels (16 bits each), the file's
//   length in bytes (32 bits) and the file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "panel_remote/picture_encoding.h"
#include "panel_remote/rect_list.h"

namespace panel_remote {

class PictureUpdateWriter {
public:
    // `view_x`, `view_y`: the canvas point where the view's top left pixel stands.
    PictureUpdateWriter(PictureFormat format, int view_x, int view_y);
    // One rectangle of the canvas, `pixels` being its pixels alone; false when it could not
    // be encoded (it is left out).
    bool add(const PixelBlock& pixels, const Rect& on_canvas);
    size_t count() const { return count_; }
    // The message; empty when no rectangle was added.
    std::string finish();

private:
    std::string message_;
    PictureFormat format_ = PictureFormat::webp;
    int view_x_ = 0;
    int view_y_ = 0;
    size_t count_ = 0;
};

struct ReceivedPicture {
    Rect place;  // in the view's pixels
    std::string_view file;
};

struct ReceivedUpdate {
    PictureFormat format = PictureFormat::webp;
    std::vector<ReceivedPicture> pictures;
};

// A message read back (the tests' and the benchmark's browsers); nothing when malformed.
std::optional<ReceivedUpdate> read_picture_update(std::string_view message);

}  // namespace panel_remote
