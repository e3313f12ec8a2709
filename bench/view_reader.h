// A browser as the server sees it: a WebSocket on one view of the served panel that takes
// every message as soon as it arrives, as a page does, and counts the pictures and their
// bytes. It reads on a thread of its own until it goes away.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace panel_bench {

class ViewReader {
public:
    // Connects to the panel served on this machine's loopback at `port`, view `view_path`
    // ("window/0"), as a page of that server does.
    ViewReader(uint16_t port, const std::string& view_path);
    ~ViewReader();
    ViewReader(const ViewReader&) = delete;
    ViewReader& operator=(const ViewReader&) = delete;

    bool connected() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }

    // Picture messages and their bytes taken so far.
    uint64_t pictures() const { return pictures_; }
    uint64_t bytes() const { return bytes_; }
    // Waits until `count` pictures have come; false when they do not within `limit`.
    bool wait_for_pictures(uint64_t count, std::chrono::milliseconds limit) const;

private:
    void read_next();

    boost::asio::io_context io_;
    boost::beast::websocket::stream<boost::beast::tcp_stream> socket_;
    boost::beast::flat_buffer incoming_;
    std::atomic<uint64_t> pictures_{0};
    std::atomic<uint64_t> bytes_{0};
    std::string problem_;
    std::thread thread_;
};

}  // namespace panel_bench
