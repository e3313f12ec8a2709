// The default panel served to browsers as panel_server serves it, its frames run on a thread of
// their own at the panel's frame rate, for tests and the benchmark that drive real browsers.
// The test thread pauses the frames to look at the panel (its canvas is then exactly what
// browsers were sent) and reads the key events the gauges sent.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "running_panel.h"
#include "served_panel.h"

namespace browser_test {

class LivePanel {
public:
    LivePanel(const std::string& module_dir, const std::string& panel_file);
    ~LivePanel();

    // Serves the panel (port 0: one the system chooses) and starts its frames.
    bool serve(panel_apps::ServeOptions options, std::string* why = nullptr);
    // Stops serving (as a server that goes away); the frames stop too.
    void stop();
    uint16_t port() const { return port_; }
    std::string address(const std::string& path, const std::string& token = {}) const;

    // Runs `work` between two frames, with the panel to itself.
    void between_frames(const std::function<void(panel_apps::RunningPanel&)>& work);
    // Stops the frames after the one running now, or lets them go on.
    void pause();
    void resume();

    // The canvas as the last frame left it, in cairo's ARGB32 layout (stride width × 4); only
    // while paused.
    std::vector<uint32_t> canvas_pixels() const;
    int width() const;
    int height() const;

    // Key events the gauges sent since the panel came up (or since the last call).
    std::vector<panel_abi::KeyEvent> take_key_events();

    panel_apps::RunningPanel& panel() { return panel_; }
    panel_apps::ServedPanel* served() { return served_.get(); }

private:
    void run();

    panel_apps::RunningPanel panel_;
    std::unique_ptr<panel_apps::ServedPanel> served_;
    cairo_surface_t* canvas_ = nullptr;
    std::thread frames_thread_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool running_ = false;
    bool paused_ = false;
    uint16_t port_ = 0;
    std::mutex events_mutex_;
    std::vector<panel_abi::KeyEvent> events_;
};

}  // namespace browser_test
