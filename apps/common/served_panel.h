// A running panel served to browsers: the window's (panel_window --serve) and the headless
// server's (panel_server). Around each frame of the program's own loop it takes what browsers
// did to the gauges, as the window's mouse would, and hands the compositor's changes to the
// server; it tells browsers when their window is hidden or shown, the help and cursor under
// their pointer, and the notices gauges give.
#pragma once

#include <cairo.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "panel_remote/remote_server.h"
#include "running_panel.h"
#include "served_views.h"

namespace panel_apps {

struct ServeOptions {
    panel_remote::ListenAddress listen;
    panel_remote::AccessTokens tokens;  // made up here when the address is not loopback
    std::string page_folder;            // empty: the page files installed with the programs
    panel_remote::PictureFormat format = panel_remote::PictureFormat::webp;
};

// The port a panel is served on when none is given.
constexpr uint16_t kDefaultServePort = 8470;

class ServedPanel {
public:
    ServedPanel(RunningPanel& panel, ServeOptions options);
    ~ServedPanel();

    // Listens; false with the reason.
    bool start(std::string* why);
    // Where browsers find the panel, with the tokens and a QR code of the address, to print.
    std::string addresses() const;

    // Before a frame: what browsers did.
    void before_frame();
    // Between frames: waits until `until`, or less when a browser presses or lets go a
    // button (true): the next frame then runs at once, so that a tap is answered within a
    // frame's work rather than a whole frame's time. Only every other frame may come early,
    // so that a browser pressing without pause cannot run the panel at more than twice its rate.
    bool wait_for_frame(std::chrono::steady_clock::time_point until);
    // After the compositor brought `canvas` up to date, drawing `changed`.
    void after_draw(cairo_surface_t* canvas, const std::vector<panel_view::PixelRect>& changed);

    panel_remote::RemoteServer& server() { return *server_; }
    const ServedViews& views() const { return views_; }

private:
    struct Hover {
        size_t view = 0;
        int x = 0, y = 0;  // canvas pixels
        std::string told;  // what was last sent to the browser
        int frames_since_looked = 0;  // 0: the pointer moved since the help was last looked up
    };

    void apply(const panel_remote::BrowserInput& input);
    void tell_hovers();
    void follow_windows();
    void tell_notice(const panel_host::HostMessage& notice);

    RunningPanel& panel_;
    ServeOptions options_;
    ServedViews views_;
    std::unique_ptr<panel_remote::RemoteServer> server_;
    std::vector<bool> window_shown_;
    std::map<uint64_t, Hover> hovers_;
    bool hurried_ = false;   // the last frame came early
    uint64_t pressing_ = 0;  // the browser holding a gauge's button down; 0 when none
    panel_host::InstanceId pressed_ = panel_host::kNoInstance;
};

}  // namespace panel_apps
