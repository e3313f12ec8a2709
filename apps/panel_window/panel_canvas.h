// The running panel as the window shows it: a panel session with every gauge of the panel
// configuration placed, and the canvas its visible panel windows are drawn on.
#pragma once

#include <cairo.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "panel_session.h"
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

class PanelCanvas {
public:
    PanelCanvas(const std::string& module_dir, const std::string& panel_path);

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
    void draw(cairo_t* cr);
    // The panel drawn once into a PNG file, `scale` picture pixels per panel pixel.
    bool write_png(const std::string& path, int scale = 1);

    // The gauge of a visible window under a canvas point, topmost first.
    std::optional<GaugePoint> gauge_at(int x, int y) const;
    // The same point in a given gauge's design pixels (may lie outside it, as drags do).
    GaugePoint to_gauge(panel_host::InstanceId instance, int x, int y) const;
    // A box in a gauge's design pixels as the canvas shows it.
    CanvasRect to_canvas(panel_host::InstanceId instance, const panel_host::GaugeBox& box) const;

    panel_host::PanelHost& host() { return session_.host(); }

private:
    panel_apps::PanelSession session_;
    panel_view::Panel panel_;
    panel_view::GaugeRenderer renderer_;
    std::vector<std::string> problems_;
    std::function<void(const std::string&)> fault_observer_;
    int canvas_width_ = 1;
    int canvas_height_ = 1;
};

}  // namespace panel_window
