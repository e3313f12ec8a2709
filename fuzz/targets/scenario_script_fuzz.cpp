// Any bytes as a scenario script: the parser returns commands or its first fault, and every
// drag it accepts gives a path within the script's limits; every line it names is one of the script.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "drag_path.h"
#include "script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const panel_runner::ParsedScript script = panel_runner::parse_script(text);
    if (script.fault && !script.commands.empty()) __builtin_trap();  // a faulty script runs nothing
    // Faults and commands name lines of the script, commands in order.
    int lines = 1;
    for (const char c : text) lines += c == '\n';
    if (script.fault && (script.fault->line < 1 || script.fault->line > lines)) __builtin_trap();
    int previous = 0;
    for (const panel_runner::ScriptCommand& command : script.commands) {
        if (command.line <= previous || command.line > lines) __builtin_trap();
        previous = command.line;
    }
    for (const panel_runner::ScriptCommand& command : script.commands) {
        const auto* drag = std::get_if<panel_runner::Drag>(&command.command);
        if (drag == nullptr) continue;
        const auto path = panel_runner::drag_path(*drag);
        if (path.size() != static_cast<size_t>(drag->steps)) __builtin_trap();
        for (const auto& position : path)
            if (std::abs(position.x) > panel_runner::kMostPixel || std::abs(position.y) > panel_runner::kMostPixel)
                __builtin_trap();
    }
    return 0;
}
