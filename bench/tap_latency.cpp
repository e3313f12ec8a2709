#include "tap_latency.h"

#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

#include "chromium.h"
#include "live_panel.h"
#include "panel_abi/vocabulary.h"

namespace panel_bench {

namespace {

using namespace std::chrono_literals;

// Installed in the page once: notes the page's time of each pointerdown on the panel, and
// watches one pixel of the panel's canvas at every screen refresh until it changes.
constexpr const char* kWatcher = R"((() => {
  const canvas = document.getElementById('panel');
  const context = canvas.getContext('2d');
  let downAt = null;
  canvas.addEventListener('pointerdown', (event) => { downAt = event.timeStamp; }, true);
  const read = (x, y) => Array.from(context.getImageData(x, y, 1, 1).data.slice(0, 3)).join(',');
  window.tapWatch = {
    arm(x, y) {
      downAt = null;
      const before = read(x, y);
      this.shown = new Promise((resolve) => {
        const started = performance.now();
        const look = (now) => {
          if (downAt !== null && read(x, y) !== before) return resolve(now - downAt);
          if (now - started > 3000) return resolve(-1);
          requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
      });
      return before;
    },
  };
  return true;
})())";

struct Point {
    int x = -1, y = -1;
};

// The pixel of the VS legend that changes when VS is switched, nearest the legend's middle: the
// canvas before and after a tap, compared within the legend.
Point changing_pixel(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after, int width,
                     const panel_remote::Rect& legend, Point middle) {
    Point found;
    long best = -1;
    for (int y = legend.y; y < legend.y + legend.height; ++y)
        for (int x = legend.x; x < legend.x + legend.width; ++x) {
            const size_t at = size_t(y) * width + x;
            if ((before[at] & 0xffffffu) == (after[at] & 0xffffffu)) continue;
            const long distance = long(x - middle.x) * (x - middle.x) + long(y - middle.y) * (y - middle.y);
            if (best < 0 || distance < best) {
                best = distance;
                found = {x, y};
            }
        }
    return found;
}

bool vs_pressed(browser_test::LivePanel& panel) {
    for (int wait = 0; wait < 100; ++wait) {
        for (const panel_abi::KeyEvent& sent : panel.take_key_events())
            if (sent.id == panel_abi::event::kVerticalAutopilotFirstOn) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

}  // namespace

TapLatency measure_tap_latency(const std::string& module_dir, const std::string& panel_file, int taps) {
    TapLatency result;
    browser_test::Chromium browser;
    if (!browser.ready()) {
        result.problem = browser.problem();
        return result;
    }
    browser_test::LivePanel panel(module_dir, panel_file);
    if (!panel.panel().has_panel()) {
        result.problem = "no panel";
        return result;
    }
    if (!panel.serve({}, &result.problem)) return result;

    // The main window's view; on the canvas, the VS button's middle (the autopilot's design
    // point 377, 86) and the VS legend of its display window, lit while VS is engaged.
    panel_remote::Rect view, legend;
    Point button, middle;
    panel.between_frames([&](panel_apps::RunningPanel& running) {
        const panel_apps::ServedViews& views = panel.served()->views();
        for (size_t index = 0; index < views.views.size(); ++index) {
            if (views.views[index].path == "window/0") view = views.views[index].rect;
            if (views.views[index].path != "gauge/autopilot") continue;
            const auto point = running.compositor().to_canvas(views.gauge[index], {377, 86, 1, 1});
            const auto box = running.compositor().to_canvas(views.gauge[index], {404, 28, 26, 18});
            button = {point.x, point.y};
            legend = {box.x, box.y, box.width, box.height};
            middle = {box.x + box.width / 2, box.y + box.height / 2};
        }
    });
    if (view.empty() || legend.empty()) {
        result.problem = "no main window or no autopilot";
        return result;
    }
    browser_test::Tab tab(browser, view.width, view.height);
    tab.go(panel.address("window/0"));
    if (!tab.wait_for("window.panelPage.pictures > 0") || tab.eval(kWatcher) != browser_test::Json(true)) {
        result.problem = "the page did not show the panel";
        return result;
    }
    const int tap_x = button.x - view.x, tap_y = button.y - view.y;

    // A first tap finds the pixel to watch.
    panel.pause();
    const std::vector<uint32_t> before = panel.canvas_pixels();
    panel.resume();
    panel.take_key_events();
    tab.touch_start(tap_x, tap_y);
    tab.touch_end();
    if (!vs_pressed(panel)) {
        result.problem = "the tap did not press VS";
        return result;
    }
    std::this_thread::sleep_for(500ms);
    panel.pause();
    const Point pixel = changing_pixel(before, panel.canvas_pixels(), panel.width(), legend, middle);
    panel.resume();
    if (pixel.x < 0) {
        result.problem = "the VS legend did not change";
        return result;
    }
    const std::string arm =
        "window.tapWatch.arm(" + std::to_string(pixel.x - view.x) + ", " + std::to_string(pixel.y - view.y) + ")";
    std::this_thread::sleep_for(500ms);  // the page shows the first tap's change

    // Taps at no fixed time from the panel's frames, as a finger's are.
    std::mt19937 random(24);
    std::uniform_int_distribution<int> pause_ms(100, 400);
    for (int tap = 0; tap < taps; ++tap) {
        tab.eval(arm);
        tab.touch_start(tap_x, tap_y);
        tab.touch_end();
        const browser_test::Json shown = tab.eval("window.tapWatch.shown");
        if (shown.is_number() && shown.get<double>() >= 0)
            result.ms.push_back(shown.get<double>());
        else
            ++result.missed;
        std::this_thread::sleep_for(std::chrono::milliseconds(pause_ms(random)));
    }
    return result;
}

}  // namespace panel_bench
