/*
 * Handles the transponder's key events against the code kept in the store, a 16-bit word whose
 * four hex digits each run from 0 to 7. A set event stores its value only when it is such a word,
 * and the event is taken either way. A digit event is looked up in kDigitSteps and steps one
 * digit, 7 wrapping to 0 and 0 to 7. Any other event returns false and leaves the store alone.
 */
#include "transponder.h"

#include <algorithm>
#include <iterator>

#include "radio_tokens.h"

namespace panel_sim {

namespace {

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
    // Adding 8 keeps the sum non-negative before the %: digit 0 stepped -1 gives (0 - 1 + 8) % 8 =
    // 7, and digit 7 stepped +1 gives 0.
    const int stepped = (digit + step + 8) % 8;
    return (code & ~(0xf << shift)) | (stepped << shift);
}

struct TransponderEvent {
    uint32_t id;
    int shift;  // of the digit stepped
    int step;   // +1 up, -1 down
};

constexpr TransponderEvent kDigitSteps[] = {
    {.id = radio_event::kTransponderDigit1Up, .shift = 12, .step = +1},
    {.id = radio_event::kTransponderDigit2Up, .shift = 8, .step = +1},
    {.id = radio_event::kTransponderDigit3Up, .shift = 4, .step = +1},
    {.id = radio_event::kTransponderDigit4Up, .shift = 0, .step = +1},
    {.id = radio_event::kTransponderDigit1Down, .shift = 12, .step = -1},
    {.id = radio_event::kTransponderDigit2Down, .shift = 8, .step = -1},
    {.id = radio_event::kTransponderDigit3Down, .shift = 4, .step = -1},
    {.id = radio_event::kTransponderDigit4Down, .shift = 0, .step = -1},
};

}  // namespace

bool apply_transponder_event(panel_variables::VariableStore& store, const panel_abi::KeyEvent& event) {
    if (event.id == radio_event::kSetTransponderCode) {
        if (is_code(event.value)) store.set_integer(radio_token::kTransponderCode, event.value);
        return true;
    }
    const auto found = std::find_if(std::begin(kDigitSteps), std::end(kDigitSteps),
                                    [&](const TransponderEvent& e) { return e.id == event.id; });
    if (found == std::end(kDigitSteps)) return false;
    const int32_t code = store.integer(radio_token::kTransponderCode);
    // A stored code that is not a valid word is stepped from 0000.
    const int32_t valid = is_code(code) ? code : 0;
    store.set_integer(radio_token::kTransponderCode,
                      digit_stepped(valid, found->shift, found->step));
    return true;
}

}  // namespace panel_sim
