/*
 * Opens a WebSocket on one view of the panel served on loopback, then counts the binary messages
 * that arrive, on a thread of its own that runs the io_context. The connect and the handshake both
 * happen inside the constructor. On failure `problem_` holds the reason and no read or thread is
 * started. The counters are atomics, so the caller's thread can poll them while the reader thread
 * adds to them.
 */
#include "view_reader.h"

#include <boost/asio/ip/tcp.hpp>

namespace panel_bench {

namespace beast = boost::beast;
namespace websocket = beast::websocket;

ViewReader::ViewReader(uint16_t port, const std::string& view_path) : socket_(io_) {
    const std::string host = "127.0.0.1:" + std::to_string(port);
    beast::error_code error;
    beast::get_lowest_layer(socket_).connect(
        boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), port), error);
    if (!error) {
        // The server takes a WebSocket only from its own pages.
        socket_.set_option(websocket::stream_base::decorator(
            [host](websocket::request_type& request) { request.set(beast::http::field::origin, "http://" + host); }));
        // Large pictures are expected, so the limit is raised to 256 MiB; a longer message would
        // end the read with an error.
        socket_.read_message_max(256 * 1024 * 1024);
        socket_.handshake(host, "/ws/" + view_path, error);
    }
    if (error) {
        problem_ = "cannot open the view " + view_path + ": " + error.message();
        // Returning here leaves `thread_` unstarted, so the destructor has nothing to join.
        return;
    }
    // The first read is queued before the thread starts: `io_.run()` returns at once when it has
    // no work.
    read_next();
    thread_ = std::thread([this] { io_.run(); });
}

ViewReader::~ViewReader() {
    // The read loop always queues another read, so `run()` never returns on its own; stopping is
    // what lets the join finish.
    io_.stop();
    if (thread_.joinable()) thread_.join();
}

void ViewReader::read_next() {
    socket_.async_read(incoming_, [this](beast::error_code error, size_t length) {
        // Any read error ends the loop, and the counts stay where they were.
        if (error) return;
        // Only binary messages count as pictures; text messages are read and dropped.
        if (socket_.got_binary()) {
            bytes_ += length;
            ++pictures_;
        }
        // The whole buffer is emptied so each message is read into an empty buffer.
        incoming_.consume(incoming_.size());
        read_next();
    });
}

bool ViewReader::wait_for_pictures(uint64_t count, std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Polls every half millisecond; `pictures_` is atomic, so it can be read while the reader
    // thread writes it.
    while (pictures_ < count) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

}  // namespace panel_bench
