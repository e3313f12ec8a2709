// The panel's picture in its window: the window's own pixels, into which only the rectangles
// of the panel's canvas that changed are copied, and only those are sent to the screen. Under
// X no graphics library draws the whole window again each frame (on a computer without a
// graphics card that redraw cost several times the panel's own drawing).
#pragma once

#include <SDL.h>
#include <cairo.h>

#include <vector>

#include "panel_view/compositor.h"

namespace panel_window {

using panel_view::PixelRect;

class WindowPicture {
public:
    // The window shows a panel of this many pixels, each repeated to fill the window at its
    // size with the panel's proportions kept; what the panel leaves beside it is black.
    WindowPicture(SDL_Window* window, int panel_width, int panel_height);

    // False when the window's pixels could not be had (SDL_GetError says why).
    bool ready() const { return surface_ != nullptr; }

    // The window changed size or was uncovered: its pixels are had anew, and the next show()
    // sends the whole panel.
    void refresh();

    // Copies the canvas's changed rectangles (panel pixels) into the window and sends them to
    // the screen; everything, after refresh().
    void show(cairo_surface_t* canvas, const std::vector<PixelRect>& changed);

    // The panel pixel under a window point; outside the panel's size beside it.
    void to_panel(int& x, int& y) const;

private:
    // The window's columns (or rows) that show panel columns first .. first + count - 1.
    struct Span {
        int first = 0, end = 0;
    };
    Span window_span(const std::vector<int>& panel_of, int shown_from, int first, int count) const;
    void copy_rect(cairo_surface_t* canvas, const PixelRect& rect, std::vector<SDL_Rect>& sent);

    SDL_Window* window_;
    SDL_Surface* surface_ = nullptr;
    int panel_width_, panel_height_;
    // Where the panel stands in the window, and the panel column (row) each of its window
    // columns (rows) shows.
    int left_ = 0, top_ = 0;
    std::vector<int> panel_column_, panel_row_;
    bool whole_ = true;  // the next show() sends everything
    std::vector<uint32_t> row_;  // one window row, for a window whose pixels are not ARGB
};

}  // namespace panel_window
