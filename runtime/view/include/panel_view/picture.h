// A module picture as the renderer keeps it.
#pragma once

#include "panel_view/cairo_handles.h"

namespace panel_view {

// A module picture as it is drawn: only the part that holds a visible pixel is kept, standing
// at (x, y) in the whole picture of width × height. Drawing that part where the whole picture
// would go gives the same pixels (everything around it is clear) from far fewer: a needle or
// a deviation bar is a thin stroke across a large clear picture.
struct Picture {
    SurfaceHandle surface = nullptr;  // null when no pixel is visible, or none is decoded yet
    int x = 0, y = 0;
    int width = 0, height = 0;
    int part_width = 0, part_height = 0;  // the visible part's size (0 × 0 when none is)
};

}  // namespace panel_view
