/*
 * Serves a running panel to browsers. The constructor derives the served views and the server
 * settings from the panel's layout and compositor, and routes gauge notices to the views that show
 * them. Each frame, before_frame() hands queued browser input to apply(), which turns it into the
 * host's mouse calls. after_draw() then mirrors window visibility, sends cursor and help changes,
 * and publishes the redrawn rectangles. pressing_ and pressed_ hold the one browser, and the
 * gauge, with a button down, so presses from browsers never interleave. hovers_ keeps pointer
 * state per browser, and window_shown_ keeps the last visibility sent for each window.
 */
#include "served_panel.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <arpa/inet.h>

#include <nlohmann/json.hpp>

#include <thread>

#include "default_panel.h"
#include "panel_sim/simulated_aircraft.h"
#include "panel_remote/terminal_qr.h"
#include "tooltip.h"

namespace panel_apps {

using panel_remote::InputKind;

namespace {

// What a browser calls the cursor of the area under its pointer.
const char* cursor_name(int32_t cursor) {
    switch (cursor) {
    case panel_abi::kCursorPush: return "push";
    case panel_abi::kCursorIncrease: return "increase";
    case panel_abi::kCursorDecrease: return "decrease";
    // Any other value, kCursorNone included, reads as "none", which is what the leave case
    // compares a hover's last message against.
    default: return "none";
    }
}

// An address of this machine that other machines can reach, for a server listening on every
// address: the first IPv4 address of an interface that is up and no loopback.
std::string reachable_address() {
    ifaddrs* interfaces = nullptr;
    // On failure the result is empty, and addresses() then falls back to "localhost".
    if (getifaddrs(&interfaces) != 0) return {};
    std::string found;
    // The loop stops at the first address found, because of the found.empty() condition.
    for (ifaddrs* entry = interfaces; entry != nullptr && found.empty(); entry = entry->ifa_next) {
        // IPv6 entries are skipped, so even a server listening on "::" is shown at an IPv4
        // address.
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET) continue;
        if ((entry->ifa_flags & IFF_UP) == 0 || (entry->ifa_flags & IFF_LOOPBACK) != 0) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr) found = text;
    }
    freeifaddrs(interfaces);
    return found;
}

std::string url_host(const std::string& address) {
    // An IPv6 literal holds colons, so it is bracketed to keep it apart from the port: "::1"
    // becomes "[::1]".
    return address.find(':') != std::string::npos ? "[" + address + "]" : address;
}

}  // namespace

ServedPanel::ServedPanel(RunningPanel& panel, ServeOptions options)
    : panel_(panel), options_(std::move(options)), views_(served_views(panel)) {
    // Tokens given by the caller are kept. A loopback server given none keeps both empty, and
    // addresses() then prints the bare URL.
    if (!panel_remote::is_loopback_address(options_.listen.address)) {
        if (options_.tokens.press.empty()) options_.tokens.press = panel_remote::new_token();
        if (options_.tokens.watch.empty()) options_.tokens.watch = panel_remote::new_token();
    }
    panel_remote::ServerSettings settings;
    settings.listen = options_.listen;
    settings.tokens = options_.tokens;
    settings.page_folder = options_.page_folder.empty() ? project_file("web") : options_.page_folder;
    settings.views_json = views_.json;
    settings.views = views_.views;
    settings.canvas_width = panel.compositor().canvas_width();
    settings.canvas_height = panel.compositor().canvas_height();
    settings.format = options_.format;
    server_ = std::make_unique<panel_remote::RemoteServer>(std::move(settings));
    // Every window starts marked shown, so the follow_windows() in start() sends set_view_hidden
    // only for windows that the layout reports hidden.
    window_shown_.assign(panel.layout().config().windows.size(), true);
    // The callback captures this, and the destructor passes nullptr so that the panel stops
    // calling into a destroyed object.
    panel_.on_notice([this](const panel_host::HostMessage& notice) { tell_notice(notice); });
}

ServedPanel::~ServedPanel() { panel_.on_notice(nullptr); }

bool ServedPanel::start(std::string* why) {
    // Window visibility is first sent only once the server listens.
    if (!server_->start(why)) return false;
    follow_windows();
    return true;
}

std::string ServedPanel::addresses() const {
    std::string host = options_.listen.address;
    if (host == "0.0.0.0" || host == "::") {
        const std::string reachable = reachable_address();
        host = reachable.empty() ? "localhost" : reachable;
    }
    const std::string base = "http://" + url_host(host) + ":" + std::to_string(server_->port()) + "/";
    std::string text;
    // Without a press token, nothing but the bare URL is printed, and no QR code: a watch token
    // alone is not shown.
    if (options_.tokens.press.empty()) return "serving the panel at " + base + "\n";
    const std::string press = base + "?token=" + options_.tokens.press;
    text += "serving the panel at " + press + "\n";
    if (!options_.tokens.watch.empty()) text += "to watch only: " + base + "?token=" + options_.tokens.watch + "\n";
    // The QR code carries the press URL, not the watch one.
    text += panel_remote::terminal_qr(press);
    return text;
}

bool ServedPanel::wait_for_frame(std::chrono::steady_clock::time_point until) {
    // An early frame sets hurried_, and the wait after it sleeps the full time whatever browsers
    // do; that is what limits early frames to every other one.
    if (hurried_) {
        hurried_ = false;
        std::this_thread::sleep_until(until);
        return false;
    }
    hurried_ = server_->wait_for_press(until);
    return hurried_;
}

void ServedPanel::before_frame() {
    // The queue is drained in arrival order, so releases and disconnects are applied after the
    // presses before them.
    const std::vector<panel_remote::BrowserInput> inputs = server_->take_input();
    for (size_t i = 0; i < inputs.size(); ++i) {
        // Of the moves a browser made since the last frame, a drag needs only the newest
        // before its next press or release: the gauge sees where the pointer is now, as it
        // would at the window, and is not flooded when a slow frame finds many waiting.
        const bool moved_again = i + 1 < inputs.size() && inputs[i].message && inputs[i + 1].message &&
                                 inputs[i].browser == inputs[i + 1].browser &&
                                 inputs[i].message->kind == panel_remote::InputKind::move &&
                                 inputs[i + 1].message->kind == panel_remote::InputKind::move;
        // A browser's move, move, move, up runs as the last move and the up. A move followed by
        // another browser's input, or by a disconnect (no message), is still applied.
        if (!moved_again) apply(inputs[i]);
    }
}

void ServedPanel::apply(const panel_remote::BrowserInput& input) {
    panel_host::PanelHost& host = panel_.host();
    if (!input.message) {  // the browser went away: a button it held is let go
        hovers_.erase(input.browser);
        // Only a disconnecting browser that held the button releases it; another browser's hold
        // stays.
        if (pressing_ == input.browser) {
            host.mouse_release();
            pressing_ = 0;
        }
        return;
    }
    const panel_remote::InputMessage& message = *input.message;
    // input.view indexes the parallel vectors of views_. The point is turned from view pixels into
    // canvas pixels, held at most to the view's last column and row: x 500 in a view 400 wide at x
    // 100 gives 100 + 399 = 499.
    const panel_remote::Rect& view = views_.views[input.view].rect;
    const int x = view.x + std::min(message.x, view.width - 1);
    const int y = view.y + std::min(message.y, view.height - 1);
    switch (message.kind) {
    case InputKind::down: {
        // Watch-only browsers cannot press. While one browser holds a button, any other browser's
        // down is dropped.
        if (input.access != panel_remote::Access::press || pressing_ != 0) return;
        // Views of a hidden window take no presses.
        if (!window_shown_[views_.window[input.view]]) return;
        const auto point = panel_.compositor().gauge_at(x, y);
        // A down that lands off every gauge does nothing.
        if (!point) return;
        // A gauge view presses only its own gauge.
        if (views_.gauge[input.view] != panel_host::kNoInstance && point->instance != views_.gauge[input.view]) return;
        host.mouse_press(point->instance, point->x, point->y,
                         message.right ? panel_host::MouseButton::right : panel_host::MouseButton::left);
        pressing_ = input.browser;
        // The gauge is remembered so that a drag keeps going to it even when the pointer leaves
        // its area.
        pressed_ = point->instance;
        return;
    }
    case InputKind::move:
        if (pressing_ != input.browser) return;
        {
            // The point is mapped into the pressed gauge, not into whatever gauge now lies under
            // it.
            const panel_view::GaugePoint point = panel_.compositor().to_gauge(pressed_, x, y);
            host.mouse_move(point.instance, point.x, point.y);
        }
        return;
    case InputKind::up:
        if (pressing_ != input.browser) return;
        host.mouse_release();
        pressing_ = 0;
        return;
    // Hover works for any access. Zeroing the counter makes the next tell_hovers() look the help
    // up at once.
    case InputKind::hover: {
        Hover& hover = hovers_[input.browser];
        hover.view = input.view;
        hover.x = x;
        hover.y = y;
        hover.frames_since_looked = 0;
        return;
    }
    case InputKind::leave: {
        const auto found = hovers_.find(input.browser);
        if (found == hovers_.end()) return;
        // told holds the cursor name, a newline, then the help, so "none\n" means the browser
        // shows nothing and needs no clearing message.
        if (found->second.told != "none\n") server_->send_to_browser(input.browser, R"({"t":"pointer","cursor":"none","help":""})");
        hovers_.erase(found);
        return;
    }
    }
}

// The help and cursor under each browser's mouse, told when they change: looked up when the
// pointer moved, and once a second under a resting one (a control's help may change with
// what it shows).
void ServedPanel::tell_hovers() {
    for (auto& [browser, hover] : hovers_) {
        // The counter is incremented after the test: a count of 0 looks up and becomes 1, and a
        // resting pointer is looked up again at counts kFramesPerSecond, 2 × kFramesPerSecond, and
        // so on.
        if (hover.frames_since_looked++ % panel_sim::kFramesPerSecond != 0) continue;
        int32_t cursor = panel_abi::kCursorNone;
        const Tooltip tooltip = tooltip_at(panel_, hover.x, hover.y, &cursor);
        // Joining the cursor and the text makes a change in either one resend both.
        std::string told = std::string(cursor_name(cursor)) + "\n" + tooltip.text;
        if (told == hover.told) continue;
        hover.told = told;
        server_->send_to_browser(
            browser, nlohmann::json{{"t", "pointer"}, {"cursor", cursor_name(cursor)}, {"help", tooltip.text}}.dump());
    }
}

void ServedPanel::follow_windows() {
    for (size_t window = 0; window < window_shown_.size(); ++window) {
        // Only changes are sent, so a window whose visibility stays the same costs nothing.
        const bool shown = panel_.layout().window_visible(window);
        if (shown == window_shown_[window]) continue;
        window_shown_[window] = shown;
        for (size_t view = 0; view < views_.views.size(); ++view)
            if (views_.window[view] == window) server_->set_view_hidden(view, !shown);
    }
}

void ServedPanel::tell_notice(const panel_host::HostMessage& notice) {
    // One past the last index stands for "no window". If several views show the gauge, the last
    // one found wins. A gauge with no view of its own keeps the sentinel, which no view's window
    // equals.
    size_t window = views_.window.size();
    for (size_t view = 0; view < views_.views.size(); ++view)
        if (views_.gauge[view] == notice.instance) window = views_.window[view];
    const std::string text = nlohmann::json{{"t", "notice"}, {"gauge", notice.gauge}, {"text", notice.text}}.dump();
    for (size_t view = 0; view < views_.views.size(); ++view) {
        // The notice reaches the whole-window views of the gauge's window and the gauge's own
        // view, not other gauge views in that window.
        const bool window_view = views_.gauge[view] == panel_host::kNoInstance && views_.window[view] == window;
        if (window_view || views_.gauge[view] == notice.instance) server_->send_to_view(view, text);
    }
}

void ServedPanel::after_draw(cairo_surface_t* canvas, const std::vector<panel_view::PixelRect>& changed) {
    // Visibility and hovers are refreshed every frame, even when nothing was redrawn.
    follow_windows();
    tell_hovers();
    if (changed.empty()) return;
    // Cairo requires a flush before the raw pixel data is read, so that pending drawing is in
    // memory.
    cairo_surface_flush(canvas);
    std::vector<panel_remote::Rect> rects;
    rects.reserve(changed.size());
    for (const panel_view::PixelRect& rect : changed) rects.push_back({rect.x, rect.y, rect.width, rect.height});
    // The block holds the surface's data pointer, stride and size, so the server reads the canvas
    // as it is after this frame.
    const panel_remote::PixelBlock block{cairo_image_surface_get_data(canvas), cairo_image_surface_get_stride(canvas),
                                         cairo_image_surface_get_width(canvas), cairo_image_surface_get_height(canvas)};
    server_->publish(block, rects);
}

}  // namespace panel_apps
