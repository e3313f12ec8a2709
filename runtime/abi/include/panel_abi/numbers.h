// Number conversions gauge code shares. Every double becomes an integer by truncation toward
// zero; a value outside the 32-bit range is held at the nearest end of it and NaN becomes 0,
// so that no simulator value, however wild, makes a conversion undefined.
#pragma once

#include <cfloat>
#include <cstdint>
#include <limits>

// Every gauge computes in plain doubles: the 32-bit Windows modules are built for SSE2
// arithmetic, never the x87 unit, whose precision depends on what the host process has set.
// So a .gau gives the same results as the Linux build, whatever host drives it.
static_assert(FLT_EVAL_METHOD == 0, "gauge arithmetic must be plain double arithmetic (SSE2), not x87");

namespace panel_abi {

constexpr int32_t truncate_to_int(double value) {
    if (!(value == value)) return 0;  // NaN
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace panel_abi
