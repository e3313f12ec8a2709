/*
 * Lays out and paints a centred notice dialog with cairo. notice_dialog measures the text on a
 * throwaway 1 by 1 surface to size the frame and place the OK button; draw_notice paints that
 * layout. Both select the same font and size through use_font, so the measured width matches the
 * drawn text.
 */
#include "notice_dialog.h"

#include <algorithm>

namespace panel_window {

namespace {

constexpr const char* kFont = "Liberation Sans";
constexpr double kTextSize = 14;
constexpr double kTitleHeight = 24;
constexpr double kMargin = 20;
constexpr double kMinimumWidth = 280;
constexpr double kButtonWidth = 80;
constexpr double kButtonHeight = 26;

void use_font(cairo_t* cr, cairo_font_weight_t weight) {
    cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL, weight);
    cairo_set_font_size(cr, kTextSize);
}

double text_width(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

}  // namespace

NoticeDialog notice_dialog(const panel_host::HostMessage& message, int canvas_width,
                           int canvas_height) {
    // A context is needed only for text metrics, so a 1 by 1 surface is enough, and both are freed
    // right after measuring.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    use_font(cr, CAIRO_FONT_WEIGHT_NORMAL);
    // The text plus both margins, at least kMinimumWidth, and never wider than the canvas: text
    // 400 wide gives 440, which a 300-wide canvas cuts to 300.
    const double width = std::min<double>(
        canvas_width, std::max(kMinimumWidth, text_width(cr, message.text) + 2 * kMargin));
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);

    // One line of text: 24 + 20 + 14 + 20 + 26 + 20 = 124 units high.
    const double height = kTitleHeight + kMargin + kTextSize + kMargin + kButtonHeight + kMargin;
    NoticeDialog dialog;
    dialog.frame = {(canvas_width - width) / 2, (canvas_height - height) / 2, width, height};
    dialog.ok_button = {dialog.frame.x + (width - kButtonWidth) / 2,
                        dialog.frame.y + height - kMargin - kButtonHeight, kButtonWidth,
                        kButtonHeight};
    return dialog;
}

void draw_notice(cairo_t* cr, const NoticeDialog& dialog, const panel_host::HostMessage& message) {
    const NoticeRect& frame = dialog.frame;
    cairo_save(cr);
    cairo_rectangle(cr, frame.x, frame.y, frame.width, frame.height);
    // The clip keeps a long title or text from spilling past the frame; cairo_restore at the end
    // lifts it.
    cairo_clip(cr);
    // Body, title bar and border.
    cairo_rectangle(cr, frame.x, frame.y, frame.width, frame.height);
    cairo_set_source_rgb(cr, 0.94, 0.94, 0.94);
    cairo_fill(cr);
    cairo_rectangle(cr, frame.x, frame.y, frame.width, kTitleHeight);
    cairo_set_source_rgb(cr, 0.22, 0.33, 0.52);
    cairo_fill(cr);
    // Half-pixel offsets put the 1-wide stroke on whole pixels instead of spreading it over two.
    cairo_rectangle(cr, frame.x + 0.5, frame.y + 0.5, frame.width - 1, frame.height - 1);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    use_font(cr, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, frame.x + 8, frame.y + kTitleHeight - 7);
    cairo_show_text(cr, message.gauge.c_str());

    use_font(cr, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_source_rgb(cr, 0, 0, 0);
    // Centred across the frame; the baseline sits one text size below the title bar and top
    // margin, filling the band the height reserves for it.
    cairo_move_to(cr, frame.x + (frame.width - text_width(cr, message.text)) / 2,
                  frame.y + kTitleHeight + kMargin + kTextSize);
    cairo_show_text(cr, message.text.c_str());

    const NoticeRect& ok = dialog.ok_button;
    cairo_rectangle(cr, ok.x + 0.5, ok.y + 0.5, ok.width - 1, ok.height - 1);
    cairo_set_source_rgb(cr, 0.86, 0.86, 0.86);
    // fill_preserve keeps the button's path for the stroke that follows.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, ok.x + (ok.width - text_width(cr, "OK")) / 2, ok.y + ok.height - 8);
    cairo_show_text(cr, "OK");
    cairo_restore(cr);
}

}  // namespace panel_window
