/*
 * Checks and edits the transponder code, held as four BCD nibbles each limited to 0 to 7. A set
 * event replaces the code only when the new value passes the check. Digit events look up a shift
 * and a step in a table and rewrite one nibble, wrapping within 0 to 7. A held code that fails the
 * check is first taken as zero.
 */
#include "radios/transponder.h"

#include <algorithm>
#include <iterator>

#include "panel_abi/vocabulary/key_events.h"

namespace panel_sim {

namespace {

namespace event = panel_abi::event;

// Rejects negatives and anything above 16 bits, then checks each of the four nibbles; 0x7700
// passes, and 0x1280 fails on its 8.
bool is_code(int32_t word) {
    if (word < 0 || word > 0xffff) return false;
    for (int shift = 0; shift < 16; shift += 4)
        if (((word >> shift) & 0xf) > 7) return false;
    return true;
}

// `code` with the digit at `shift` (12 for the first digit ... 0 for the last) moved by `step`
// within 0 to 7.
int32_t digit_stepped(int32_t code, int shift, int step) {
    const int digit = (code >> shift) & 0xf;
    // Adding 8 keeps the operand non-negative, so the modulo wraps both ways: 0 down gives (0 - 1
    // + 8) % 8 = 7, and 7 up gives 16 % 8 = 0.
    const int stepped = (digit + step + 8) % 8;
    // Clears only the chosen nibble and ORs in the new digit, leaving the other three digits as
    // they are.
    return (code & ~(0xf << shift)) | (stepped << shift);
}

struct TransponderEvent {
    uint32_t id;
    int shift;  // of the digit stepped
    int step;   // +1 up, -1 down
};

constexpr TransponderEvent kDigitSteps[] = {
    {.id = event::kTransponderDigit1Up, .shift = 12, .step = +1},
    {.id = event::kTransponderDigit2Up, .shift = 8, .step = +1},
    {.id = event::kTransponderDigit3Up, .shift = 4, .step = +1},
    {.id = event::kTransponderDigit4Up, .shift = 0, .step = +1},
    {.id = event::kTransponderDigit1Down, .shift = 12, .step = -1},
    {.id = event::kTransponderDigit2Down, .shift = 8, .step = -1},
    {.id = event::kTransponderDigit3Down, .shift = 4, .step = -1},
    {.id = event::kTransponderDigit4Down, .shift = 0, .step = -1},
};

}  // namespace

bool apply_transponder_event(RadioState& radios, const panel_abi::KeyEvent& event) {
    if (event.id == panel_abi::event::kSetTransponderCode) {
        if (is_code(event.value)) radios.transponder_code = event.value;
        // Returns true even when the value is rejected, so the event counts as handled and no
        // other handler sees it.
        return true;
    }
    const auto found = std::find_if(std::begin(kDigitSteps), std::end(kDigitSteps),
                                    [&](const TransponderEvent& e) { return e.id == event.id; });
    if (found == std::end(kDigitSteps)) return false;
    const int32_t code = radios.transponder_code;
    // A held 0x8000 fails the check and becomes 0000, so stepping digit 1 up then gives 0x1000.
    const int32_t valid = is_code(code) ? code : 0;
    radios.transponder_code = digit_stepped(valid, found->shift, found->step);
    return true;
}

}  // namespace panel_sim
