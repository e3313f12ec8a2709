// Any bytes as a message from a browser: a message the panel takes is exactly the one the
// page writes for it (the grammar has one spelling for each), with its point inside the
// largest coordinate; anything else is refused with a reason. The same bytes read as a picture
// message (what the tests' browsers read) give files that lie inside the bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "panel_remote/input_message.h"
#include "panel_remote/picture_update.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto message = panel_remote::read_input_message(text, &why);
    if (message) {
        if (panel_remote::write_input_message(*message) != text) __builtin_trap();
        if (message->x < 0 || message->y < 0 || message->x > panel_remote::kLargestCoordinate ||
            message->y > panel_remote::kLargestCoordinate)
            __builtin_trap();
    } else if (why.empty()) {
        __builtin_trap();
    }
    if (const auto update = panel_remote::read_picture_update(text)) {
        for (const auto& picture : update->pictures)
            if (picture.file.data() < text.data() ||
                picture.file.data() + picture.file.size() > text.data() + text.size())
                __builtin_trap();
    }
    return 0;
}
