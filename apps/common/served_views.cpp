/*
 * Lists what of a running panel can be served. Each window clipped to the canvas becomes a view,
 * followed by a view for each gauge placed in it. The window and gauge vectors stay index-aligned
 * with the views, one entry per view, and a JSON index of the same windows and gauges is built
 * alongside. Gauge names are kept unique across the whole panel.
 */
#include "served_views.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace panel_apps {

namespace {

std::string window_name(const panel_layout::PanelWindow& window) {
    // A negative ident means the window has none.
    return window.ident >= 0 ? std::to_string(window.ident) : window.section;
}

// The rectangle is clipped to the canvas. The right and bottom edges are held at no less than the
// left and top, so the size is never negative. Example: x -10, width 50 on a canvas 40 wide gives
// left 0, right 40, width 40. A rectangle wholly off the canvas comes out with width or height 0.
panel_remote::Rect on_canvas(const panel_view::PixelRect& rect, int width, int height) {
    const int left = std::clamp(rect.x, 0, width);
    const int top = std::clamp(rect.y, 0, height);
    const int right = std::clamp(rect.x + rect.width, left, width);
    const int bottom = std::clamp(rect.y + rect.height, top, height);
    return {left, top, right - left, bottom - top};
}

}  // namespace

ServedViews served_views(const RunningPanel& panel) {
    ServedViews served;
    const auto& windows = panel.layout().config().windows;
    const auto& gauges = panel.layout().gauges();
    const int width = panel.compositor().canvas_width();
    const int height = panel.compositor().canvas_height();
    std::set<std::string> names;
    nlohmann::json list = nlohmann::json::array();
    for (size_t index = 0; index < windows.size(); ++index) {
        const panel_layout::PanelWindow& window = windows[index];
        const panel_remote::Rect rect =
            on_canvas({window.x, window.y, window.width, window.height}, width, height);
        // A window wholly off the canvas is dropped along with all its gauges.
        if (rect.empty()) continue;
        const std::string title = window.title.empty() ? window.section : window.title;
        served.views.push_back({"window/" + window_name(window), title, rect});
        served.window.push_back(index);
        // Window views show no single gauge, which is why apply() lets them press any gauge under
        // the pointer.
        served.gauge.push_back(panel_host::kNoInstance);
        nlohmann::json entry = {{"title", title},
                                {"path", served.views.back().path},
                                {"width", rect.width},
                                {"height", rect.height},
                                {"gauges", nlohmann::json::array()}};
        for (const panel_layout::PanelGauge& gauge : gauges) {
            if (gauge.window != index) continue;
            const panel_layout::GaugePlacement& placement = window.gauges[gauge.placement];
            const panel_remote::Rect place = on_canvas(panel.compositor().placed_rect(gauge), width, height);
            if (place.empty()) continue;
            std::string name = placement.gauge;
            // Gauge "alt" in window 1 and again in window 2 is served as "alt" and "alt@2".
            if (names.contains(name)) name += "@" + window_name(window);
            if (!names.insert(name).second) continue;  // placed twice in one window: the first is served
            served.views.push_back({"gauge/" + name, placement.module + "!" + placement.gauge, place});
            served.window.push_back(index);
            served.gauge.push_back(gauge.instance);
            entry["gauges"].push_back({{"title", placement.module + "!" + placement.gauge},
                                       {"name", name},
                                       {"path", served.views.back().path},
                                       {"width", place.width},
                                       {"height", place.height}});
        }
        list.push_back(std::move(entry));
    }
    served.json = nlohmann::json{{"windows", std::move(list)}}.dump();
    return served;
}

}  // namespace panel_apps
