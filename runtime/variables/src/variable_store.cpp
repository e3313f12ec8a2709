// Variable store: each token held in the form the vocabulary gives it.
#include "panel_variables/variable_store.h"

#include "panel_abi/numbers.h"

namespace panel_variables {

const VariableStore::Slot* VariableStore::find(uint32_t token) const {
    // A tabled token past the table's end reads as never set. The table stays empty until the
    // first tabled token is set.
    if (token < kTabledTokens) return token < table_.size() ? table_[token] : nullptr;
    const auto found = untabled_.find(token);
    return found != untabled_.end() ? found->second : nullptr;
}

VariableStore::Slot* VariableStore::slot(uint32_t token) {
    // const_cast is sound here because find points into slots_, which this non-const method owns.
    if (Slot* found = const_cast<Slot*>(find(token))) return found;
    // deque::emplace_back leaves earlier slots in place, so the pointers in table_ and untabled_
    // stay valid.
    Slot& made = slots_.emplace_back();
    made.form = panel_abi::value_form(token);
    if (token < kTabledTokens) {
        // The first tabled token allocates the whole table at once: kTabledTokens pointers, all
        // null.
        if (table_.empty()) table_.assign(kTabledTokens, nullptr);
        table_[token] = &made;
    } else {
        untabled_[token] = &made;
    }
    return &made;
}

bool VariableStore::set_number(uint32_t token, double value) {
    Slot* held = slot(token);
    switch (held->form) {
    case ValueForm::number: held->number = value; return true;
    case ValueForm::integer: held->integer = panel_abi::truncate_to_int(value); return true;
    // The slot is still made. It keeps its empty text and its form.
    case ValueForm::text: return false;
    }
    return false;
}

bool VariableStore::set_integer(uint32_t token, int64_t value) {
    Slot* held = slot(token);
    switch (held->form) {
    case ValueForm::number: held->number = static_cast<double>(value); return true;
    // The value passes through a double so that truncate_to_int applies the same 32-bit limits as
    // set_number.
    case ValueForm::integer: held->integer = panel_abi::truncate_to_int(static_cast<double>(value)); return true;
    case ValueForm::text: return false;
    }
    return false;
}

bool VariableStore::set_text(uint32_t token, const std::string& text) {
    Slot* held = slot(token);
    if (held->form != ValueForm::text) return false;
    held->text = text;
    return true;
}

double VariableStore::number(uint32_t token) const {
    const Slot* found = find(token);
    if (found == nullptr) return 0.0;
    return found->form == ValueForm::integer ? found->integer : found->number;
}

int32_t VariableStore::integer(uint32_t token) const {
    const Slot* found = find(token);
    if (found == nullptr) return 0;
    return found->form == ValueForm::integer ? found->integer : panel_abi::truncate_to_int(found->number);
}

std::string VariableStore::text(uint32_t token) const {
    const Slot* found = find(token);
    // Only set_text writes text, and only for text-form slots, so any other token reads as an
    // empty text.
    return found == nullptr ? std::string() : found->text;
}

void VariableStore::refresh(panel_abi::ModuleVariable& variable) const {
    // The old value is copied before the value field is cleared.
    variable.previous_value = variable.value;
    variable.value.number = 0.0;
    if (variable.token == 0) return;
    const Slot* found = find(variable.token);
    // A token that was never set still gets its form from the vocabulary, so host_type is right
    // before the first set.
    const ValueForm form = found != nullptr ? found->form : panel_abi::value_form(variable.token);
    variable.host_type = static_cast<uint32_t>(form);
    switch (form) {
    case ValueForm::number: variable.value.number = found == nullptr ? 0.0 : found->number; break;
    case ValueForm::integer: variable.value.integer = found == nullptr ? 0 : found->integer; break;
    case ValueForm::text:
        // The text stays owned by the store; an unset identifier reads as an empty text.
        variable.value.text = found == nullptr ? "" : found->text.c_str();
        break;
    }
}

}  // namespace panel_variables
