#include "shown_text.h"

namespace navstack {

panel_abi::Readout readout_of(panel_abi::TextString& text) {
    // The character count plus the terminator, and never more than the buffer.
    const size_t shown = text.char_count > 0 ? static_cast<size_t>(text.char_count) : 0;
    return panel_abi::Readout(text.buffer, shown < panel_abi::kTextBufferBytes ? shown + 1 : panel_abi::kTextBufferBytes);
}

}  // namespace navstack
