// A plain client of the panel's server for its tests: raw HTTP requests, and a WebSocket
// that reads pictures and texts as a browser would (or stops reading, as a stuck one does).
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <optional>
#include <string>

namespace remote_test {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;

// Sends `request` as it is (bytes) and returns the response's status, 0 when none came.
int raw_request(uint16_t port, const std::string& request, std::string* body = nullptr);
// A WebSocket's opening request for `target` (with an Origin header unless `origin` is empty);
// the status of the answer: 101 when the server takes it.
int upgrade_status(uint16_t port, const std::string& target, const std::string& origin);
// A GET of `target` with the given Host header; the status.
int get(uint16_t port, const std::string& target, const std::string& host = "127.0.0.1", std::string* body = nullptr);

class Browser {
public:
    // Connects to /ws/<view>, with an Origin header unless `origin` is empty.
    Browser(uint16_t port, const std::string& target, const std::string& origin);
    bool open() const { return open_; }

    // The next message, text or binary; nothing when the connection closed or none came in time.
    struct Message {
        bool text = false;
        std::string data;
    };
    std::optional<Message> read(std::chrono::milliseconds limit = std::chrono::seconds(5));
    // The next picture message, skipping texts.
    std::optional<std::string> read_picture(std::chrono::milliseconds limit = std::chrono::seconds(5));
    void send(const std::string& text, bool binary = false);
    // Why the server closed the connection (after a read came back empty).
    websocket::close_reason close_reason() const { return socket_.reason(); }

private:
    boost::asio::io_context io_;
    websocket::stream<beast::tcp_stream> socket_{io_};
    beast::flat_buffer buffer_;
    bool open_ = false;
};

}  // namespace remote_test
