/*
 * Wraps a RunningPanel with a canvas the size of the compositor's, serves it through a ServedPanel
 * and steps its frames on a thread of its own. mutex_ guards every frame step as well as
 * between_frames, pause and canvas_pixels, so none of them sees half a frame. Key events are
 * gathered under events_mutex_ instead, so they can be taken while a frame runs. serve may be
 * called again after stop.
 */
#include "live_panel.h"

#include <chrono>
#include <cstring>
#include <utility>

#include "panel_sim/simulated_aircraft.h"
#include "panel_view/pixel_memory.h"

namespace browser_test {

LivePanel::LivePanel(const std::string& module_dir, const std::string& panel_file) : panel_(module_dir, panel_file) {
    canvas_ = panel_view::new_image_surface(CAIRO_FORMAT_ARGB32, panel_.compositor().canvas_width(),
                                            panel_.compositor().canvas_height());
    // Uses its own mutex so take_key_events need not wait for a frame to finish.
    panel_.on_key_event([this](const panel_abi::KeyEvent& event) {
        std::lock_guard lock(events_mutex_);
        events_.push_back(event);
    });
}

LivePanel::~LivePanel() {
    // The thread draws into canvas_, so it is stopped before the surface is destroyed.
    stop();
    cairo_surface_destroy(canvas_);
}

bool LivePanel::serve(panel_apps::ServeOptions options, std::string* why) {
    // Stopping first means a second serve replaces the old server and thread.
    stop();
    served_ = std::make_unique<panel_apps::ServedPanel>(panel_, std::move(options));
    if (!served_->start(why)) {
        served_.reset();
        return false;
    }
    port_ = served_->server().port();
    // A new server starts from a whole picture, as a freshly started program does.
    served_->after_draw(canvas_, panel_.compositor().draw_changes(canvas_, {{0, 0, width(), height()}}));
    {
        std::lock_guard lock(mutex_);
        running_ = true;
        paused_ = false;
    }
    // Started after running_ is set under the lock, so run does not stop at once.
    frames_thread_ = std::thread([this] { run(); });
    return true;
}

void LivePanel::stop() {
    {
        std::lock_guard lock(mutex_);
        running_ = false;
    }
    // Wakes a paused run so it sees running_ false; the join comes before served_.reset because
    // run uses served_.
    changed_.notify_all();
    if (frames_thread_.joinable()) frames_thread_.join();
    served_.reset();
}

std::string LivePanel::address(const std::string& path, const std::string& token) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + path + (token.empty() ? "" : "?token=" + token);
}

void LivePanel::run() {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::microseconds(1000000 / panel_sim::kFramesPerSecond);
    auto next = Clock::now();
    while (true) {
        {
            std::unique_lock lock(mutex_);
            if (!running_) break;
            if (paused_) {
                // next restarts from now after a pause, so no burst of catch-up frames follows
                // resume.
                changed_.wait(lock, [this] { return !running_ || !paused_; });
                next = Clock::now();
                continue;
            }
            served_->before_frame();
            panel_.advance_frame();
            served_->after_draw(canvas_, panel_.compositor().draw_changes(canvas_));
            panel_.take_notices();
        }
        // As panel_server paces its frames: a browser's press brings the next one forward.
        next += period;
        // Waited on outside the lock so between_frames can run meanwhile. Falling behind or an
        // early wake resets the schedule to now; otherwise next keeps the fixed cadence.
        if (next <= Clock::now() || served_->wait_for_frame(next)) next = Clock::now();
    }
}

void LivePanel::between_frames(const std::function<void(panel_apps::RunningPanel&)>& work) {
    std::lock_guard lock(mutex_);
    work(panel_);
}

void LivePanel::pause() {
    std::lock_guard lock(mutex_);
    paused_ = true;
}

void LivePanel::resume() {
    {
        std::lock_guard lock(mutex_);
        paused_ = false;
    }
    changed_.notify_all();
}

std::vector<uint32_t> LivePanel::canvas_pixels() const {
    std::lock_guard lock(mutex_);
    cairo_surface_flush(canvas_);
    const int stride = cairo_image_surface_get_stride(canvas_);
    const unsigned char* data = cairo_image_surface_get_data(canvas_);
    // Rows are copied one by one to drop the stride's padding, while mutex_ keeps a frame from
    // drawing meanwhile.
    std::vector<uint32_t> pixels(static_cast<size_t>(width()) * height());
    for (int y = 0; y < height(); ++y)
        std::memcpy(pixels.data() + static_cast<size_t>(y) * width(), data + static_cast<size_t>(y) * stride,
                    static_cast<size_t>(width()) * 4);
    return pixels;
}

int LivePanel::width() const { return cairo_image_surface_get_width(canvas_); }
int LivePanel::height() const { return cairo_image_surface_get_height(canvas_); }

std::vector<panel_abi::KeyEvent> LivePanel::take_key_events() {
    std::lock_guard lock(events_mutex_);
    // Hands back the gathered events and leaves the list empty.
    return std::exchange(events_, {});
}

}  // namespace browser_test
