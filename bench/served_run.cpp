/*
 * Runs the served panel's frames by hand for the benchmark. serve builds the server and hands it a
 * whole first picture. Each frame then calls before_frame, advances the panel, draws only its
 * changes into the one canvas and passes them to after_draw. wait_for_next_frame paces the calls
 * at the panel's frame rate. serve must succeed before port, view_rect, frame or draw_again, since
 * each of them goes through served_.
 */
#include "served_run.h"

#include <thread>

#include "climbing_turn.h"
#include "panel_sim/simulated_aircraft.h"
#include "panel_view/pixel_memory.h"

namespace panel_bench {

namespace {

// Whole microseconds: a frame rate that does not divide a million is rounded down, so frames come
// slightly early.
constexpr std::chrono::microseconds kFramePeriod(1000000 / panel_sim::kFramesPerSecond);

}  // namespace

ServedRun::ServedRun(const std::string& module_dir, const std::string& panel_file) : panel_(module_dir, panel_file) {
    canvas_ = panel_view::new_image_surface(CAIRO_FORMAT_ARGB32, panel_.compositor().canvas_width(),
                                            panel_.compositor().canvas_height());
}

ServedRun::~ServedRun() {
    // The server is destroyed while the canvas its pictures came from still exists.
    served_.reset();
    cairo_surface_destroy(canvas_);
}

bool ServedRun::serve(std::string* why) {
    if (!panel_.has_panel()) {
        *why = "no panel";
        return false;
    }
    served_ = std::make_unique<panel_apps::ServedPanel>(panel_, panel_apps::ServeOptions{});
    if (!served_->start(why)) return false;
    // A fresh server starts from a whole picture, as panel_server does.
    const int width = panel_.compositor().canvas_width(), height = panel_.compositor().canvas_height();
    // The whole canvas is passed as changed, so the first picture covers every pixel and not just
    // what differs from an empty canvas.
    served_->after_draw(canvas_, panel_.compositor().draw_changes(canvas_, {{0, 0, width, height}}));
    // Pacing starts one period after the first picture.
    next_ = std::chrono::steady_clock::now() + kFramePeriod;
    return true;
}

uint16_t ServedRun::port() const { return served_->server().port(); }

panel_remote::Rect ServedRun::view_rect(const std::string& path) const {
    for (const panel_remote::ServedView& view : served_->views().views)
        if (view.path == path) return view.rect;
    return {};
}

panel_remote::PixelBlock ServedRun::canvas() const {
    // Flushing makes cairo's pending drawing land in the pixel data before the raw pointer is
    // handed out.
    cairo_surface_flush(canvas_);
    return {cairo_image_surface_get_data(canvas_), cairo_image_surface_get_stride(canvas_),
            cairo_image_surface_get_width(canvas_), cairo_image_surface_get_height(canvas_)};
}

std::vector<panel_remote::Rect> ServedRun::frame(bool turning) {
    served_->before_frame();
    if (turning) keep_turning(panel_);
    panel_.advance_frame();
    std::vector<panel_remote::Rect> drawn = draw();
    panel_.take_notices();
    return drawn;
}

std::vector<panel_remote::Rect> ServedRun::draw_again() { return draw(); }

std::vector<panel_remote::Rect> ServedRun::draw() {
    const std::vector<panel_view::PixelRect> changed = panel_.compositor().draw_changes(canvas_);
    served_->after_draw(canvas_, changed);
    std::vector<panel_remote::Rect> rects;
    for (const panel_view::PixelRect& rect : changed) rects.push_back({rect.x, rect.y, rect.width, rect.height});
    return rects;
}

bool ServedRun::wait_for_next_frame() {
    const auto now = std::chrono::steady_clock::now();
    // A late frame restarts the schedule from now instead of catching up, so one slow frame does
    // not make the next ones run back to back.
    if (next_ <= now) {
        next_ = now + kFramePeriod;
        return false;
    }
    std::this_thread::sleep_until(next_);
    next_ += kFramePeriod;
    return true;
}

std::vector<panel_remote::Rect> within(const std::vector<panel_remote::Rect>& rects, const panel_remote::Rect& view) {
    std::vector<panel_remote::Rect> inside;
    for (const panel_remote::Rect& rect : rects) {
        const panel_remote::Rect part = panel_remote::intersection(rect, view);
        // Rectangles wholly outside the view are dropped, so the result can be shorter than
        // `rects`.
        if (!part.empty()) inside.push_back(part);
    }
    return inside;
}

}  // namespace panel_bench
