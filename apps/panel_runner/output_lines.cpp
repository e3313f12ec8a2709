/*
 * Builds the runner's output lines: each function starts a JsonLine with the line's type name,
 * chains the named fields onto it in the order they appear in the output, and returns the finished
 * text from str(). The functions keep no state and only read their arguments, the variable store
 * and the help texts, so they can be called in any order.
 */
#include "output_lines.h"

#include <filesystem>

#include "json_line.h"
#include "panel_host/help_texts.h"

namespace panel_runner {

namespace {

// Maps a panel_abi element kind to the name written in an element line's kind field; any value
// outside the seven listed kinds becomes "unknown" instead of failing.
const char* kind_name(int kind) {
    switch (kind) {
        case panel_abi::kStaticImage: return "static_image";
        case panel_abi::kNeedle: return "needle";
        case panel_abi::kTextString: return "text";
        case panel_abi::kSlider: return "slider";
        case panel_abi::kIcon: return "icon";
        case panel_abi::kMovingImage: return "moving_image";
        case panel_abi::kSprite: return "sprite";
        default: return "unknown";
    }
}

}  // namespace

std::string key_event_line(int frame, const panel_abi::KeyEvent& event) {
    return JsonLine("key_event").integer("frame", frame).hex("id", event.id).integer("value", event.value).str();
}

std::string window_toggle_line(int frame, uint32_t window, bool visible) {
    return JsonLine("window_toggle").integer("frame", frame).integer("window", window).flag("visible", visible).str();
}

std::string element_line(std::string_view instance, int index, const panel_host::ElementState& state) {
    JsonLine line("element");
    line.text("instance", instance).integer("index", index).integer("depth", state.depth).text("kind", kind_name(state.kind));
    // Only kinds with values of their own add fields here; static and moving images and unknown
    // kinds go straight to the hidden and failed flags that end every element line.
    switch (state.kind) {
        case panel_abi::kNeedle: line.number("value", state.value).number("angle", state.needle_angle); break;
        case panel_abi::kTextString: line.text("text", state.text); break;
        case panel_abi::kSlider: line.number("x", state.slider_x).number("y", state.slider_y); break;
        case panel_abi::kIcon: line.integer("case", state.icon_case); break;
        case panel_abi::kSprite:
            line.number("x", state.sprite_x).number("y", state.sprite_y).number("rotation", state.sprite_rotation);
            break;
        default: break;
    }
    return line.flag("hidden", state.hidden).flag("failed", state.failed).str();
}

std::string hover_line(std::string_view instance, int x, int y, const panel_host::HoverInfo& hover) {
    JsonLine line("hover");
    line.text("instance", instance).integer("x", x).integer("y", y).flag("over_area", hover.over_area);
    line.integer("cursor", hover.cursor).hex("help_id", hover.help_id);
    // The help text is looked up only for a nonzero help_id; an id of 0 writes an empty help_text
    // field without calling the lookup.
    line.text("help_text", hover.help_id != 0 ? panel_host::help_text(hover.help_id) : "");
    return line.text("tooltip", hover.tooltip).str();
}

std::string token_line(const panel_variables::VariableStore& store, uint32_t token) {
    JsonLine line("token");
    line.hex("token", token);
    // The token's own form picks the store accessor and the JSON type. Integers are written twice,
    // the second time cast to uint32_t so a negative value keeps its bit pattern in the hex field.
    // Any other form is read as a number.
    switch (panel_abi::value_form(token)) {
        case panel_abi::ValueForm::integer:
            line.integer("value", store.integer(token)).hex("hex", static_cast<uint32_t>(store.integer(token)));
            break;
        case panel_abi::ValueForm::text: line.text("value", store.text(token)); break;
        default: line.number("value", store.number(token)); break;
    }
    return line.str();
}

std::string echo_line(std::string_view text) { return JsonLine("echo").text("text", text).str(); }

std::string gauge_fault_line(int frame, std::string_view instance, const panel_host::GaugeFault& fault) {
    JsonLine line("gauge_fault");
    // Only the stem of the module path is written, so a module at dir/gauges.so gives "gauges".
    line.integer("frame", frame).text("module", std::filesystem::path(fault.module).stem().string());
    line.text("gauge", fault.gauge).text("instance", instance).text("call", fault.call);
    return line.text("cause", fault.cause).str();
}

std::string snapshot_line(std::string_view instance, std::string_view file) {
    return JsonLine("snapshot").text("instance", instance).text("file", file).str();
}

std::string aircraft_line(int frame, std::string_view text) {
    return JsonLine("aircraft").integer("frame", frame).text("text", text).str();
}

}  // namespace panel_runner
