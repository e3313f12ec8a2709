// Writing a unit's or the transponder's texts: into the element's text buffer, cut to the
// element's character count, so that no text is longer than its element shows and none can
// run past the end of the buffer; nothing when the element has no buffer.
#pragma once

#include "panel_abi/readout.h"
#include "panel_abi/records.h"

namespace navstack {

panel_abi::Readout readout_of(panel_abi::TextString& text);

}  // namespace navstack
