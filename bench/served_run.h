// The default panel served to browsers on loopback with its frames run by the benchmark itself,
// one at a time and at the panel's frame rate, exactly as panel_server runs them: what browsers
// did, the aircraft and every gauge, the changes drawn into the server's canvas and handed to
// the server. Between two frames the benchmark looks at what its browsers received.
#pragma once

#include <cairo.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "panel_remote/picture_encoding.h"
#include "running_panel.h"
#include "served_panel.h"

namespace panel_bench {

class ServedRun {
public:
    ServedRun(const std::string& module_dir, const std::string& panel_file);
    ~ServedRun();
    ServedRun(const ServedRun&) = delete;
    ServedRun& operator=(const ServedRun&) = delete;

    // Serves the panel on a loopback port the system chooses and draws the first, whole frame.
    bool serve(std::string* why);
    uint16_t port() const;

    panel_apps::RunningPanel& panel() { return panel_; }
    panel_apps::ServedPanel& served() { return *served_; }
    // Where the view at `path` ("window/0") stands on the canvas; empty when it is not served.
    panel_remote::Rect view_rect(const std::string& path) const;
    // The canvas as the last frame left it.
    panel_remote::PixelBlock canvas() const;

    // One frame; `turning` keeps the climbing turn going. The canvas rectangles drawn.
    std::vector<panel_remote::Rect> frame(bool turning);
    // The panel drawn and handed over again with nothing run since the last frame.
    std::vector<panel_remote::Rect> draw_again();
    // Waits for the next frame's time; false when this frame ran past it (the next starts now).
    bool wait_for_next_frame();

private:
    std::vector<panel_remote::Rect> draw();

    panel_apps::RunningPanel panel_;
    std::unique_ptr<panel_apps::ServedPanel> served_;
    cairo_surface_t* canvas_ = nullptr;
    std::chrono::steady_clock::time_point next_;
};

// The rectangles' parts that lie in `view`.
std::vector<panel_remote::Rect> within(const std::vector<panel_remote::Rect>& rects, const panel_remote::Rect& view);

}  // namespace panel_bench
