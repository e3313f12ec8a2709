// Writing a unit's texts into the buffers the host gives its elements.
#include <algorithm>
#include <cstring>

#include "navcom_unit.h"

namespace navstack::navcom {

using namespace panel_abi;

namespace {

// The element's character count plus the terminator, and never more than the buffer.
size_t room_of(const TextString* element) {
    const size_t shown = element->char_count > 0 ? static_cast<size_t>(element->char_count) : 0;
    return shown < kTextBufferBytes ? shown + 1 : kTextBufferBytes;
}

}  // namespace

void put_text(TextString* element, const char* shown) {
    if (element->buffer == nullptr) return;
    const size_t size = room_of(element);
    const size_t length = std::min(std::strlen(shown), size - 1);
    std::memcpy(element->buffer, shown, length);
    element->buffer[length] = '\0';
}

Readout readout_of(TextString* element) { return Readout(element->buffer, room_of(element)); }

}  // namespace navstack::navcom
