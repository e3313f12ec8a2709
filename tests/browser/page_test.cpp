// The panel in a real browser (headless Chromium): the page shows exactly what the host drew,
// a tap presses the autopilot's VS button, a drag moves the power lever, a gauge's page shows
// its gauge alone, a view-only browser presses nothing, and a page lives through its server
// going away and coming back.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "chromium.h"
#include "live_panel.h"
#include "tooltip.h"
#include "panel_abi/vocabulary.h"

namespace browser_test {
namespace {

using namespace std::chrono_literals;
namespace event = panel_abi::event;

// The page shows the panel: its first picture is drawn.
constexpr const char* kShowing = "window.panelPage.pictures > 0";

class PanelPage : public ::testing::Test {
protected:
    static void SetUpTestSuite() { browser_ = new Chromium(); }
    static void TearDownTestSuite() {
        delete browser_;
        browser_ = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(browser_->ready()) << browser_->problem();
        panel_ = std::make_unique<LivePanel>(PANEL_MODULE_DIR, PANEL_DEFAULT_CONFIG);
        ASSERT_TRUE(panel_->panel().has_panel());
    }

    void serve(panel_apps::ServeOptions options = {}) {
        std::string why;
        ASSERT_TRUE(panel_->serve(std::move(options), &why)) << why;
    }

    // Where a gauge's design point stands on the canvas (the page of window 0 shows the canvas
    // one to one).
    std::pair<int, int> on_canvas(const char* gauge_path, int x, int y) {
        std::pair<int, int> point;
        panel_->between_frames([&](panel_apps::RunningPanel& panel) {
            for (size_t view = 0; view < panel_->served()->views().views.size(); ++view) {
                if (panel_->served()->views().views[view].path != gauge_path) continue;
                const auto box = panel.compositor().to_canvas(panel_->served()->views().gauge[view], {x, y, 1, 1});
                point = {box.x, box.y};
            }
        });
        return point;
    }

    // Frames pause; once the page has drawn all it was sent, its screenshot and the canvas
    // (from `left`, `top`, the screenshot's size) must agree in every pixel.
    void expect_page_shows_canvas(Tab& tab, int left, int top) {
        panel_->pause();
        ASSERT_TRUE(page_has_drawn_all_it_was_sent(tab));
        const Pixels shot = decode_png(tab.screenshot());
        const std::vector<uint32_t> canvas = panel_->canvas_pixels();
        ASSERT_GT(shot.width, 0);
        size_t differing = 0;
        std::string first;
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x) {
                const uint32_t host = canvas[static_cast<size_t>(top + y) * panel_->width() + left + x] | 0xff000000u;
                const uint32_t page = shot.argb[static_cast<size_t>(y) * shot.width + x];
                if (host == page) continue;
                if (differing++ == 0)
                    first = "(" + std::to_string(x) + ", " + std::to_string(y) + "): host " + std::to_string(host) +
                            ", page " + std::to_string(page);
            }
        EXPECT_EQ(differing, 0u) << "first at " << first;
        panel_->resume();
    }

    // The page (the server's only browser) has drawn as many pictures as the server sent it on
    // this connection, and neither count has moved for half a second, so that a picture still
    // being encoded when the frames paused has arrived too.
    bool page_has_drawn_all_it_was_sent(Tab& tab) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        uint64_t last_sent = ~0ull;
        Json last_drawn;
        auto steady_since = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() < deadline) {
            const uint64_t sent = panel_->served()->server().counts().pictures_sent;
            const Json drawn = tab.eval("window.panelPage.picturesThisConnection");
            if (sent != last_sent || drawn != last_drawn) {
                last_sent = sent;
                last_drawn = drawn;
                steady_since = std::chrono::steady_clock::now();
            } else if (drawn == Json(sent) && std::chrono::steady_clock::now() - steady_since > 500ms) {
                return true;
            }
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    // Whether the gauges sent a key event with that id within `limit`. A machine running the
    // sanitizers' build and other tests beside may take a second for a frame: a press must
    // show within 15 seconds, and one that must not is watched for 3.
    bool key_event_sent(uint32_t id, std::chrono::milliseconds limit = 15s) {
        for (auto waited = 0ms; waited < limit; waited += 20ms) {
            for (const panel_abi::KeyEvent& sent : panel_->take_key_events())
                if (sent.id == id) return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

    static Chromium* browser_;
    std::unique_ptr<LivePanel> panel_;
};

Chromium* PanelPage::browser_ = nullptr;

TEST_F(PanelPage, ShowsPixelForPixelWhatTheHostDrew) {
    serve();
    Tab tab(*browser_, panel_->width(), panel_->height());
    tab.go(panel_->address("window/0"));
    ASSERT_TRUE(tab.wait_for("window.panelPage.connected"));
    // Long enough for the page's tools to fade from over the picture.
    std::this_thread::sleep_for(3500ms);
    expect_page_shows_canvas(tab, 0, 0);
    // At a viewport of its own size the view stands at 1:1 with no margin.
    EXPECT_EQ(tab.eval("JSON.stringify(document.getElementById('panel').getBoundingClientRect())"),
              "{\"x\":0,\"y\":0,\"width\":" + std::to_string(panel_->width()) +
                  ",\"height\":" + std::to_string(panel_->height()) + ",\"top\":0,\"right\":" +
                  std::to_string(panel_->width()) + ",\"bottom\":" + std::to_string(panel_->height()) + ",\"left\":0}");
}

TEST_F(PanelPage, FitsTheViewToTheScreenKeepingItsProportions) {
    serve();
    Tab tab(*browser_, 1024, 768);  // a tablet held sideways
    tab.go(panel_->address("window/0"));
    ASSERT_TRUE(tab.wait_for(kShowing));
    const double height = 1024.0 * panel_->height() / panel_->width();
    const Json box = tab.eval("(() => { const r = document.getElementById('panel').getBoundingClientRect();"
                              " return [r.x, r.y, r.width, r.height]; })()");
    ASSERT_TRUE(box.is_array());
    EXPECT_NEAR(box[0].get<double>(), 0, 0.5);
    EXPECT_NEAR(box[1].get<double>(), (768 - height) / 2, 0.5);  // centred
    EXPECT_NEAR(box[2].get<double>(), 1024, 0.5);
    EXPECT_NEAR(box[3].get<double>(), height, 0.5);
    // The picture is drawn, not a black canvas.
    EXPECT_EQ(tab.eval("(() => { const d = document.getElementById('panel').getContext('2d')"
                       ".getImageData(0, 0, 600, 300).data; for (let i = 0; i < d.length; i += 4)"
                       " if (d[i] || d[i + 1] || d[i + 2]) return true; return false; })()"),
              true);
}

TEST_F(PanelPage, AGaugePageShowsOnlyItsGauge) {
    serve();
    panel_apps::ServedViews views = panel_->served()->views();
    const panel_remote::ServedView* radio = nullptr;
    for (const auto& view : views.views)
        if (view.path == "gauge/navcom1") radio = &view;
    ASSERT_NE(radio, nullptr);
    Tab tab(*browser_, radio->rect.width, radio->rect.height);
    tab.go(panel_->address("gauge/navcom1"));
    ASSERT_TRUE(tab.wait_for("window.panelPage.connected"));
    EXPECT_EQ(tab.eval("window.panelPage.width"), radio->rect.width);
    EXPECT_EQ(tab.eval("window.panelPage.height"), radio->rect.height);
    std::this_thread::sleep_for(3500ms);
    expect_page_shows_canvas(tab, radio->rect.x, radio->rect.y);
}

TEST_F(PanelPage, ATapOnTheAutopilotsVsButtonSendsItsKeyEvent) {
    serve();
    Tab tab(*browser_, panel_->width(), panel_->height());
    tab.go(panel_->address("window/0"));
    ASSERT_TRUE(tab.wait_for(kShowing));
    panel_->take_key_events();
    const auto [x, y] = on_canvas("gauge/autopilot", 377, 86);  // the middle of the VS button
    tab.touch_start(x, y);
    tab.touch_end();
    EXPECT_TRUE(key_event_sent(event::kVerticalAutopilotFirstOn));
}

TEST_F(PanelPage, ADragMovesThePowerLever) {
    serve();
    Tab tab(*browser_, panel_->width(), panel_->height());
    tab.go(panel_->address("window/0"));
    ASSERT_TRUE(tab.wait_for(kShowing));
    // The power lever's strip, from its middle to its top edge: full power.
    const auto [x, middle] = on_canvas("gauge/ORIN_520_Quadrant", 20, 34);
    const auto [ignored, top] = on_canvas("gauge/ORIN_520_Quadrant", 20, 0);
    panel_->take_key_events();
    tab.mouse_move(x, middle);
    tab.mouse_press(x, middle);
    for (int y = middle; y >= top - 10; y -= 4) {
        tab.mouse_move(x, y, "left");
        std::this_thread::sleep_for(15ms);
    }
    tab.mouse_release(x, top - 10);
    bool full = false;
    std::string levers;
    for (auto waited = 0ms; waited < 15s && !full; waited += 20ms) {
        for (const panel_abi::KeyEvent& sent : panel_->take_key_events()) {
            if (sent.id != event::kSetPowerLever) continue;
            levers += " " + std::to_string(sent.value);
            full = full || sent.value == 16383;
        }
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_TRUE(full) << "the power lever was set to" << levers << "; messages refused: "
                      << panel_->served()->server().counts().refused_messages;
}

TEST_F(PanelPage, AViewOnlyBrowserPressesNothing) {
    panel_apps::ServeOptions options;
    options.tokens = {"press-token-0123456789", "watch-token-0123456789"};
    serve(options);
    const auto [x, y] = on_canvas("gauge/autopilot", 377, 86);
    Tab watching(*browser_, panel_->width(), panel_->height());
    watching.go(panel_->address("window/0", "watch-token-0123456789"));
    ASSERT_TRUE(watching.wait_for(kShowing));
    EXPECT_EQ(watching.eval("window.panelPage.press"), false);
    panel_->take_key_events();
    watching.click(x, y);
    EXPECT_FALSE(key_event_sent(event::kVerticalAutopilotFirstOn, 3s));

    // The same tap from a browser with the access token presses the button.
    Tab pressing(*browser_, panel_->width(), panel_->height());
    pressing.go(panel_->address("window/0", "press-token-0123456789"));
    ASSERT_TRUE(pressing.wait_for(kShowing));
    pressing.click(x, y);
    EXPECT_TRUE(key_event_sent(event::kVerticalAutopilotFirstOn));
}

TEST_F(PanelPage, AHiddenWindowsViewSaysSoAndComesBackWhenItIsShown) {
    serve();
    Tab tab(*browser_, 820, 354);
    tab.go(panel_->address("window/225"));  // the enlarged GPS, hidden as the panel comes up
    ASSERT_TRUE(tab.wait_for("window.panelPage.connected"));
    EXPECT_TRUE(tab.wait_for("window.panelPage.hidden && document.getElementById('state').textContent"
                             ".includes('This window is hidden')"));
    panel_->between_frames([](panel_apps::RunningPanel& panel) { panel.toggle_window_at(1); });
    EXPECT_TRUE(tab.wait_for("!window.panelPage.hidden && document.getElementById('state').hidden"));
}

TEST_F(PanelPage, TellsAMousesCursorAndShowsTheHelpWhereItRests) {
    serve();
    // A point of the transponder whose help is its code's, found as the window finds it.
    std::pair<int, int> code{-1, -1};
    panel_->between_frames([&](panel_apps::RunningPanel& panel) {
        for (int y = 0; y < panel_->height() && code.first < 0; y += 2)
            for (int x = 0; x < panel_->width() && code.first < 0; x += 2)
                if (panel_apps::tooltip_at(panel, x, y).text == "Transponder code") code = {x, y};
    });
    ASSERT_GE(code.first, 0);
    Tab tab(*browser_, panel_->width(), panel_->height());
    tab.go(panel_->address("window/0"));
    ASSERT_TRUE(tab.wait_for(kShowing));
    const auto [vs_x, vs_y] = on_canvas("gauge/autopilot", 377, 86);
    tab.mouse_move(vs_x, vs_y);
    EXPECT_TRUE(tab.wait_for("window.panelPage.cursor === 'push' && "
                             "document.getElementById('panel').style.cursor === 'pointer'"));
    tab.mouse_move(code.first, code.second);
    EXPECT_TRUE(tab.wait_for("!document.getElementById('help').hidden && "
                             "document.getElementById('help').textContent === 'Transponder code'"));
    tab.mouse_move(5, panel_->height() - 5);  // the panel's bare edge: no help
    EXPECT_TRUE(tab.wait_for("document.getElementById('help').hidden && window.panelPage.cursor === 'none'"));
}

TEST_F(PanelPage, SurvivesItsServerGoingAwayAndComingBack) {
    serve();
    Tab tab(*browser_, panel_->width(), panel_->height());
    tab.go(panel_->address("window/0"));
    ASSERT_TRUE(tab.wait_for(kShowing));
    const uint16_t port = panel_->port();
    panel_->stop();
    // The page keeps its last picture, marked as reconnecting: never black.
    ASSERT_TRUE(tab.wait_for("!window.panelPage.connected && document.body.classList.contains('reconnecting')"));
    EXPECT_EQ(tab.eval("(() => { const d = document.getElementById('panel').getContext('2d')"
                       ".getImageData(0, 0, 400, 400).data; for (let i = 0; i < d.length; i += 4)"
                       " if (d[i] || d[i + 1] || d[i + 2]) return true; return false; })()"),
              true);
    std::this_thread::sleep_for(1s);
    panel_apps::ServeOptions again;
    again.listen.port = port;
    serve(again);
    ASSERT_TRUE(tab.wait_for("window.panelPage.connected && !document.body.classList.contains('reconnecting')"));
    std::this_thread::sleep_for(3500ms);
    expect_page_shows_canvas(tab, 0, 0);
}

}  // namespace
}  // namespace browser_test
