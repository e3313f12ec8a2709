// Any bytes as a module's BMP resource: decoded within its bounds or rejected with a reason,
// and measured without decoding to the same size or the same reason.
#include <cstddef>
#include <cstdint>
#include <span>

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
    return 0;
}
