// One view's changed rectangles encoded as the server encodes them for its browsers: each
// rectangle's pixels copied out of the canvas, then every one written as a lossless picture
// into one picture message.
#pragma once

#include <cstddef>
#include <vector>

#include "panel_remote/picture_encoding.h"
#include "panel_remote/rect_list.h"

namespace panel_bench {

struct EncodedChanges {
    size_t bytes = 0;  // of the message; 0 when nothing was encoded
    double us = 0;     // copying out and encoding, in microseconds
};

// `rects` in canvas pixels, each within `view`.
EncodedChanges encode_changes(const panel_remote::PixelBlock& canvas, const std::vector<panel_remote::Rect>& rects,
                              const panel_remote::Rect& view, panel_remote::PictureFormat format);

}  // namespace panel_bench
