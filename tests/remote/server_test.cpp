// The panel's server on loopback, fed a small canvas of its own: pictures whole and then only
// what changed, nothing for a frame without change, and every door that must stay shut: the
// page files only, the token, the Origin, the loopback names, size limits, malformed messages
// and a browser that stops reading, none of which disturbs the other browsers.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <random>
#include <thread>

#include "panel_remote/picture_update.h"
#include "panel_remote/remote_server.h"
#include "remote_client.h"

namespace remote_test {
namespace {

using namespace std::chrono_literals;
using panel_remote::Rect;

constexpr int kWidth = 160;
constexpr int kHeight = 120;

class ServedCanvas : public ::testing::Test {
protected:
    void start(panel_remote::AccessTokens tokens = {}, std::chrono::milliseconds stalled = 10s) {
        panel_remote::ServerSettings settings;
        settings.listen = {"127.0.0.1", 0};
        settings.tokens = tokens;
        settings.page_folder = PANEL_PAGE_FOLDER;
        settings.views_json = R"({"windows":[]})";
        settings.views = {{"window/0", "Main", {0, 0, kWidth, kHeight}}, {"gauge/box", "Box", {40, 30, 40, 30}}};
        settings.canvas_width = kWidth;
        settings.canvas_height = kHeight;
        settings.stalled_write = stalled;
        server_ = std::make_unique<panel_remote::RemoteServer>(settings);
        std::string why;
        ASSERT_TRUE(server_->start(&why)) << why;
        port_ = server_->port();
        paint({0, 0, kWidth, kHeight}, 0xff203040);
    }

    // Paints a rectangle of the canvas and hands it to the server as a frame's change.
    void paint(Rect rect, uint32_t colour) {
        for (int y = rect.y; y < rect.y + rect.height; ++y)
            for (int x = rect.x; x < rect.x + rect.width; ++x) canvas_[y * kWidth + x] = colour;
        publish({rect});
    }
    // Fills a rectangle with noise that no encoder can pack.
    void scramble(Rect rect) {
        for (int y = rect.y; y < rect.y + rect.height; ++y)
            for (int x = rect.x; x < rect.x + rect.width; ++x) canvas_[y * kWidth + x] = random_() | 0xff000000u;
        publish({rect});
    }
    void publish(const std::vector<Rect>& rects) {
        server_->publish({reinterpret_cast<const uint8_t*>(canvas_.data()), kWidth * 4, kWidth, kHeight}, rects);
    }

    std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::unique_ptr<Browser> browser(const std::string& target = "/ws/window/0") {
        return std::make_unique<Browser>(port_, target, origin());
    }

    std::unique_ptr<panel_remote::RemoteServer> server_;
    uint16_t port_ = 0;
    std::vector<uint32_t> canvas_ = std::vector<uint32_t>(kWidth * kHeight);
    std::mt19937 random_{7};
};

std::vector<Rect> places(const std::string& message) {
    std::vector<Rect> found;
    const auto update = panel_remote::read_picture_update(message);
    if (update)
        for (const auto& picture : update->pictures) found.push_back(picture.place);
    return found;
}

TEST_F(ServedCanvas, SendsTheWholeViewThenOnlyWhatChangedAndNothingForAFrameWithoutChange) {
    start();
    auto main = browser();
    auto box = browser("/ws/gauge/box");
    ASSERT_TRUE(main->open() && box->open());
    std::optional<Browser::Message> hello = main->read();
    ASSERT_TRUE(hello && hello->text);
    EXPECT_NE(hello->data.find(R"("press":true)"), std::string::npos) << hello->data;
    // The whole view goes as PNG (quick to encode whole), a frame's changes as WebP.
    const std::string whole = *main->read_picture();
    EXPECT_EQ(places(whole), (std::vector<Rect>{{0, 0, kWidth, kHeight}}));
    EXPECT_EQ(panel_remote::read_picture_update(whole)->format, panel_remote::PictureFormat::png);
    EXPECT_EQ(places(*box->read_picture()), (std::vector<Rect>{{0, 0, 40, 30}}));

    // A change in the gauge's corner: the window's browser gets it in its own pixels, the
    // gauge's browser the part inside the gauge, in the gauge's pixels.
    paint({70, 50, 20, 20}, 0xffff0000);
    const std::string change = *main->read_picture();
    EXPECT_EQ(places(change), (std::vector<Rect>{{70, 50, 20, 20}}));
    EXPECT_EQ(panel_remote::read_picture_update(change)->format, panel_remote::PictureFormat::webp);
    EXPECT_EQ(places(*box->read_picture()), (std::vector<Rect>{{30, 20, 10, 10}}));
    // Outside the gauge: nothing for its browser; and a frame without change sends nothing.
    paint({0, 0, 10, 10}, 0xff00ff00);
    EXPECT_EQ(places(*main->read_picture()), (std::vector<Rect>{{0, 0, 10, 10}}));
    publish({});
    EXPECT_FALSE(main->read_picture(300ms));
    EXPECT_FALSE(box->read_picture(300ms));
}

TEST_F(ServedCanvas, ServesOnlyThePagesOwnFilesAndItsViews) {
    start();
    struct Case {
        std::string target;
        int status;
    };
    const Case cases[] = {
        {"/", 200},
        {"/views.json", 200},
        {"/window/0", 200},
        {"/gauge/box", 200},
        {"/page/view.js", 200},
        {"/window/7", 404},
        {"/page/../CMakeLists.txt", 404},
        {"/page/%2e%2e/%2e%2e/CMakeLists.txt", 404},
        {"/page//etc/passwd", 404},
        {"/../../etc/passwd", 404},
        {"/page/", 404},
    };
    for (const Case& c : cases) EXPECT_EQ(get(port_, c.target), c.status) << c.target;
    EXPECT_EQ(raw_request(port_, "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n"), 405);
    EXPECT_EQ(raw_request(port_, "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Long: " + std::string(9000, 'a') + "\r\n\r\n"),
              431);
    EXPECT_EQ(raw_request(port_, "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 10\r\n\r\n0123456789"), 413);
    EXPECT_EQ(raw_request(port_, "NONSENSE\r\n\r\n"), 400);
    // Without a token the server answers to this machine's own names only.
    EXPECT_EQ(get(port_, "/", "localhost:" + std::to_string(port_)), 200);
    EXPECT_EQ(get(port_, "/", "attacker.example:" + std::to_string(port_)), 421);
    EXPECT_GE(server_->counts().refused_requests, 9u);
}

TEST_F(ServedCanvas, AsksForTheTokenAndTheViewTokenOnlyWatches) {
    start({"press-token-0123456789", "watch-token-0123456789"});
    EXPECT_EQ(get(port_, "/"), 403);
    EXPECT_EQ(get(port_, "/window/0?token=wrong-token-0123456789"), 403);
    EXPECT_EQ(get(port_, "/window/0?token=press-token-0123456789"), 200);
    EXPECT_EQ(get(port_, "/page/view.js"), 200);  // the page's own files are the same for every panel
    // With a token, any name the browser used for the machine is fine.
    EXPECT_EQ(get(port_, "/?token=watch-token-0123456789", "panel.local:8470"), 200);

    EXPECT_EQ(upgrade_status(port_, "/ws/window/0", origin()), 403);
    auto watching = browser("/ws/window/0?token=watch-token-0123456789");
    ASSERT_TRUE(watching->open());
    EXPECT_NE(watching->read()->data.find(R"("press":false)"), std::string::npos);
    watching->send("down 5 5 left");
    auto pressing = browser("/ws/window/0?token=press-token-0123456789");
    ASSERT_TRUE(pressing->open());
    EXPECT_NE(pressing->read()->data.find(R"("press":true)"), std::string::npos);
    pressing->send("down 5 5 left");
    std::this_thread::sleep_for(200ms);
    // Both arrive, marked with what each browser may do: the panel presses only for the second.
    const std::vector<panel_remote::BrowserInput> input = server_->take_input();
    ASSERT_EQ(input.size(), 2u);
    EXPECT_EQ(input[0].access, panel_remote::Access::watch);
    EXPECT_EQ(input[1].access, panel_remote::Access::press);
}

TEST_F(ServedCanvas, TakesAWebSocketOnlyFromItsOwnPages) {
    start();
    EXPECT_EQ(upgrade_status(port_, "/ws/window/0", "http://attacker.example"), 403);
    EXPECT_EQ(upgrade_status(port_, "/ws/window/0", ""), 403);
    EXPECT_EQ(upgrade_status(port_, "/ws/window/0", origin() + ".attacker.example"), 403);
    EXPECT_EQ(upgrade_status(port_, "/ws/window/9", origin()), 404);
    EXPECT_EQ(upgrade_status(port_, "/ws/window/0", origin()), 101);
}

TEST_F(ServedCanvas, ClosesABrowserThatSendsWhatItMustNotAndTheOthersGoOn) {
    start();
    auto steady = browser();
    ASSERT_TRUE(steady->read_picture());
    struct Case {
        std::string message;
        bool binary;
        std::string reason;
    };
    const Case cases[] = {
        {"down 1 2 middle", false, "malformed message"},
        {"fly away", false, "malformed message"},
        {"down 1 2 left", true, "binary messages are not taken"},
        {std::string(300, 'x'), false, ""},  // too big: closed by the WebSocket's own limit
    };
    uint64_t refused = 0;
    for (const Case& c : cases) {
        auto rogue = browser();
        ASSERT_TRUE(rogue->open());
        rogue->send(c.message, c.binary);
        while (rogue->read(2s)) {
        }
        EXPECT_FALSE(rogue->open()) << c.message;
        const auto& said = rogue->close_reason().reason;
        EXPECT_NE(std::string(said.data(), said.size()).find(c.reason), std::string::npos)
            << c.message << ": " << std::string(said.data(), said.size());
        // The server counts a message too big once the closing handshake is over.
        ++refused;
        for (int wait = 0; wait < 100 && server_->counts().refused_messages < refused; ++wait)
            std::this_thread::sleep_for(10ms);
        EXPECT_EQ(server_->counts().refused_messages, refused) << c.message;
    }
    paint({1, 1, 5, 5}, 0xffffffff);
    EXPECT_EQ(places(*steady->read_picture()), (std::vector<Rect>{{1, 1, 5, 5}}));
}

TEST_F(ServedCanvas, LetsGoOfABrowserThatStopsReadingAndTheOthersGoOn) {
    start({}, 800ms);
    auto stuck = browser();  // never reads again
    auto reading = browser();
    ASSERT_TRUE(stuck->open() && reading->open());
    ASSERT_TRUE(reading->read_picture());
    // Frames of noise fill the stuck browser's socket; the reading one keeps up with each.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (server_->counts().stalled_browsers == 0 && std::chrono::steady_clock::now() < deadline) {
        scramble({0, 0, kWidth, kHeight});
        ASSERT_TRUE(reading->read_picture(2s));
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(server_->counts().stalled_browsers, 1u);
    EXPECT_EQ(server_->counts().browsers_now, 1u);
    paint({2, 2, 3, 3}, 0xff000000);
    // The reading browser may have a noise frame on its way still; the last picture is the paint.
    std::vector<Rect> last;
    while (auto picture = reading->read_picture(500ms)) last = places(*picture);
    EXPECT_EQ(last, (std::vector<Rect>{{2, 2, 3, 3}}));
}

TEST(RemoteServer, RefusesToServeBeyondThisMachineWithoutAToken) {
    panel_remote::ServerSettings settings;
    settings.listen = {"0.0.0.0", 0};
    settings.page_folder = PANEL_PAGE_FOLDER;
    settings.canvas_width = 10;
    settings.canvas_height = 10;
    panel_remote::RemoteServer server(settings);
    std::string why;
    EXPECT_FALSE(server.start(&why));
    EXPECT_NE(why.find("token"), std::string::npos) << why;
}

}  // namespace
}  // namespace remote_test
