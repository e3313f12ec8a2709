// The panel served to browsers over HTTP and WebSocket: the page's own files, and for each view
// (a panel window, or one placed gauge: a rectangle of the compositor's canvas) a stream of
// pictures, whole on connecting and then only the rectangles that changed, lossless. What
// browsers do with their pointer comes back as input messages for the panel's frame loop.
//
// The network runs on a thread of its own. The frame loop only hands over the canvas's changed
// rectangles (a copy of those pixels) and takes the input waiting: it never waits for a
// browser. Each view's changes are encoded once and shared by every browser keeping up with
// it; a browser still busy with earlier pictures is owed the places that changed since (a
// bounded list) and gets them, newest, when it is ready again.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "panel_remote/access.h"
#include "panel_remote/input_message.h"
#include "panel_remote/picture_encoding.h"
#include "panel_remote/rect_list.h"

namespace panel_remote {

struct ServerCore;

struct ServedView {
    std::string path;   // "window/0", "gauge/navcom1": the page is /<path>
    std::string title;  // what the page calls it
    Rect rect;          // where it stands on the canvas
};

struct ServerSettings {
    ListenAddress listen;
    AccessTokens tokens;
    std::string page_folder;   // where the page's files are
    std::string views_json;    // what /views.json answers: the views, for the index page
    std::vector<ServedView> views;
    int canvas_width = 0;
    int canvas_height = 0;
    PictureFormat format = PictureFormat::webp;
    std::chrono::milliseconds request_timeout{15000};  // an HTTP request must arrive within
    std::chrono::milliseconds idle_timeout{30000};     // a browser that answers nothing for this long is let go
    std::chrono::milliseconds stalled_write{10000};    // a picture not taken within this long lets the browser go
    size_t most_connections = 64;
};

// One thing a browser did, in its view's pixels; no message when the browser went away.
struct BrowserInput {
    uint64_t browser = 0;
    size_t view = 0;
    Access access = Access::none;
    std::optional<InputMessage> message;
};

struct ServerCounts {
    uint64_t browsers_now = 0;
    uint64_t browsers_ever = 0;
    uint64_t refused_requests = 0;   // malformed, oversized, unknown, or without the token
    uint64_t refused_messages = 0;   // malformed or oversized messages: each closed its browser
    uint64_t stalled_browsers = 0;   // let go for not taking their pictures
    uint64_t pictures_sent = 0;      // picture messages
    uint64_t bytes_sent = 0;         // of picture messages
};

class RemoteServer {
public:
    explicit RemoteServer(ServerSettings settings);
    ~RemoteServer();
    RemoteServer(const RemoteServer&) = delete;
    RemoteServer& operator=(const RemoteServer&) = delete;

    // Reads the page files, listens, and starts the network thread; false with the reason.
    bool start(std::string* why);
    // The port listened on (the one chosen when 0 was asked).
    uint16_t port() const;

    // The frame loop, after drawing: the canvas and the rectangles of it drawn this frame.
    void publish(const PixelBlock& canvas, const std::vector<Rect>& changed);
    // The frame loop, before a frame: what browsers did since the last call, in order.
    std::vector<BrowserInput> take_input();
    // The frame loop, waiting for its next frame: returns at `until`, or as soon as a browser
    // that may press presses or lets go a button (true), so that the press is answered at once
    // rather than at the next frame's time.
    bool wait_for_press(std::chrono::steady_clock::time_point until);
    // Whether the view's panel window is hidden (its browsers say so).
    void set_view_hidden(size_t view, bool hidden);
    // A text message (JSON) to every browser of a view, or to one browser.
    void send_to_view(size_t view, std::string text);
    void send_to_browser(uint64_t browser, std::string text);

    ServerCounts counts() const;

private:
    std::unique_ptr<ServerCore> core_;
};

}  // namespace panel_remote
