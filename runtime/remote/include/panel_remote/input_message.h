// What a browser says to the panel: one short text message for each thing its pointer does,
// in the view's own pixels:
//
//   down X Y left|right   a button pressed (a finger put down) at X, Y
//   move X Y              the pointer moved while pressed (a drag)
//   up                    the button released (the finger lifted)
//   hover X Y             a mouse resting or moving over the view, no button pressed
//   leave                 the mouse left the view
//
// Anything else is malformed: the connection that sent it is closed with the reason.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace panel_remote {

enum class InputKind : uint8_t { down, move, up, hover, leave };

struct InputMessage {
    InputKind kind = InputKind::leave;
    int x = 0;
    int y = 0;
    bool right = false;  // down: the right button
};

// The longest message taken; a browser never needs more.
constexpr size_t kLongestInputMessage = 64;
// The largest coordinate taken.
constexpr int kLargestCoordinate = 16383;

// The message read, or nothing with a short reason in `why`.
std::optional<InputMessage> read_input_message(std::string_view text, std::string* why = nullptr);

// The message as a browser writes it (the tests' and the benchmark's browsers).
std::string write_input_message(const InputMessage& message);

}  // namespace panel_remote
