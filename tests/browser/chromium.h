// A headless Chromium driven through its DevTools protocol: the browser the page tests and the
// benchmark use. Each page is a tab with a viewport of a given size, in which the tests load
// a page, run JavaScript, give real mouse and touch input and take screenshots.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <string>
#include <sys/types.h>

namespace browser_test {

using Json = nlohmann::json;

class Chromium {
public:
    // Starts chromium (CHROMIUM in the environment, else /usr/bin/chromium) with a profile of
    // its own; ready() says whether it came up.
    Chromium();
    ~Chromium();
    Chromium(const Chromium&) = delete;
    Chromium& operator=(const Chromium&) = delete;

    bool ready() const { return ready_; }
    const std::string& problem() const { return problem_; }

    // A DevTools command (to the browser, or to a tab's session); its result, or a
    // {"error": ...} object.
    Json command(const std::string& method, Json params = Json::object(), const std::string& session = {});

private:
    boost::asio::io_context io_;
    std::unique_ptr<boost::beast::websocket::stream<boost::beast::tcp_stream>> socket_;
    pid_t process_ = -1;
    std::string profile_;
    bool ready_ = false;
    std::string problem_;
    int next_id_ = 1;
};

class Tab {
public:
    // A new tab with a viewport of width × height CSS pixels, one device pixel each.
    Tab(Chromium& browser, int width, int height);
    ~Tab();

    void go(const std::string& url);
    // A JavaScript expression's value (promises awaited).
    Json eval(const std::string& expression);
    // Waits until the expression is true; false when it stays false for `limit`.
    bool wait_for(const std::string& expression, std::chrono::milliseconds limit = std::chrono::seconds(10));

    // Real input, in CSS pixels of the viewport.
    void mouse_press(int x, int y, const std::string& button = "left");
    void mouse_release(int x, int y, const std::string& button = "left");
    void mouse_move(int x, int y, const std::string& button = "none");
    void click(int x, int y, const std::string& button = "left");
    void touch_start(int x, int y);
    void touch_end();

    // The viewport as a PNG.
    std::string screenshot();

private:
    Json send(const std::string& method, Json params = Json::object());

    Chromium& browser_;
    std::string target_;
    std::string session_;
};

// The PNG's pixels (cairo's ARGB32 layout, stride width × 4), empty when it cannot be read.
struct Pixels {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;
};
Pixels decode_png(const std::string& png);

}  // namespace browser_test
