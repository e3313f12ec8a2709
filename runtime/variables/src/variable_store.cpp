// Variable store: each token held in the form the vocabulary gives it.
#include "panel_variables/variable_store.h"

#include "panel_abi/numbers.h"

namespace panel_variables {

const VariableStore::Slot* VariableStore::find(uint32_t token) const {
    uint32_t index = 0;
    if (token < kTabledTokens) {
        if (token < table_.size()) index = table_[token];
    } else if (auto found = untabled_.find(token); found != untabled_.end()) {
        index = found->second;
    }
    return index == 0 ? nullptr : &slots_[index - 1];
}

VariableStore::Slot& VariableStore::slot(uint32_t token) {
    uint32_t* index = nullptr;
    if (token < kTabledTokens) {
        if (table_.empty()) table_.assign(kTabledTokens, 0);
        index = &table_[token];
    } else {
        index = &untabled_[token];
    }
    if (*index == 0) {
        slots_.emplace_back().form = panel_abi::value_form(token);
        *index = static_cast<uint32_t>(slots_.size());
    }
    return slots_[*index - 1];
}

bool VariableStore::set_number(uint32_t token, double value) {
    switch (panel_abi::value_form(token)) {
    case ValueForm::number: slot(token).number = value; return true;
    case ValueForm::integer: slot(token).integer = panel_abi::truncate_to_int(value); return true;
    case ValueForm::text: return false;
    }
    return false;
}

bool VariableStore::set_integer(uint32_t token, int64_t value) {
    switch (panel_abi::value_form(token)) {
    case ValueForm::number: slot(token).number = static_cast<double>(value); return true;
    case ValueForm::integer:
        slot(token).integer = panel_abi::truncate_to_int(static_cast<double>(value));
        return true;
    case ValueForm::text: return false;
    }
    return false;
}

bool VariableStore::set_text(uint32_t token, const std::string& text) {
    if (panel_abi::value_form(token) != ValueForm::text) return false;
    slot(token).text = text;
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
    return found == nullptr ? std::string() : found->text;
}

void VariableStore::refresh(panel_abi::ModuleVariable& variable) const {
    variable.previous_value = variable.value;
    variable.value.number = 0.0;
    if (variable.token == 0) return;
    const Slot* found = find(variable.token);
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
