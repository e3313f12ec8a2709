// The help a pilot sees when the pointer rests on a control: its text, and where the window
// draws it. The place is the window's choice, not the gauge's: just below what the help
// describes, or just above it when there is no room below, and clear of every readout of the
// gauge, so that the help never hides the number it is about or one beside it.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

#include "panel_view/compositor.h"
#include "running_panel.h"

namespace panel_apps {

struct Tooltip {
    std::string text;  // empty: no help under the point
    panel_view::PixelRect box;  // where it is drawn, its outline included
};

// The help under a canvas point (where the pointer rests), placed as above. `cursor`, when
// given, receives the cursor of the area under the point (kCursorNone off every area).
Tooltip tooltip_at(panel_apps::RunningPanel& panel, int x, int y, int32_t* cursor = nullptr);

// Draws the tooltip; returns the pixels it covers.
panel_view::PixelRect draw_tooltip(cairo_t* cr, const Tooltip& tooltip);

}  // namespace panel_apps
