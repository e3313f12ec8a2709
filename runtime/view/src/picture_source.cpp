/*
 * Looks up a module's bitmap resources by id and turns them into picture data. `measure_picture`
 * reads only the size and the visible bounds. `picture_part_surface` then takes that measured
 * `Picture` and decodes just its visible part into an ARGB32 surface, so a picture must be
 * measured before it can be decoded. `case_picture_id` maps an icon case onto its bitmap id.
 */
#include "picture_source.h"

#include "panel_host/bitmap.h"
#include "panel_host/module_resources.h"
#include "panel_view/pixel_memory.h"

namespace panel_view {

using namespace panel_host;

namespace {

std::span<const unsigned char> bitmap_bytes(const panel_abi::ResourceDirectory* resources, int32_t id) {
    // A null directory, a negative id or an unknown bitmap all give an empty span, which callers
    // treat as a missing picture.
    if (resources == nullptr || id < 0) return {};
    const panel_abi::ResourceEntry* entry = find_bitmap(resources, static_cast<uint32_t>(id));
    return entry != nullptr ? resource_bytes(*entry) : std::span<const unsigned char>{};
}

}  // namespace

std::optional<Picture> measure_picture(const panel_abi::ResourceDirectory* resources, int32_t id,
                                       bool black_transparent) {
    const auto bytes = bitmap_bytes(resources, id);
    if (bytes.empty()) return std::nullopt;
    const BitmapMeasure measure = measure_bmp(bytes);
    if (!measure.ok()) return std::nullopt;
    Picture picture{.width = measure.width, .height = measure.height};
    // Only a picture with clear pixels can have a clear border to leave out.
    const BitmapArea visible =
        black_transparent ? bmp_area_not_black(bytes) : BitmapArea{0, 0, measure.width, measure.height};
    // An all-black picture keeps its full size, but its part fields stay as the `Picture`
    // defaults.
    if (visible.empty()) return picture;
    picture.x = visible.x;
    picture.y = visible.y;
    picture.part_width = visible.width;
    picture.part_height = visible.height;
    return picture;
}

double reach_not_black(const panel_abi::ResourceDirectory* resources, int32_t id, double x, double y) {
    return bmp_reach_not_black(bitmap_bytes(resources, id), x, y);
}

SurfaceHandle picture_part_surface(const panel_abi::ResourceDirectory* resources, int32_t id,
                                   bool black_transparent, const Picture& shape) {
    if (shape.part_width <= 0 || shape.part_height <= 0) return nullptr;
    const auto bytes = bitmap_bytes(resources, id);
    SurfaceHandle surface(new_image_surface(CAIRO_FORMAT_ARGB32, shape.part_width, shape.part_height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    // Cairo is flushed before its pixel data is written directly, and marked dirty afterwards.
    cairo_surface_flush(surface.get());
    // Cairo's rows are whole 32-bit pixels apart; the part is decoded straight into them.
    auto* rows = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface.get()));
    // The stride is in bytes, so dividing by 4 gives pixels per row. For example, a stride of 400
    // gives 100 pixels, which may be more than `part_width`.
    const size_t row_pixels = static_cast<size_t>(cairo_image_surface_get_stride(surface.get())) / 4;
    const BitmapArea area{shape.x, shape.y, shape.part_width, shape.part_height};
    // On a failed decode the handle frees the new surface as it goes out of scope.
    if (decode_bmp_area_into(bytes, area, rows, row_pixels) != BitmapError::none) return nullptr;
    // Decoded pixels are fully opaque; pure black is made fully clear where asked. Neither
    // needs premultiplying.
    if (black_transparent)
        for (int y = 0; y < shape.part_height; ++y) {
            // Rows are `row_pixels` apart, not `part_width`, because cairo may pad each row.
            uint32_t* row = rows + static_cast<size_t>(y) * row_pixels;
            for (int x = 0; x < shape.part_width; ++x)
                if ((row[x] & 0x00ffffff) == 0) row[x] = 0;
        }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

int32_t case_picture_id(const panel_abi::ResourceDirectory* resources, int32_t first_id, int icon_case) {
    // Negative inputs give -1 before any lookup; `resources` itself is not checked here.
    if (first_id < 0 || icon_case < 0) return -1;
    const panel_abi::ResourceEntry* entry =
        find_icon_case_bitmap(resources, static_cast<uint32_t>(first_id), icon_case);
    return entry != nullptr ? static_cast<int32_t>(entry->id) : -1;
}

}  // namespace panel_view
