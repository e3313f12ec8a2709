// What the server's connections share: the network's io_context and thread, the picture the
// frame loop hands over, the browsers by view, the input waiting for the frame loop, and the
// counts. Everything but the picture and the input lives on the network thread.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "panel_remote/page_files.h"
#include "panel_remote/remote_server.h"

namespace panel_remote {

class BrowserConnection;

struct ServerCore {
    explicit ServerCore(ServerSettings settings);
    // Stops and joins the network thread; the connections still open go with the io_context,
    // which is destroyed first of all the members.
    ~ServerCore();

    ServerSettings settings;
    PageFiles pages;
    std::unique_ptr<boost::asio::ip::tcp::acceptor> acceptor;
    std::thread network;
    uint16_t port = 0;

    // The frame loop's picture of the whole canvas, what changed in it since the last flush,
    // and whether a flush is on its way to the network thread.
    std::mutex picture_mutex;
    std::vector<uint8_t> picture;
    RectList pending;
    bool flush_posted = false;
    bool picture_ready = false;

    // Input for the frame loop, and how much of it each browser has waiting.
    std::mutex input_mutex;
    std::vector<BrowserInput> input;
    std::map<uint64_t, size_t> input_waiting;
    std::condition_variable pressed;
    bool press_waiting = false;

    // Network thread only.
    std::map<uint64_t, std::weak_ptr<BrowserConnection>> browsers;
    std::vector<bool> view_hidden;
    uint64_t next_browser = 1;
    std::atomic<size_t> connections{0};

    std::atomic<uint64_t> browsers_now{0}, browsers_ever{0}, refused_requests{0}, refused_messages{0}, stalled_browsers{0},
        pictures_sent{0}, bytes_sent{0};

    // The picture's rectangles of a view, encoded as one message (empty when none could be).
    std::string encode(size_t view, const std::vector<Rect>& rects, PictureFormat format);
    // Network thread: hands what changed to every browser of every view.
    void flush();
    void accept_next();
    // Input from a browser; false when it has too much waiting already.
    bool push_input(uint64_t browser, size_t view, Access access, const InputMessage& message);
    void browser_gone(uint64_t browser, size_t view);
    std::vector<std::shared_ptr<BrowserConnection>> browsers_of(size_t view);

    boost::asio::io_context io;
    boost::asio::steady_timer accept_pause{io};
};

// Serves one TCP connection's HTTP requests until it becomes a browser's WebSocket or closes.
void serve_http(ServerCore& core, boost::asio::ip::tcp::socket socket);

}  // namespace panel_remote
