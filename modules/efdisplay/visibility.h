// Showing and hiding an element of a display: the hidden bit of its image flags.
#pragma once

#include "panel_abi/records.h"

namespace efdisplay {

inline void show(panel_abi::Element* element, bool shown) {
    if (shown)
        element->image_flags &= ~panel_abi::kImageHidden;
    else
        element->image_flags |= panel_abi::kImageHidden;
}

}  // namespace efdisplay
