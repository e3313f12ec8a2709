/*
 * Keeps a scaled, centred copy of the panel's canvas in the SDL window's own surface. refresh()
 * fetches that surface and builds two tables giving, for each window column and row the panel
 * covers, the panel column and row it shows. show() copies either the whole canvas (on the first
 * call after refresh()) or only the changed rectangles through copy_rect, which uses window_span
 * to find the window pixels a panel rectangle covers, and then sends just those rectangles to the
 * screen. to_panel maps pointer points the other way, and refresh() must follow any resize because
 * the surface and both tables depend on the window's size.
 */
#include "window_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace panel_window {

namespace {

// Whether a window pixel format holds a canvas pixel as it is (cairo's ARGB32 is a 32-bit
// word 0xAARRGGBB; the panel is opaque, so a window without alpha shows it the same).
bool takes_canvas_pixels(const SDL_PixelFormat* format) {
    // RGB888 is a 32-bit word whose top byte SDL ignores, so the canvas's alpha byte passes
    // through unseen; any other format is converted row by row in copy_rect.
    return format->format == SDL_PIXELFORMAT_ARGB8888 || format->format == SDL_PIXELFORMAT_RGB888;
}

}  // namespace

WindowPicture::WindowPicture(SDL_Window* window, int panel_width, int panel_height)
    : window_(window), panel_width_(panel_width), panel_height_(panel_height) {
    // Under X the window's pixels are its own, sent to the server as they change, not a
    // texture a graphics library draws whole each frame. Elsewhere SDL decides: a video
    // driver without pixels of its own (Wayland) only has the texture.
    const char* driver = SDL_GetCurrentVideoDriver();
    // Set before refresh() first asks for the surface, because SDL reads this hint when it creates
    // the window's framebuffer.
    if (driver != nullptr && std::strcmp(driver, "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    refresh();
}

void WindowPicture::refresh() {
    // After a resize SDL hands out a new surface, so the old pointer and tables are replaced
    // together.
    surface_ = SDL_GetWindowSurface(window_);
    whole_ = true;
    panel_column_.clear();
    panel_row_.clear();
    // With empty tables show() does nothing and to_panel returns -1, -1.
    if (surface_ == nullptr || surface_->w <= 0 || surface_->h <= 0 || panel_width_ <= 0 || panel_height_ <= 0)
        return;
    // Example: a 400x300 panel in an 800x500 window gives scale = min(2, 1.667), shown 667x500,
    // left_ = 66 and top_ = 0; the clamp keeps at least one pixel and never more than the window.
    const double scale = std::min(double(surface_->w) / panel_width_, double(surface_->h) / panel_height_);
    const int shown_width = std::clamp(int(std::lround(panel_width_ * scale)), 1, surface_->w);
    const int shown_height = std::clamp(int(std::lround(panel_height_ * scale)), 1, surface_->h);
    left_ = (surface_->w - shown_width) / 2;
    top_ = (surface_->h - shown_height) / 2;
    panel_column_.resize(size_t(shown_width));
    for (int column = 0; column < shown_width; ++column)
        panel_column_[size_t(column)] = int(int64_t(column) * panel_width_ / shown_width);
    panel_row_.resize(size_t(shown_height));
    for (int row = 0; row < shown_height; ++row)
        panel_row_[size_t(row)] = int(int64_t(row) * panel_height_ / shown_height);
}

void WindowPicture::to_panel(int& x, int& y) const {
    if (panel_column_.empty()) {
        x = y = -1;
        return;
    }
    // Beside the panel too, so that a drag carries on past its edge as the pointer does.
    x = int(std::floor((x - left_) * double(panel_width_) / double(panel_column_.size())));
    y = int(std::floor((y - top_) * double(panel_height_) / double(panel_row_.size())));
}

WindowPicture::Span WindowPicture::window_span(const std::vector<int>& panel_of, int shown_from, int first,
                                               int count) const {
    // The first index showing a panel column at or past `first`, and the first at or past first +
    // count, bound the window columns; for example, panel columns 10..11 in the example give
    // indexes 17..20, which are window columns 83..86.
    const auto begin = std::lower_bound(panel_of.begin(), panel_of.end(), first);
    const auto end = std::lower_bound(begin, panel_of.end(), first + count);
    return {shown_from + int(begin - panel_of.begin()), shown_from + int(end - panel_of.begin())};
}

void WindowPicture::copy_rect(cairo_surface_t* canvas, const PixelRect& rect, std::vector<SDL_Rect>& sent) {
    const int panel_left = std::max(rect.x, 0), panel_top = std::max(rect.y, 0);
    const int panel_right = std::min(rect.x + rect.width, panel_width_);
    const int panel_bottom = std::min(rect.y + rect.height, panel_height_);
    if (panel_right <= panel_left || panel_bottom <= panel_top) return;
    const Span columns = window_span(panel_column_, left_, panel_left, panel_right - panel_left);
    const Span rows = window_span(panel_row_, top_, panel_top, panel_bottom - panel_top);
    const int count = columns.end - columns.first;
    // When the panel is shrunk, some panel columns are shown by no window column, so a narrow
    // rectangle can cover no window pixel.
    if (count <= 0 || rows.end <= rows.first) return;

    const unsigned char* const canvas_pixels = cairo_image_surface_get_data(canvas);
    const int canvas_stride = cairo_image_surface_get_stride(canvas);
    auto* const window_pixels = static_cast<unsigned char*>(surface_->pixels);
    const int bytes_per_pixel = surface_->format->BytesPerPixel;
    const bool same_pixels = takes_canvas_pixels(surface_->format);
    // Only the width is compared: with one window column per panel column a row is a straight
    // memcpy, while rows still go through panel_row_.
    const bool same_size = int(panel_column_.size()) == panel_width_;
    if (!same_pixels) row_.resize(size_t(count));
    for (int row = rows.first; row < rows.end; ++row) {
        const auto* from = reinterpret_cast<const uint32_t*>(
            canvas_pixels + size_t(panel_row_[size_t(row - top_)]) * canvas_stride);
        unsigned char* to = window_pixels + size_t(row) * surface_->pitch + size_t(columns.first) * bytes_per_pixel;
        if (same_pixels && same_size) {
            std::memcpy(to, from + (columns.first - left_), size_t(count) * 4);
            continue;
        }
        uint32_t* const out = same_pixels ? reinterpret_cast<uint32_t*>(to) : row_.data();
        for (int column = 0; column < count; ++column)
            out[column] = from[panel_column_[size_t(columns.first - left_ + column)]];
        if (!same_pixels)
            SDL_ConvertPixels(count, 1, SDL_PIXELFORMAT_ARGB8888, row_.data(), count * 4, surface_->format->format,
                              to, surface_->pitch);
    }
    sent.push_back({columns.first, rows.first, count, rows.end - rows.first});
}

void WindowPicture::show(cairo_surface_t* canvas, const std::vector<PixelRect>& changed) {
    if (surface_ == nullptr || panel_column_.empty()) return;
    cairo_surface_flush(canvas);
    std::vector<SDL_Rect> sent;
    const bool whole = whole_;
    if (whole) SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
    // A failed lock returns before whole_ is cleared, so the next call tries the whole picture
    // again.
    if (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0) return;
    if (whole)
        copy_rect(canvas, {0, 0, panel_width_, panel_height_}, sent);
    else
        for (const PixelRect& rect : changed) copy_rect(canvas, rect, sent);
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    if (whole) {
        SDL_UpdateWindowSurface(window_);
    } else if (!sent.empty()) {
        SDL_UpdateWindowSurfaceRects(window_, sent.data(), int(sent.size()));
    }
    // Cleared only after a complete pass, so later calls send just the changed rectangles.
    whole_ = false;
}

}  // namespace panel_window
