// One browser's WebSocket: the pictures of its view going out (shared ones while it keeps up,
// what it is owed once it falls behind), its text messages, and its input coming in.
#pragma once

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <memory>
#include <string>

#include "server_core.h"

namespace panel_remote {

class BrowserConnection : public std::enable_shared_from_this<BrowserConnection> {
public:
    using Request = boost::beast::http::request<boost::beast::http::empty_body>;

    BrowserConnection(ServerCore& core, boost::beast::tcp_stream stream, size_t view, Access access);
    void start(Request request);

    uint64_t id() const { return id_; }
    size_t view() const { return view_; }
    // A message all browsers of the view share, with the rectangles it carries.
    void deliver(const std::shared_ptr<const std::string>& message, const std::vector<Rect>& rects);
    void send_text(std::string text);

private:
    void on_accept(boost::beast::error_code error);
    void read_next();
    void on_read(boost::beast::error_code error);
    void pump();
    void write(std::shared_ptr<const std::string> message, bool binary);
    void refuse(const std::string& reason);
    void finish();

    ServerCore& core_;
    boost::beast::websocket::stream<boost::beast::tcp_stream> socket_;
    boost::beast::flat_buffer incoming_;
    boost::asio::steady_timer stall_;
    uint64_t id_ = 0;
    size_t view_ = 0;
    Access access_ = Access::none;
    bool writing_ = false;
    bool closing_ = false;
    bool finished_ = false;
    bool registered_ = false;
    std::deque<std::shared_ptr<const std::string>> texts_;
    RectList owed_;
};

}  // namespace panel_remote
