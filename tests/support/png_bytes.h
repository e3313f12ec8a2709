// A PNG file held in memory (a browser's screenshot, a picture the server sent) read into a
// cairo image surface; null when the bytes are no PNG.
#pragma once

#include <cairo.h>

#include <cstring>
#include <string_view>

#include "picture.h"

namespace gauge_test {

inline Picture picture_from_png(std::string_view bytes) {
    struct Reader {
        std::string_view bytes;
        size_t at = 0;
    } reader{bytes};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* data, unsigned int length) {
            auto* from = static_cast<Reader*>(closure);
            if (from->bytes.size() - from->at < length) return CAIRO_STATUS_READ_ERROR;
            std::memcpy(data, from->bytes.data() + from->at, length);
            from->at += length;
            return CAIRO_STATUS_SUCCESS;
        },
        &reader);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return Picture(surface);
}

}  // namespace gauge_test
