/*
 * Reports this process's memory: resident pages from /proc/self/statm scaled to bytes, and the
 * heap in use from a weakly linked sanitizer hook, each 0 when its source is unavailable.
 */
#include "resident_memory.h"

#include <unistd.h>

#include <cstddef>
#include <cstdio>

// Present only when a sanitizer's allocator is linked in.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace panel_soak {

uint64_t resident_bytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) return 0;
    unsigned long long size = 0, resident = 0;
    const int read = std::fscanf(statm, "%llu %llu", &size, &resident);
    std::fclose(statm);
    if (read != 2) return 0;
    // statm counts pages, so 3000 resident pages of 4096 bytes give 12288000 bytes.
    return resident * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
}

uint64_t heap_bytes_in_use() {
    return __sanitizer_get_current_allocated_bytes != nullptr ? __sanitizer_get_current_allocated_bytes() : 0;
}

}  // namespace panel_soak
