/*
 * The public face of the remote panel server. start checks the settings, loads the page files,
 * binds the listener and runs the Boost.Asio loop on its own thread. The program calls publish to
 * copy changed areas of its canvas into the shared picture under picture_mutex and to post a flush
 * to that loop. It collects browser input with take_input and wait_for_press under input_mutex.
 * Methods that reach browsers post their work onto the io loop, so connections are touched from
 * the network thread.
 */
#include "panel_remote/remote_server.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>

#include <cstring>

#include "browser_connection.h"
#include "server_core.h"

namespace panel_remote {

namespace net = boost::asio;

RemoteServer::RemoteServer(ServerSettings settings) : core_(std::make_unique<ServerCore>(std::move(settings))) {}

RemoteServer::~RemoteServer() = default;

bool RemoteServer::start(std::string* why) {
    ServerCore& core = *core_;
    auto fail = [&](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    if (core.settings.canvas_width <= 0 || core.settings.canvas_height <= 0) return fail("the panel has no picture");
    // Serving beyond loopback needs a press token. Without one, the HTTP side also answers only
    // loopback Host names.
    if (!is_loopback_address(core.settings.listen.address) && core.settings.tokens.press.empty())
        return fail("a panel served beyond this machine needs an access token");
    for (const ServedView& view : core.settings.views) {
        const Rect canvas{0, 0, core.settings.canvas_width, core.settings.canvas_height};
        // A view must be a non-empty part of the canvas, for example {0,0,200,100} on a 640 by 480
        // panel.
        if (view.rect.empty() || !canvas.contains(view.rect)) return fail("the view " + view.path + " lies off the panel");
    }
    std::string problem;
    if (!core.pages.load(core.settings.page_folder, &problem)) return fail(problem);

    boost::system::error_code error;
    const net::ip::tcp::endpoint endpoint(net::ip::make_address(core.settings.listen.address, error),
                                          core.settings.listen.port);
    if (error) return fail("not an address to listen on: " + core.settings.listen.address);
    core.acceptor = std::make_unique<net::ip::tcp::acceptor>(core.io);
    core.acceptor->open(endpoint.protocol(), error);
    if (!error) core.acceptor->set_option(net::socket_base::reuse_address(true), error);
    if (!error) core.acceptor->bind(endpoint, error);
    // Each step runs only if the ones before it succeeded, so the single error reported is the
    // first one.
    if (!error) core.acceptor->listen(net::socket_base::max_listen_connections, error);
    if (error)
        return fail("cannot listen on " + core.settings.listen.address + ":" +
                    std::to_string(core.settings.listen.port) + ": " + error.message());
    // Reading the port back means a configured port of 0 reports the port the system chose.
    core.port = core.acceptor->local_endpoint().port();
    core.accept_next();
    core.network = std::thread([core = core_.get()] {
        // The work guard keeps io.run from returning while nothing is pending, such as before the
        // first browser connects.
        auto work = net::make_work_guard(core->io);
        core->io.run();
    });
    return true;
}

uint16_t RemoteServer::port() const { return core_->port; }

void RemoteServer::publish(const PixelBlock& canvas, const std::vector<Rect>& changed) {
    ServerCore& core = *core_;
    if (changed.empty() || canvas.width != core.settings.canvas_width || canvas.height != core.settings.canvas_height)
        return;
    const Rect whole{0, 0, canvas.width, canvas.height};
    // The shared picture is packed at width*4 bytes per row, while canvas.stride may be larger.
    const size_t stride = static_cast<size_t>(canvas.width) * 4;
    std::lock_guard lock(core.picture_mutex);
    for (const Rect& rect : changed) {
        // Clipping keeps copies in bounds: {90,0,20,10} on a 100-wide canvas copies {90,0,10,10}.
        const Rect inside = intersection(rect, whole);
        if (inside.empty()) continue;
        for (int row = 0; row < inside.height; ++row)
            std::memcpy(core.picture.data() + static_cast<size_t>(inside.y + row) * stride + inside.x * 4,
                        canvas.pixels + static_cast<size_t>(inside.y + row) * canvas.stride + inside.x * 4,
                        static_cast<size_t>(inside.width) * 4);
        core.pending.add(inside);
    }
    core.picture_ready = true;
    // While a flush is already posted, new changes only add to pending and go out with that flush.
    if (core.flush_posted || core.pending.empty()) return;
    core.flush_posted = true;
    net::post(core.io, [core = core_.get()] { core->flush(); });
}

std::vector<BrowserInput> RemoteServer::take_input() {
    std::lock_guard lock(core_->input_mutex);
    // Clearing press_waiting resets the flag that wait_for_press waits on, so the next press wakes
    // it again.
    core_->input_waiting.clear();
    core_->press_waiting = false;
    return std::exchange(core_->input, {});
}

bool RemoteServer::wait_for_press(std::chrono::steady_clock::time_point until) {
    std::unique_lock lock(core_->input_mutex);
    // Returns true once press_waiting is set and false when the deadline passes; the predicate
    // also absorbs spurious wakeups.
    return core_->pressed.wait_until(lock, until, [this] { return core_->press_waiting; });
}

void RemoteServer::set_view_hidden(size_t view, bool hidden) {
    net::post(core_->io, [core = core_.get(), view, hidden] {
        // A view out of range, or a state that does not change, sends nothing, so browsers hear
        // only of real changes.
        if (view >= core->view_hidden.size() || core->view_hidden[view] == hidden) return;
        core->view_hidden[view] = hidden;
        for (const auto& browser : core->browsers_of(view))
            browser->send_text(hidden ? R"({"t":"hidden","hidden":true})" : R"({"t":"hidden","hidden":false})");
    });
}

void RemoteServer::send_to_view(size_t view, std::string text) {
    net::post(core_->io, [core = core_.get(), view, text = std::move(text)] {
        for (const auto& browser : core->browsers_of(view)) browser->send_text(text);
    });
}

void RemoteServer::send_to_browser(uint64_t browser, std::string text) {
    net::post(core_->io, [core = core_.get(), browser, text = std::move(text)] {
        const auto found = core->browsers.find(browser);
        if (found == core->browsers.end()) return;
        // Browsers are held weakly, so a connection that is already gone is skipped without error.
        if (auto connection = found->second.lock()) connection->send_text(text);
    });
}

ServerCounts RemoteServer::counts() const {
    const ServerCore& core = *core_;
    ServerCounts counts;
    counts.browsers_ever = core.browsers_ever;
    counts.browsers_now = core.browsers_now;
    counts.refused_requests = core.refused_requests;
    counts.refused_messages = core.refused_messages;
    counts.stalled_browsers = core.stalled_browsers;
    counts.pictures_sent = core.pictures_sent;
    counts.bytes_sent = core.bytes_sent;
    return counts;
}

}  // namespace panel_remote
