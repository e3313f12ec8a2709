#include "picture_source.h"

#include <algorithm>
#include <cstring>

#include "panel_host/bitmap.h"
#include "panel_host/module_resources.h"

namespace panel_view {

using namespace panel_host;

cairo_surface_t* picture_surface(const panel_abi::ResourceDirectory* resources, int32_t id, bool black_transparent) {
    if (id < 0) return nullptr;
    const panel_abi::ResourceEntry* entry = find_bitmap(resources, static_cast<uint32_t>(id));
    if (entry == nullptr) return nullptr;
    const auto bytes = resource_bytes(*entry);
    const BitmapMeasure measure = measure_bmp(bytes);
    if (!measure.ok()) return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, measure.width, measure.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Cairo's rows are whole 32-bit pixels apart; the picture is decoded straight into them.
    auto* rows = reinterpret_cast<uint32_t*>(data);
    const size_t row_pixels = static_cast<size_t>(stride) / 4;
    if (decode_bmp_into(bytes, rows, row_pixels) != BitmapError::none) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    // Decoded pixels are fully opaque; pure black is made fully clear where asked. Neither
    // needs premultiplying.
    if (black_transparent)
        for (int y = 0; y < measure.height; ++y) {
            uint32_t* row = rows + static_cast<size_t>(y) * row_pixels;
            for (int x = 0; x < measure.width; ++x)
                if ((row[x] & 0x00ffffff) == 0) row[x] = 0;
        }
    cairo_surface_mark_dirty(surface);
    return surface;
}

Picture visible_part(cairo_surface_t* whole) {
    Picture picture;
    picture.width = cairo_image_surface_get_width(whole);
    picture.height = cairo_image_surface_get_height(whole);
    const int stride = cairo_image_surface_get_stride(whole);
    const unsigned char* data = cairo_image_surface_get_data(whole);
    int left = picture.width, top = picture.height, right = 0, bottom = 0;
    for (int y = 0; y < picture.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < picture.width; ++x)
            if ((row[x] >> 24) != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
    }
    if (right <= left || bottom <= top) {
        cairo_surface_destroy(whole);
        return picture;
    }
    if (left == 0 && top == 0 && right == picture.width && bottom == picture.height) {
        picture.surface = whole;
        return picture;
    }
    cairo_surface_t* part = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, right - left, bottom - top);
    if (cairo_surface_status(part) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(part);
        picture.surface = whole;
        return picture;
    }
    cairo_surface_flush(part);
    unsigned char* to = cairo_image_surface_get_data(part);
    const int part_stride = cairo_image_surface_get_stride(part);
    for (int y = top; y < bottom; ++y)
        std::memcpy(to + static_cast<size_t>(y - top) * part_stride, data + static_cast<size_t>(y) * stride + left * 4,
                    static_cast<size_t>(right - left) * 4);
    cairo_surface_mark_dirty(part);
    cairo_surface_destroy(whole);
    picture.surface = part;
    picture.x = left;
    picture.y = top;
    return picture;
}

int32_t case_picture_id(const panel_abi::ResourceDirectory* resources, int32_t first_id, int icon_case) {
    if (first_id < 0 || icon_case < 0) return -1;
    const panel_abi::ResourceEntry* entry =
        find_icon_case_bitmap(resources, static_cast<uint32_t>(first_id), icon_case);
    return entry != nullptr ? static_cast<int32_t>(entry->id) : -1;
}

}  // namespace panel_view
