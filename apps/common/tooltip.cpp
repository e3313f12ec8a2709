#include "tooltip.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "panel_host/help_texts.h"

namespace panel_apps {

using panel_view::PixelRect;

namespace {

constexpr const char* kFont = "Liberation Sans";
constexpr double kFontSize = 13;
constexpr int kPadding = 5;
constexpr int kHeight = 20;
// From what the help describes (or a readout it stays clear of) to the tooltip.
constexpr int kGap = 3;
// To the right of the pointer, so that the pointer does not stand on the text.
constexpr int kPastPointer = 14;
// The outline, a pixel wide, is stroked on the edge of the filled rectangle, half of it
// outside: the tooltip's box keeps this much round the rectangle for it.
constexpr int kOutline = 1;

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
bool clear_of_readouts(PixelRect& box, const std::vector<PixelRect>& readouts, bool downwards, int canvas_height) {
    for (bool moved = true; moved;) {
        moved = false;
        for (const PixelRect& readout : readouts) {
            if (!panel_view::overlaps(box, readout)) continue;
            box.y = downwards ? readout.y + readout.height + kGap : readout.y - kGap - box.height;
            moved = true;
        }
    }
    return box.y >= 0 && box.y + box.height <= canvas_height;
}

PixelRect place(const PixelRect& described, const std::vector<PixelRect>& readouts, int width, int pointer_x,
                int canvas_width, int canvas_height) {
    PixelRect box{pointer_x + kPastPointer - kOutline, 0, width + 2 * kOutline, kHeight + 2 * kOutline};
    if (box.x + box.width > canvas_width) box.x = canvas_width - box.width;
    if (box.x < 0) box.x = 0;

    PixelRect below = box;
    below.y = described.y + described.height + kGap;
    if (clear_of_readouts(below, readouts, true, canvas_height)) return below;
    PixelRect above = box;
    above.y = described.y - kGap - above.height;
    if (clear_of_readouts(above, readouts, false, canvas_height)) return above;
    // No room clear of them either way: just below what it describes, kept on the canvas.
    box.y = std::max(0, std::min(described.y + described.height + kGap, canvas_height - box.height));
    return box;
}

}  // namespace

Tooltip tooltip_at(panel_apps::RunningPanel& panel, int x, int y, int32_t* cursor) {
    if (cursor != nullptr) *cursor = panel_abi::kCursorNone;
    const panel_view::Compositor& compositor = panel.compositor();
    const auto point = compositor.gauge_at(x, y);
    if (!point) return {};
    const panel_host::HoverInfo info = panel.host().hover(point->instance, point->x, point->y);
    if (cursor != nullptr) *cursor = info.cursor;
    Tooltip tooltip;
    tooltip.text = !info.tooltip.empty() ? info.tooltip : panel_host::help_text(info.help_id);
    if (tooltip.text.empty()) return tooltip;
    const int width = static_cast<int>(std::ceil(text_width(tooltip.text))) + 2 * kPadding;
    tooltip.box = place(compositor.to_canvas(point->instance, info.help_box), compositor.readouts(point->instance),
                        width, x, compositor.canvas_width(), compositor.canvas_height());
    return tooltip;
}

PixelRect draw_tooltip(cairo_t* cr, const Tooltip& tooltip) {
    const int left = tooltip.box.x + kOutline;
    const int top = tooltip.box.y + kOutline;
    cairo_rectangle(cr, left, top, tooltip.box.width - 2 * kOutline, tooltip.box.height - 2 * kOutline);
    cairo_set_source_rgb(cr, 1.0, 1.0, 0.88);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_set_line_width(cr, kOutline);
    cairo_stroke(cr);
    select_font(cr);
    cairo_move_to(cr, left + kPadding, top + 15);
    cairo_show_text(cr, tooltip.text.c_str());
    return tooltip.box;
}

}  // namespace panel_apps
