/*
 * Keeps the frame tick count as a double that wraps at 2^32, and accepts and publishes it through
 * the TickCount token.
 */
#include "common/tick_count.h"

#include <cmath>

#include "panel_abi/vocabulary/tokens.h"

namespace panel_sim {

namespace {

constexpr double kWrap = 4294967296.0;  // 2^32

}  // namespace

void TickCount::advance() {
    const double next = ticks_ + 1.0;
    // 4294967295 + 1 wraps to 0.
    ticks_ = next == kWrap ? 0.0 : next;
}

bool TickCount::set_token(uint32_t token, double value) {
    if (token != panel_abi::token::kTickCount) return false;
    // For example, 4294967296.7 floors to 4294967296 and wraps to 0; -1, infinity and not-a-number
    // give 0.
    ticks_ = std::isfinite(value) && value >= 0.0 ? std::fmod(std::floor(value), kWrap) : 0.0;
    return true;
}

void TickCount::publish(panel_variables::VariableStore& store) const {
    store.set_number(panel_abi::token::kTickCount, ticks_);
}

}  // namespace panel_sim
