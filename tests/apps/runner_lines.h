// Tokens, key events and failure keys as scenario scripts give them and the runner prints
// them (0x and lowercase hex digits), and the runner's lines that carry them, so that a test
// names them from the vocabulary.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "panel_abi/vocabulary.h"

namespace runner_test {

namespace token = panel_abi::token;
namespace event = panel_abi::event;
namespace failure = panel_abi::failure;

inline std::string hex(uint32_t number) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(number));
    return text;
}

inline std::string key_event_line(int frame, uint32_t id, int32_t value) {
    return R"({"type":"key_event","frame":)" + std::to_string(frame) + R"(,"id":")" + hex(id) +
           R"(","value":)" + std::to_string(value) + "}\n";
}

// `value` as the line writes it: a JSON number or string, with any fields after it.
inline std::string token_line(uint32_t token, const std::string& value) {
    return R"({"type":"token","token":")" + hex(token) + R"(","value":)" + value + "}\n";
}

}  // namespace runner_test
