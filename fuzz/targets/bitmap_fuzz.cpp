// Any bytes as a module's BMP resource: decoded within its bounds or rejected with a reason,
// measured without decoding to the same size or the same reason, and its part that is not
// black found and decoded on its own to the same pixels.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "panel_host/bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const panel_host::DecodedBitmap decoded = panel_host::decode_bmp(std::span(data, size));
    (void)panel_host::describe(decoded.error);
    const panel_host::BitmapMeasure measure = panel_host::measure_bmp(std::span(data, size));
    if (measure.error != decoded.error) __builtin_trap();
    if (!decoded.ok()) return 0;
    const panel_host::Bitmap& bitmap = decoded.bitmap;
    if (measure.width != bitmap.width || measure.height != bitmap.height) __builtin_trap();
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() != static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height))
        __builtin_trap();
    // Touch the first and last pixel so a short pixel buffer shows.
    volatile uint32_t corner = bitmap.at(0, 0) ^ bitmap.at(bitmap.width - 1, bitmap.height - 1);
    (void)corner;
    // The area that is not black, read without decoding, holds every pixel that is not black
    // and touches one on each side; decoded on its own it gives the whole picture's pixels.
    const panel_host::BitmapArea area = panel_host::bmp_area_not_black(std::span(data, size));
    bool sides[4] = {false, false, false, false};
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
            if ((bitmap.at(x, y) & 0xffffff) == 0) continue;
            if (x < area.x || y < area.y || x >= area.x + area.width || y >= area.y + area.height) __builtin_trap();
            sides[0] = sides[0] || x == area.x;
            sides[1] = sides[1] || y == area.y;
            sides[2] = sides[2] || x == area.x + area.width - 1;
            sides[3] = sides[3] || y == area.y + area.height - 1;
        }
    if (area.empty()) return 0;
    if (!sides[0] || !sides[1] || !sides[2] || !sides[3]) __builtin_trap();
    std::vector<uint32_t> part(static_cast<size_t>(area.width) * static_cast<size_t>(area.height));
    if (panel_host::decode_bmp_area_into(std::span(data, size), area, part.data(), static_cast<size_t>(area.width)) !=
        panel_host::BitmapError::none)
        __builtin_trap();
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            if (part[static_cast<size_t>(y) * area.width + x] != bitmap.at(area.x + x, area.y + y)) __builtin_trap();
    return 0;
}
