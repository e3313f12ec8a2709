#include "panel_view/pixel_memory.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace panel_view {

namespace {

// Below this, the pixels come from the allocator as usual: a few pages at most.
constexpr size_t kLeastMappedBytes = 64 * 1024;
// Spare mappings are kept up to this many bytes in all.
constexpr size_t kMostSpareBytes = 16 * 1024 * 1024;

struct Mapping {
    void* start;
    size_t bytes;
};

const cairo_user_data_key_t kMappingKey{};

// Mappings of destroyed surfaces, waiting for the next surface that fits.
struct Spares {
    std::mutex lock;
    std::vector<Mapping> mappings;
    size_t bytes = 0;
};

Spares& spares() {
    static Spares* kept = new Spares;  // never destroyed: surfaces may outlive static objects
    return *kept;
}

// A spare mapping at least `bytes` large and not more than twice that, taken out of the
// spares; null start when there is none.
Mapping take_spare(size_t bytes) {
    Spares& kept = spares();
    std::lock_guard<std::mutex> hold(kept.lock);
    size_t best = kept.mappings.size();
    for (size_t index = 0; index < kept.mappings.size(); ++index) {
        const size_t size = kept.mappings[index].bytes;
        if (size >= bytes && size / 2 <= bytes && (best == kept.mappings.size() || size < kept.mappings[best].bytes))
            best = index;
    }
    if (best == kept.mappings.size()) return {nullptr, 0};
    const Mapping found = kept.mappings[best];
    kept.mappings.erase(kept.mappings.begin() + static_cast<std::ptrdiff_t>(best));
    kept.bytes -= found.bytes;
    return found;
}

void give_back(void* data) {
    auto* mapping = static_cast<Mapping*>(data);
    Spares& kept = spares();
    {
        std::lock_guard<std::mutex> hold(kept.lock);
        if (kept.bytes + mapping->bytes <= kMostSpareBytes) {
            kept.mappings.push_back(*mapping);
            kept.bytes += mapping->bytes;
            delete mapping;
            return;
        }
    }
    munmap(mapping->start, mapping->bytes);
    delete mapping;
}

}  // namespace

cairo_surface_t* new_image_surface(cairo_format_t format, int width, int height) {
    const int stride = cairo_format_stride_for_width(format, width);
    if (stride <= 0 || height <= 0) return cairo_image_surface_create(format, width, height);
    const size_t bytes = static_cast<size_t>(stride) * static_cast<size_t>(height);
    if (bytes < kLeastMappedBytes) return cairo_image_surface_create(format, width, height);
    Mapping mapping = take_spare(bytes);
    if (mapping.start != nullptr) {
        std::memset(mapping.start, 0, bytes);
    } else {
        // Anonymous pages read as zero: a clear surface, as cairo makes it.
        void* start = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (start == MAP_FAILED) return cairo_image_surface_create(format, width, height);
        mapping = {start, bytes};
    }
    auto* owned = new (std::nothrow) Mapping(mapping);
    cairo_surface_t* surface =
        owned != nullptr ? cairo_image_surface_create_for_data(static_cast<unsigned char*>(mapping.start), format,
                                                               width, height, stride)
                         : nullptr;
    if (surface == nullptr || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(surface, &kMappingKey, owned, give_back) != CAIRO_STATUS_SUCCESS) {
        if (surface != nullptr) cairo_surface_destroy(surface);
        delete owned;
        munmap(mapping.start, mapping.bytes);
        return cairo_image_surface_create(format, width, height);
    }
    return surface;
}

void release_spare_pixel_memory(size_t keep_bytes) {
    Spares& kept = spares();
    std::lock_guard<std::mutex> hold(kept.lock);
    std::sort(kept.mappings.begin(), kept.mappings.end(),
              [](const Mapping& a, const Mapping& b) { return a.bytes < b.bytes; });
    while (kept.bytes > keep_bytes && !kept.mappings.empty()) {
        const Mapping largest = kept.mappings.back();
        kept.mappings.pop_back();
        munmap(largest.start, largest.bytes);
        kept.bytes -= largest.bytes;
    }
}

}  // namespace panel_view
