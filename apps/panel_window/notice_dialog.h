// A gauge's notice in the panel window: a small dialog over the middle of the panel with the
// gauge's name, the text and an OK button. It never stops the panel: frames go on, and clicks
// outside the dialog still reach the gauges.
#pragma once

#include <cairo.h>

#include "panel_host/panel_host.h"

namespace panel_window {

struct NoticeRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool contains(double px, double py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
};

struct NoticeDialog {
    NoticeRect frame;      // the whole dialog: clicks on it go no further
    NoticeRect ok_button;  // a click here dismisses it
};

// Where the dialog for this notice stands on a canvas of that size.
NoticeDialog notice_dialog(const panel_host::HostMessage& message, int canvas_width,
                           int canvas_height);

void draw_notice(cairo_t* cr, const NoticeDialog& dialog, const panel_host::HostMessage& message);

}  // namespace panel_window
