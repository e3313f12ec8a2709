// The memory of this process: resident, as the kernel counts it, and the heap in use, as the
// sanitizers' allocator counts it (freed blocks it still holds back are not in use).
#pragma once

#include <cstdint>

namespace panel_soak {

// Resident bytes, or 0 when /proc cannot be read.
uint64_t resident_bytes();

// Bytes allocated and not yet freed, or 0 when the program runs without the sanitizers'
// allocator.
uint64_t heap_bytes_in_use();

}  // namespace panel_soak
