#include "key_event_effects.h"

#include <string>
#include <variant>

#include "panel_abi/vocabulary.h"
#include "property_writes.h"
#include "sample_tokens.h"

namespace panel_flightgear {

namespace {

using Store = panel_variables::VariableStore;
using Value = std::variant<double, int64_t, std::string>;

Value value_of(const Store& store, uint32_t id) {
    switch (panel_abi::value_form(id)) {
    case panel_abi::ValueForm::integer: return static_cast<int64_t>(store.integer(id));
    case panel_abi::ValueForm::text: return store.text(id);
    default: return store.number(id);
    }
}

void set_value(Store& store, uint32_t id, const Value& value) {
    if (const auto* number = std::get_if<double>(&value)) store.set_number(id, *number);
    if (const auto* integer = std::get_if<int64_t>(&value)) store.set_integer(id, *integer);
    if (const auto* text = std::get_if<std::string>(&value)) store.set_text(id, *text);
}

}  // namespace

KeyEventEffects::KeyEventEffects() : model_(model_store_) {}

void KeyEventEffects::publish_own_tokens(Store& panel) const {
    for (const panel_abi::TokenInfo& info : panel_abi::kTokens)
        if (!stream_sets(info.id)) set_value(panel, info.id, value_of(model_store_, info.id));
}

// The vertical autopilot's two halves take no value from outside: the model is switched to
// what FlightGear shows by the key events the autopilot head sends for it. On the glide slope
// the altitude-hold lamp is out whatever the halves are, and the model is left as it is.
void KeyEventEffects::follow_vertical_autopilot(const Store& panel) {
    namespace token = panel_abi::token;
    namespace event = panel_abi::event;
    if (panel.number(token::kGlideslopeMode) != 0.0) return;
    const bool engaged = panel.number(token::kAltitudeHold) != 0.0;
    if ((model_store_.number(token::kAltitudeHold) != 0.0) == engaged) return;
    if (engaged) {
        model_.apply({.id = event::kVerticalAutopilotFirstOn, .value = 0});
        model_.apply({.id = event::kVerticalAutopilotSecondOn, .value = 0});
    } else {
        model_.apply({.id = event::kVerticalAutopilotFirstOff, .value = 0});
        model_.apply({.id = event::kVerticalAutopilotSecondOff, .value = 0});
    }
}

std::vector<uint32_t> KeyEventEffects::apply(const panel_abi::KeyEvent& event, Store& panel) {
    // The model starts from what the panel shows of every value FlightGear takes back.
    for (uint32_t id : writable_tokens()) {
        if (panel_abi::value_form(id) == panel_abi::ValueForm::integer)
            model_.set_token_integer(id, panel.integer(id));
        else
            model_.set_token(id, panel.number(id));
    }
    follow_vertical_autopilot(panel);
    std::vector<Value> before;
    for (const panel_abi::TokenInfo& info : panel_abi::kTokens) before.push_back(value_of(model_store_, info.id));
    model_.apply(event);

    std::vector<uint32_t> written;
    size_t index = 0;
    for (const panel_abi::TokenInfo& info : panel_abi::kTokens) {
        const Value after = value_of(model_store_, info.id);
        if (after == before[index++]) continue;
        if (writable(info.id)) {
            set_value(panel, info.id, after);
            written.push_back(info.id);
        } else if (!stream_sets(info.id)) {
            set_value(panel, info.id, after);
        }
    }
    return written;
}

}  // namespace panel_flightgear
