/*
 * A client of the panel's server over loopback, for tests. The free functions each open their own
 * connection, send one HTTP request and give back the status, with 0 for any failure. A Browser
 * connects and makes the WebSocket handshake in its constructor, and `open_` records whether that
 * worked. Reads run the Browser's own io_context for a limited time. After a read times out or
 * fails, `open_` stays false and every later read returns nothing.
 */
#include "remote_client.h"

namespace remote_test {

namespace {

boost::asio::ip::tcp::endpoint loopback(uint16_t port) {
    return {boost::asio::ip::make_address("127.0.0.1"), port};
}

}  // namespace

// The 5-second limit covers the connect, the write and the read together. A refused connection and
// a server that closes without answering both return 0.
int raw_request(uint16_t port, const std::string& request, std::string* body) {
    boost::asio::io_context io;
    beast::tcp_stream stream(io);
    beast::error_code error;
    stream.expires_after(std::chrono::seconds(5));
    stream.connect(loopback(port), error);
    if (error) return 0;
    boost::asio::write(stream, boost::asio::buffer(request), error);
    if (error) return 0;
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(stream, buffer, response, error);
    if (error) return 0;
    // The body is copied only when the caller asks for it.
    if (body) *body = response.body();
    return static_cast<int>(response.result_int());
}

// The answer is read as an ordinary HTTP response, so a 101 comes back as its status.
int upgrade_status(uint16_t port, const std::string& target, const std::string& origin) {
    return raw_request(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                                 "\r\nConnection: Upgrade\r\nUpgrade: websocket\r\nSec-WebSocket-Version: 13\r\n"
                                 "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n" +
                                 (origin.empty() ? "" : "Origin: " + origin + "\r\n") + "\r\n");
}

int get(uint16_t port, const std::string& target, const std::string& host, std::string* body) {
    // Connection: close lets the server end the exchange after one response.
    return raw_request(port, "GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\nConnection: close\r\n\r\n", body);
}

Browser::Browser(uint16_t port, const std::string& target, const std::string& origin) {
    beast::error_code error;
    beast::get_lowest_layer(socket_).expires_after(std::chrono::seconds(5));
    beast::get_lowest_layer(socket_).connect(loopback(port), error);
    // Any failure returns here with `open_` still false.
    if (error) return;
    const std::string host = "127.0.0.1:" + std::to_string(port);
    // The decorator adds the Origin header to the handshake request.
    socket_.set_option(websocket::stream_base::decorator([origin](websocket::request_type& request) {
        if (!origin.empty()) request.set(http::field::origin, origin);
    }));
    socket_.handshake(host, target, error);
    if (error) return;
    beast::get_lowest_layer(socket_).expires_never();  // reads set their own limits
    open_ = true;
}

std::optional<Browser::Message> Browser::read(std::chrono::milliseconds limit) {
    if (!open_) return std::nullopt;
    // A read with a time limit: the stream's own limits apply to asynchronous reads only.
    beast::error_code error;
    bool done = false;
    buffer_.clear();
    // The handler writes these locals by reference. Both paths below run `io_` until the handler
    // has run, or been cancelled, before returning.
    socket_.async_read(buffer_, [&](beast::error_code result, size_t) {
        error = result;
        done = true;
    });
    // `run_for` leaves the context stopped, so it must be restarted before each run.
    io_.restart();
    io_.run_for(limit);
    if (!done) {  // nothing came: the stream is given up, as a read cut short leaves it unusable
        beast::get_lowest_layer(socket_).cancel();
        io_.restart();
        io_.run();
        open_ = false;
        return std::nullopt;
    }
    if (error) {
        open_ = false;
        return std::nullopt;
    }
    // `got_text` tells whether the message just read came as text.
    return Message{socket_.got_text(), beast::buffers_to_string(buffer_.data())};
}

// Reads until a binary message comes, handing each read only the time that is left so the whole
// wait stays within `limit`. A read that runs out of time gives up the stream, so a later call
// returns nothing.
std::optional<std::string> Browser::read_picture(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        std::optional<Message> message = read(left);
        if (!message) return std::nullopt;
        if (!message->text) return std::move(message->data);
    }
    return std::nullopt;
}

void Browser::send(const std::string& text, bool binary) {
    beast::error_code error;
    // The type is set for each message, so a test can send text as a binary frame.
    socket_.binary(binary);
    beast::get_lowest_layer(socket_).expires_after(std::chrono::seconds(5));
    // The result of the write is not returned to the caller.
    socket_.write(boost::asio::buffer(text), error);
}

}  // namespace remote_test
