/*
 * Measures a bitmap resource of a loaded module by its id, answering a zero size whenever the id,
 * the resource or its header cannot be used.
 */
#include "image_records.h"

#include "panel_host/bitmap.h"
#include "panel_host/module_resources.h"

namespace panel_host {

panel_abi::ImageSize bitmap_size(const LoadedModule& module, int32_t image_id) {
    // Negative ids name no bitmap, so the cast below only ever sees zero or more.
    if (image_id < 0) return {0, 0};
    const panel_abi::ResourceEntry* entry = find_bitmap(module.resources(), static_cast<uint32_t>(image_id));
    if (entry == nullptr) return {0, 0};
    const BitmapMeasure measure = measure_bmp(resource_bytes(*entry));
    if (!measure.ok()) return {0, 0};
    return {measure.width, measure.height};
}

}  // namespace panel_host
