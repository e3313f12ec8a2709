#include "tooltip.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "panel_host/help_texts.h"

namespace panel_window {

namespace {

constexpr const char* kFont = "Liberation Sans";
constexpr double kFontSize = 13;
constexpr double kPadding = 5;
constexpr double kHeight = 20;
// From what the help describes (or a readout it stays clear of) to the tooltip.
constexpr double kGap = 3;
// To the right of the pointer, so that the pointer does not stand on the text.
constexpr double kPastPointer = 14;
// The outline, a pixel wide, is stroked on the edge of the filled rectangle, half of it
// outside: the tooltip's box keeps this much round the rectangle for it.
constexpr double kOutline = 1;

void select_font(cairo_t* cr) {
    cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kFontSize);
}

double text_width(const std::string& text) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    select_font(cr);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return extents.x_advance;
}

// Moves the box down (or up) past every readout it overlaps, until it overlaps none; false
// when that takes it off the canvas. Each move takes it past a readout for good, so this ends.
bool clear_of_readouts(CanvasRect& box, const std::vector<CanvasRect>& readouts, bool downwards,
                       double canvas_height) {
    for (bool moved = true; moved;) {
        moved = false;
        for (const CanvasRect& readout : readouts) {
            if (!overlaps(box, readout)) continue;
            box.y = downwards ? readout.y + readout.height + kGap : readout.y - kGap - box.height;
            moved = true;
        }
    }
    return box.y >= 0 && box.y + box.height <= canvas_height;
}

CanvasRect place(const CanvasRect& described, const std::vector<CanvasRect>& readouts, double width, int pointer_x,
                 int canvas_width, int canvas_height) {
    CanvasRect box{pointer_x + kPastPointer - kOutline, 0, width + 2 * kOutline, kHeight + 2 * kOutline};
    if (box.x + box.width > canvas_width) box.x = canvas_width - box.width;
    if (box.x < 0) box.x = 0;

    CanvasRect below = box;
    below.y = described.y + described.height + kGap;
    if (clear_of_readouts(below, readouts, true, canvas_height)) return below;
    CanvasRect above = box;
    above.y = described.y - kGap - above.height;
    if (clear_of_readouts(above, readouts, false, canvas_height)) return above;
    // No room clear of them either way: just below what it describes, kept on the canvas.
    box.y = std::max(0.0, std::min(described.y + described.height + kGap, canvas_height - box.height));
    return box;
}

}  // namespace

Tooltip tooltip_at(PanelCanvas& panel, int x, int y, int32_t* cursor) {
    if (cursor != nullptr) *cursor = panel_abi::kCursorNone;
    const auto point = panel.gauge_at(x, y);
    if (!point) return {};
    const panel_host::HoverInfo info = panel.host().hover(point->instance, point->x, point->y);
    if (cursor != nullptr) *cursor = info.cursor;
    Tooltip tooltip;
    tooltip.text = !info.tooltip.empty() ? info.tooltip : panel_host::help_text(info.help_id);
    if (tooltip.text.empty()) return tooltip;
    tooltip.box = place(panel.to_canvas(point->instance, info.help_box), panel.readouts(point->instance),
                        text_width(tooltip.text) + 2 * kPadding, x, panel.canvas_width(), panel.canvas_height());
    return tooltip;
}

PixelRect draw_tooltip(cairo_t* cr, const Tooltip& tooltip) {
    const double left = tooltip.box.x + kOutline;
    const double top = tooltip.box.y + kOutline;
    const double width = tooltip.box.width - 2 * kOutline;
    const double height = tooltip.box.height - 2 * kOutline;
    cairo_rectangle(cr, left, top, width, height);
    cairo_set_source_rgb(cr, 1.0, 1.0, 0.88);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_set_line_width(cr, kOutline);
    cairo_stroke(cr);
    select_font(cr);
    cairo_move_to(cr, left + kPadding, top + 15);
    cairo_show_text(cr, tooltip.text.c_str());
    const int covered_left = static_cast<int>(std::floor(tooltip.box.x));
    const int covered_top = static_cast<int>(std::floor(tooltip.box.y));
    return {covered_left, covered_top, static_cast<int>(std::ceil(tooltip.box.x + tooltip.box.width)) - covered_left,
            static_cast<int>(std::ceil(tooltip.box.y + tooltip.box.height)) - covered_top};
}

}  // namespace panel_window
