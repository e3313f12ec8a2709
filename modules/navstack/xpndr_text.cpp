#include "xpndr_text.h"

namespace navstack::xpndr {

panel_abi::Readout readout_of(panel_abi::TextString& text) {
    // Room for the shown characters and the terminator, never more than the buffer holds.
    size_t room = panel_abi::kTextBufferBytes;
    if (text.char_count >= 0 && static_cast<size_t>(text.char_count) < room)
        room = static_cast<size_t>(text.char_count) + 1;
    return panel_abi::Readout(text.buffer, room);
}

}  // namespace navstack::xpndr
