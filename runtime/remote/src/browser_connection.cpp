#include "browser_connection.h"

#include <nlohmann/json.hpp>

namespace panel_remote {

namespace beast = boost::beast;
namespace websocket = beast::websocket;

namespace {

// A browser keeps at most this many text messages waiting (help, notices); past that the
// newest are dropped, as a browser that far behind is about to be let go anyway.
constexpr size_t kMostTexts = 32;
// The longest message a browser may send.
constexpr size_t kLongestMessage = 256;

}  // namespace

BrowserConnection::BrowserConnection(ServerCore& core, beast::tcp_stream stream, size_t view, Access access)
    : core_(core), socket_(std::move(stream)), stall_(socket_.get_executor()), view_(view), access_(access) {}

void BrowserConnection::start(Request request) {
    id_ = core_.next_browser++;
    beast::get_lowest_layer(socket_).expires_never();
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = core_.settings.request_timeout;
    timeouts.idle_timeout = core_.settings.idle_timeout;
    timeouts.keep_alive_pings = true;
    socket_.set_option(timeouts);
    socket_.read_message_max(kLongestMessage);
    socket_.set_option(websocket::stream_base::decorator(
        [](websocket::response_type& response) { response.set(beast::http::field::server, "panel"); }));
    socket_.async_accept(request, [self = shared_from_this()](beast::error_code error) { self->on_accept(error); });
}

void BrowserConnection::on_accept(beast::error_code error) {
    if (error) return finish();
    core_.browsers[id_] = weak_from_this();
    registered_ = true;
    ++core_.browsers_now;
    ++core_.browsers_ever;
    const ServedView& view = core_.settings.views[view_];
    nlohmann::json hello = {{"t", "view"},
                            {"title", view.title},
                            {"width", view.rect.width},
                            {"height", view.rect.height},
                            {"format", format_name(core_.settings.format)},
                            {"press", access_ == Access::press},
                            {"hidden", static_cast<bool>(core_.view_hidden[view_])}};
    texts_.push_back(std::make_shared<const std::string>(hello.dump()));
    owed_.add(view.rect);
    pump();
    read_next();
}

void BrowserConnection::read_next() {
    socket_.async_read(incoming_, [self = shared_from_this()](beast::error_code error, size_t) { self->on_read(error); });
}

void BrowserConnection::on_read(beast::error_code error) {
    if (error == websocket::error::message_too_big) {
        ++core_.refused_messages;
        return finish();  // the stream has already closed with "message too big"
    }
    if (error) return finish();
    if (!socket_.got_text()) return refuse("binary messages are not taken");
    const std::string text = beast::buffers_to_string(incoming_.data());
    incoming_.consume(incoming_.size());
    std::string why;
    const std::optional<InputMessage> message = read_input_message(text, &why);
    if (!message) return refuse("malformed message: " + why);
    if (!core_.push_input(id_, view_, access_, *message)) return refuse("too many messages");
    read_next();
}

void BrowserConnection::deliver(const std::shared_ptr<const std::string>& message, const std::vector<Rect>& rects) {
    if (finished_ || closing_) return;
    if (!writing_ && owed_.empty() && texts_.empty()) return write(message, true);
    owed_.add(rects);
    pump();
}

void BrowserConnection::send_text(std::string text) {
    if (finished_ || closing_ || texts_.size() >= kMostTexts) return;
    texts_.push_back(std::make_shared<const std::string>(std::move(text)));
    pump();
}

// Sends the next thing waiting: texts first (they are small), then the places owed, encoded
// from the picture as it is now.
void BrowserConnection::pump() {
    if (writing_ || closing_ || finished_) return;
    if (!texts_.empty()) {
        std::shared_ptr<const std::string> text = std::move(texts_.front());
        texts_.pop_front();
        return write(std::move(text), false);
    }
    if (owed_.empty()) return;
    {
        std::lock_guard lock(core_.picture_mutex);
        if (!core_.picture_ready) return;  // the first frame's flush brings it
    }
    // Most of the view at once (on connecting, or a browser far behind) goes as PNG, which
    // encodes a whole panel several times faster than WebP for a quarter more bytes, so that
    // the network thread is not held up a frame's time; the changes of a frame go in the
    // server's own format.
    const std::vector<Rect> owed = owed_.take();
    long long area = 0;
    for (const Rect& rect : owed) area += static_cast<long long>(rect.width) * rect.height;
    const Rect& whole = core_.settings.views[view_].rect;
    const PictureFormat format =
        area * 2 > static_cast<long long>(whole.width) * whole.height ? PictureFormat::png : core_.settings.format;
    std::string message = core_.encode(view_, owed, format);
    if (!message.empty()) write(std::make_shared<const std::string>(std::move(message)), true);
}

void BrowserConnection::write(std::shared_ptr<const std::string> message, bool binary) {
    writing_ = true;
    if (binary) {
        ++core_.pictures_sent;
        core_.bytes_sent += message->size();
    }
    socket_.binary(binary);
    // A browser that stops taking its pictures is let go rather than kept waiting on.
    stall_.expires_after(core_.settings.stalled_write);
    stall_.async_wait([self = shared_from_this()](beast::error_code error) {
        if (error || self->finished_) return;
        ++self->core_.stalled_browsers;
        beast::get_lowest_layer(self->socket_).close();
    });
    socket_.async_write(boost::asio::buffer(*message),
                        [self = shared_from_this(), message](beast::error_code error, size_t) {
                            self->writing_ = false;
                            self->stall_.cancel();
                            if (error) return self->finish();
                            self->pump();
                        });
}

void BrowserConnection::refuse(const std::string& reason) {
    ++core_.refused_messages;
    closing_ = true;
    texts_.clear();
    owed_.clear();
    // A close reason is at most 123 bytes.
    websocket::close_reason close(websocket::close_code::policy_error, reason.substr(0, 120));
    socket_.async_close(close, [self = shared_from_this()](beast::error_code) { self->finish(); });
}

void BrowserConnection::finish() {
    if (finished_) return;
    finished_ = true;
    stall_.cancel();
    if (registered_) {
        core_.browsers.erase(id_);
        --core_.browsers_now;
    }
    core_.browser_gone(id_, view_);
    --core_.connections;
    beast::error_code ignored;
    beast::get_lowest_layer(socket_).socket().close(ignored);
}

}  // namespace panel_remote
