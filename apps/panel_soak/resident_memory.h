// The resident memory of this process, as the kernel counts it.
#pragma once

#include <cstdint>

namespace panel_soak {

// Resident bytes, or 0 when /proc cannot be read.
uint64_t resident_bytes();

}  // namespace panel_soak
