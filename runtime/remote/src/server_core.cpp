/*
 * Shares the canvas picture, the browsers and the input queue between the frame loop and the
 * network thread. flush takes the changed rectangles under picture_mutex and clips them to each
 * view that has a browser. encode copies those pixels out under the same lock and encodes them
 * after it is released, and every watching browser gets one shared message. push_input and
 * browser_gone queue input for the frame loop under input_mutex, capping how much each browser has
 * waiting. accept_next keeps an accept pending on the io_context and refuses sockets past the
 * connection limit.
 */
#include "server_core.h"

#include <cstring>

#include "browser_connection.h"
#include "panel_remote/picture_update.h"

namespace panel_remote {

namespace {

// A browser may have this many messages waiting for the frame loop; a page sends a few per
// frame at most (pointer moves are sent once per screen refresh).
constexpr size_t kMostWaitingInput = 64;

}  // namespace

ServerCore::ServerCore(ServerSettings given) : settings(std::move(given)) {
    // Four bytes per pixel over the whole canvas, zeroed; an 800 by 480 canvas holds 1,536,000
    // bytes. The width is widened to size_t before multiplying, so the product is not computed in
    // int.
    picture.assign(static_cast<size_t>(settings.canvas_width) * settings.canvas_height * 4, 0);
    view_hidden.assign(settings.views.size(), false);
}

ServerCore::~ServerCore() {
    io.stop();
    if (network.joinable()) network.join();
    // The acceptor is reset only after the network thread is joined, since accept_next's handlers
    // use it there.
    acceptor.reset();
}

std::string ServerCore::encode(size_t view, const std::vector<Rect>& rects, PictureFormat format) {
    const ServedView& served = settings.views[view];
    // Each rectangle's pixels are copied out while the picture is held, and encoded after,
    // so that the frame loop never waits for an encoder.
    std::vector<std::pair<Rect, std::vector<uint8_t>>> blocks;
    {
        std::lock_guard lock(picture_mutex);
        const size_t stride = static_cast<size_t>(settings.canvas_width) * 4;
        for (const Rect& rect : rects) {
            // Clipped again to the view, so a view only ever sends its own pixels; a rectangle
            // wholly outside it is dropped.
            const Rect inside = intersection(rect, served.rect);
            if (inside.empty()) continue;
            std::vector<uint8_t> pixels(static_cast<size_t>(inside.width) * inside.height * 4);
            // Rows are copied one by one because the canvas stride is the full canvas width:
            // inside {x 10, y 5, w 3, h 2} on a 100-wide canvas copies 12 bytes from offset 2040
            // and 12 from 2440.
            for (int row = 0; row < inside.height; ++row)
                std::memcpy(pixels.data() + static_cast<size_t>(row) * inside.width * 4,
                            picture.data() + static_cast<size_t>(inside.y + row) * stride + inside.x * 4,
                            static_cast<size_t>(inside.width) * 4);
            blocks.emplace_back(inside, std::move(pixels));
        }
    }
    PictureUpdateWriter writer(format, served.rect.x, served.rect.y);
    for (const auto& [rect, pixels] : blocks)
        writer.add(PixelBlock{pixels.data(), rect.width * 4, rect.width, rect.height}, rect);
    return writer.finish();
}

std::vector<std::shared_ptr<BrowserConnection>> ServerCore::browsers_of(size_t view) {
    std::vector<std::shared_ptr<BrowserConnection>> found;
    // A weak entry whose browser is gone fails to lock and is skipped, but it stays in the map.
    for (const auto& [id, weak] : browsers)
        if (std::shared_ptr<BrowserConnection> browser = weak.lock(); browser && browser->view() == view)
            found.push_back(std::move(browser));
    return found;
}

void ServerCore::flush() {
    std::vector<Rect> changed;
    {
        std::lock_guard lock(picture_mutex);
        // pending is emptied and flush_posted cleared in one locked step, then the lock is dropped
        // so the frame loop can go on drawing while views are encoded.
        changed = pending.take();
        flush_posted = false;
    }
    for (size_t view = 0; view < settings.views.size(); ++view) {
        const std::vector<std::shared_ptr<BrowserConnection>> watching = browsers_of(view);
        // A view nobody watches is not encoded at all.
        if (watching.empty()) continue;
        std::vector<Rect> inside;
        for (const Rect& rect : changed)
            if (const Rect part = intersection(rect, settings.views[view].rect); !part.empty()) inside.push_back(part);
        if (inside.empty()) continue;
        std::string message = encode(view, inside, settings.format);
        // When encode produced nothing, this view's browsers get nothing for these rectangles.
        if (message.empty()) continue;
        // One immutable string is shared by every browser of the view, so each view is encoded
        // once, not once per browser.
        const auto shared = std::make_shared<const std::string>(std::move(message));
        for (const std::shared_ptr<BrowserConnection>& browser : watching) browser->deliver(shared, inside);
    }
}

bool ServerCore::push_input(uint64_t browser, size_t view, Access access, const InputMessage& message) {
    std::lock_guard lock(input_mutex);
    // operator[] gives a browser a zero count on its first input.
    size_t& waiting = input_waiting[browser];
    // At 64 waiting messages further input is refused, not queued, and the count is left
    // unchanged.
    if (waiting >= kMostWaitingInput) return false;
    ++waiting;
    input.push_back(BrowserInput{browser, view, access, message});
    // Only a button down or up under press access wakes a waiter on pressed; other input just
    // waits in the queue.
    if (access == Access::press && (message.kind == InputKind::down || message.kind == InputKind::up)) {
        press_waiting = true;
        pressed.notify_one();
    }
    return true;
}

void ServerCore::browser_gone(uint64_t browser, size_t view) {
    std::lock_guard lock(input_mutex);
    // A message without content under Access::none marks the browser as gone. It queues behind
    // that browser's input and is not counted against its limit.
    input.push_back(BrowserInput{browser, view, Access::none, std::nullopt});
}

void ServerCore::accept_next() {
    acceptor->async_accept([this](boost::system::error_code error, boost::asio::ip::tcp::socket socket) {
        // A cancelled accept ends the loop without re-arming.
        if (error == boost::asio::error::operation_aborted) return;
        if (error) {
            // Out of file descriptors, say: try again in a while rather than at once.
            accept_pause.expires_after(std::chrono::milliseconds(100));
            accept_pause.async_wait([this](boost::system::error_code waited) {
                // A cancelled wait does not re-arm accepting.
                if (!waited) accept_next();
            });
            return;
        }
        // At the limit the socket is closed at once and counted as refused; otherwise it is
        // counted before serve_http takes it.
        if (connections >= settings.most_connections) {
            ++refused_requests;
            boost::system::error_code ignored;
            socket.close(ignored);
        } else {
            ++connections;
            serve_http(*this, std::move(socket));
        }
        // Re-armed after every accepted or refused socket, so the next accept is pending while
        // this connection is served.
        accept_next();
    });
}

}  // namespace panel_remote
