// The running panel as the window shows it: a panel session with every gauge of the panel
// configuration placed, and the canvas its visible panel windows are drawn on.
#pragma once

#include <cairo.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "panel_session.h"
#include "panel_view/drawn_state.h"
#include "panel_view/panel.h"
#include "panel_view/renderer.h"

namespace panel_window {

// A point of the canvas resolved to a gauge's design pixels.
struct GaugePoint {
    panel_host::InstanceId instance = panel_host::kNoInstance;
    int x = 0;
    int y = 0;
};

// A rectangle of the canvas.
struct CanvasRect {
    double x = 0, y = 0, width = 0, height = 0;
};

// Whether two rectangles of the canvas share any of their inside.
inline bool overlaps(const CanvasRect& a, const CanvasRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A rectangle of the canvas in whole pixels.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class PanelCanvas {
public:
    PanelCanvas(const std::string& module_dir, const std::string& panel_path);
    ~PanelCanvas();
    PanelCanvas(const PanelCanvas&) = delete;
    PanelCanvas& operator=(const PanelCanvas&) = delete;

    // The faults met while bringing the panel up, one line each.
    const std::vector<std::string>& problems() const { return problems_; }
    // False when the panel configuration could not be opened: there is no panel to show.
    bool has_panel() const { return panel_.opened(); }

    // Where each key event is reported, after the aircraft has acted on it.
    void on_key_event(std::function<void(const panel_abi::KeyEvent&)> observer) {
        session_.on_key_event(std::move(observer));
    }

    // Where a gauge whose call faulted is reported, one line each ("gauge fault: ..."); the
    // faults met while bringing the panel up are among problems(). The gauge is drawn as
    // failed from then on.
    void on_gauge_fault(std::function<void(const std::string&)> observer) { fault_observer_ = std::move(observer); }

    // One panel frame: the aircraft moves, then every gauge runs.
    void advance_frame() { session_.advance_frame(); }

    int canvas_width() const { return canvas_width_; }
    int canvas_height() const { return canvas_height_; }
    // The whole panel drawn, one canvas pixel a panel pixel: every gauge over its kept layer.
    void draw(cairo_t* cr);
    // Bring a canvas kept from frame to frame (canvas_width × canvas_height, nothing else
    // drawing on it but this) up to date: only the places of elements that changed since the
    // last call (where they were and where they are), and the given rectangles, are drawn
    // again, every gauge that reaches into them included, and they come out
    // exactly as draw() would draw them. The first call, and any call after a panel window was
    // shown or hidden, draws everything. Returns the rectangles drawn.
    std::vector<PixelRect> draw_changes(cairo_surface_t* canvas, const std::vector<PixelRect>& also = {});
    // The whole panel with every element drawn from the gauges' pictures, no kept layer used,
    // under whatever scale `cr` has.
    void draw_unlayered(cairo_t* cr);
    // The panel drawn once into a PNG file, `scale` picture pixels per panel pixel.
    bool write_png(const std::string& path, int scale = 1);

    // The gauge of a visible window under a canvas point, topmost first.
    std::optional<GaugePoint> gauge_at(int x, int y) const;
    // The same point in a given gauge's design pixels (may lie outside it, as drags do).
    GaugePoint to_gauge(panel_host::InstanceId instance, int x, int y) const;
    // A box in a gauge's design pixels as the canvas shows it.
    CanvasRect to_canvas(panel_host::InstanceId instance, const panel_host::GaugeBox& box) const;
    // The boxes of a gauge's readouts, the texts it drew in the last frame, as the canvas
    // shows them.
    std::vector<CanvasRect> readouts(panel_host::InstanceId instance) const;

    panel_host::PanelHost& host() { return session_.host(); }

    // Shows or hides the panel window at `index` in the panel file (0 for [Window00]), as the
    // simulator's Shift+1 ... Shift+9 do; false for a window that is not there or has no ident
    // to be toggled by.
    bool toggle_window_at(size_t index);

    // The notices gauges gave (from the moment the panel came up), oldest first, until the
    // pilot dismisses them: the one to show now (null when none waits), dismissing it, and
    // taking all that wait at once (a panel without a window prints them).
    const panel_host::HostMessage* notice() const;
    void dismiss_notice();
    std::vector<panel_host::HostMessage> take_notices();

    panel_apps::PanelSession& session() { return session_; }

private:
    // What the canvas keeps of a placed gauge from frame to frame.
    struct PlacedView {
        // The elements as the panel shows them (see follow_live), and as they were when the
        // changes were last gathered.
        std::vector<panel_host::ElementState> shown;
        panel_view::DrawnState drawn;
        // Its leading elements that have not changed since it was first drawn ("standing"),
        // drawn once over what lies beneath the gauge into the standing canvas, and copied
        // from there whenever the gauge is drawn. Only a gauge that nothing else overlaps
        // keeps a layer there.
        size_t standing = 0;
        bool alone = false;
        bool layer_current = false;
    };

    // Brings every gauge's shown state up to its live one, gathering where the kept canvas
    // must be drawn again and which layers are out of date.
    void gather_changes();
    void find_lone_gauges();
    // The standing canvas with the gauge's layer on it, drawn again first when out of date;
    // null when there is no memory for it.
    cairo_surface_t* standing_with_layer_of(size_t gauge_index);
    // The panel as draw() paints it (or as draw_unlayered() does, without `from_layers`),
    // limited to the gauges that touch `region` when one is given (the caller clips to it).
    void draw_panel(cairo_t* cr, const PixelRect* region, bool from_layers);
    PixelRect placed_rect(const panel_view::PanelGauge& gauge) const;

    panel_apps::PanelSession session_;
    panel_view::Panel panel_;
    panel_view::GaugeRenderer renderer_;
    std::vector<std::string> problems_;
    std::deque<panel_host::HostMessage> notices_;
    std::function<void(const std::string&)> fault_observer_;
    int canvas_width_ = 1;
    int canvas_height_ = 1;
    std::vector<PlacedView> views_;  // one for each of panel_.gauges()
    // The layers of the gauges that keep one, each in its place on a picture of the whole
    // canvas: they are drawn in the canvas's own coordinates, so that a copy from here is
    // pixel for pixel what drawing their elements on the canvas gives.
    cairo_surface_t* standing_ = nullptr;
    bool layers_drawn_ = false;  // a layer was drawn since the spare pixels were given back
    std::vector<bool> windows_shown_;
    // Where the kept canvas of draw_changes must be drawn again: gathered at every frame's
    // changes until it is drawn.
    std::vector<PixelRect> pending_;
    bool pending_everything_ = true;
};

}  // namespace panel_window
