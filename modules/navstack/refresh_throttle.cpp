/*
 * Finds the slot of the placed copy being drawn by its text buffer, reads that copy's tick from
 * the text's third source, and moves the slot's next refresh tick forward when a rebuild is due.
 * Callers call refresh_due before reading next_refresh_tick, so the value they return is the
 * updated one.
 */
#include "refresh_throttle.h"

#include "panel_abi/numbers.h"

namespace navstack {

namespace {

// Index 2 is the third source variable, where each throttled text carries the tick count.
constexpr int kTickSource = 2;

}  // namespace

uint32_t text_tick(const panel_abi::TextString& text) {
    return static_cast<uint32_t>(panel_abi::truncate_to_int(text.sources[kTickSource].value.number));
}

uint32_t& next_refresh_tick(ThrottleState& state, const panel_abi::TextString& text) {
    // Nothing here clears a slot, so slots fill in the order copies are first drawn.
    for (int copy = 0; copy < ThrottleState::kCopies; ++copy) {
        if (state.buffers[copy] == text.buffer) return state.next_refresh_ticks[copy];
        if (state.buffers[copy] == nullptr) {
            state.buffers[copy] = text.buffer;
            return state.next_refresh_ticks[copy];
        }
    }
    // More copies than the table holds: those are rebuilt every time rather than left stale.
    state.beyond_the_table = 0;
    return state.beyond_the_table;
}

bool refresh_due(ThrottleState& state, const panel_abi::TextString& text, RefreshRate rate) {
    return refresh_due(text_tick(text), next_refresh_tick(state, text), rate);
}

bool refresh_due(uint32_t tick, uint32_t& next_refresh_tick, RefreshRate rate) {
    // With period 6 and back-step 9 and a next refresh tick of 100, tick 95 waits (95 ≥ 91), tick
    // 90 is due (90 < 91), and tick 100 is due and sets the next one to 106.
    const bool due = tick >= next_refresh_tick || tick < next_refresh_tick - rate.back_step_ticks;
    if (due) next_refresh_tick = tick + rate.period_ticks;
    return due;
}

}  // namespace navstack
