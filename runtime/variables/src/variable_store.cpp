// Variable store: each token held in the form the vocabulary gives it.
#include "panel_variables/variable_store.h"

#include "panel_abi/numbers.h"

namespace panel_variables {

bool VariableStore::set_number(uint32_t token, double value) {
    switch (panel_abi::value_form(token)) {
    case ValueForm::number: slots_[token].number = value; return true;
    case ValueForm::integer: slots_[token].integer = panel_abi::truncate_to_int(value); return true;
    case ValueForm::text: return false;
    }
    return false;
}

bool VariableStore::set_integer(uint32_t token, int64_t value) {
    switch (panel_abi::value_form(token)) {
    case ValueForm::number: slots_[token].number = static_cast<double>(value); return true;
    case ValueForm::integer:
        slots_[token].integer = panel_abi::truncate_to_int(static_cast<double>(value));
        return true;
    case ValueForm::text: return false;
    }
    return false;
}

bool VariableStore::set_text(uint32_t token, const std::string& text) {
    if (panel_abi::value_form(token) != ValueForm::text) return false;
    slots_[token].text = text;
    return true;
}

double VariableStore::number(uint32_t token) const {
    auto found = slots_.find(token);
    if (found == slots_.end()) return 0.0;
    return panel_abi::value_form(token) == ValueForm::integer ? found->second.integer : found->second.number;
}

int32_t VariableStore::integer(uint32_t token) const {
    auto found = slots_.find(token);
    if (found == slots_.end()) return 0;
    return panel_abi::value_form(token) == ValueForm::integer ? found->second.integer
                                                   : panel_abi::truncate_to_int(found->second.number);
}

std::string VariableStore::text(uint32_t token) const {
    auto found = slots_.find(token);
    return found == slots_.end() ? std::string() : found->second.text;
}

void VariableStore::refresh(panel_abi::ModuleVariable& variable) const {
    variable.previous_value = variable.value;
    variable.value.number = 0.0;
    if (variable.token == 0) return;
    const ValueForm form = panel_abi::value_form(variable.token);
    variable.host_type = static_cast<uint32_t>(form);
    auto found = slots_.find(variable.token);
    switch (form) {
    case ValueForm::number:
        variable.value.number = found == slots_.end() ? 0.0 : found->second.number;
        break;
    case ValueForm::integer:
        variable.value.integer = found == slots_.end() ? 0 : found->second.integer;
        break;
    case ValueForm::text:
        // The text stays owned by the store; an unset identifier reads as an empty text.
        variable.value.text = found == slots_.end() ? "" : found->second.text.c_str();
        break;
    }
}

}  // namespace panel_variables
