// The simulator variables the host hands to gauges and the simulated aircraft publishes, keyed
// by token. Each token is held in the form the vocabulary gives it: an integer for the BCD
// words, a text for the text tokens, a double for everything else.
#pragma once

#include <cstdint>
#include <string>
#include <deque>
#include <unordered_map>
#include <vector>

#include "panel_abi/records.h"
#include "panel_abi/vocabulary/tokens.h"

namespace panel_variables {

using panel_abi::ValueForm;

class VariableStore {
public:
    VariableStore() = default;
    // The tables point into the store's own slots: a store is not copied.
    VariableStore(const VariableStore&) = delete;
    VariableStore& operator=(const VariableStore&) = delete;

    // Set a token in the given form. A number given for an integer-form token is truncated
    // toward zero and held within the 32-bit range; an integer given for a number-form token
    // becomes that number. A text can only go to the text-form token: false otherwise.
    bool set_number(uint32_t token, double value);
    bool set_integer(uint32_t token, int64_t value);
    bool set_text(uint32_t token, const std::string& text);

    // Reading a token that was never set gives 0 or an empty text.
    double number(uint32_t token) const;     // integer-form tokens read as their integer
    int32_t integer(uint32_t token) const;   // number-form tokens truncated toward zero
    std::string text(uint32_t token) const;

    // Fill a variable record's value field in its token's form, keeping the old value in the
    // previous-value field. Token 0 names no variable and keeps the value 0.
    void refresh(panel_abi::ModuleVariable& variable) const;

private:
    struct Slot {
        ValueForm form = ValueForm::number;
        double number = 0.0;
        int32_t integer = 0;
        std::string text;
    };
    // Every gauge reads its variables every frame and the aircraft sets its tokens every
    // frame: a token's slot is found through a table indexed by the token's number (the
    // simulator's tokens and ours are below kTabledTokens), any other through a map.
    static constexpr uint32_t kTabledTokens = 0x10000;
    // The token's slot; null when it was never set.
    const Slot* find(uint32_t token) const;
    // The token's slot, made (in the token's form) when it was never set; the slot keeps the
    // form, so setting a token looks the vocabulary up only once.
    Slot* slot(uint32_t token);

    std::vector<Slot*> table_;  // for each token number below kTabledTokens: its slot, or null
    std::unordered_map<uint32_t, Slot*> untabled_;  // the same for the numbers above
    // The slots themselves; a deque, so that a slot (and a text handed out from it) stays
    // where it is as more are made.
    std::deque<Slot> slots_;
};

}  // namespace panel_variables
