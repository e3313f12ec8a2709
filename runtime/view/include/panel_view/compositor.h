// The panel's compositor: the gauges of a panel layout drawn where the layout places them, on
// one canvas of panel pixels. Every front end draws through it (the window, the soak, the
// benchmark and the tests), so that what one shows is what all show.
//
// It keeps, from frame to frame, what each gauge's elements showed when they were last drawn,
// so that only what changed is drawn again; and for each gauge that nothing overlaps, a layer
// with what lies beneath it and its leading elements that have not changed since it came up
// (its face, its bezel), copied instead of drawn. It is also the one place that maps between
// the canvas and a gauge's design pixels.
#pragma once

#include <cairo.h>

#include <optional>
#include <string>
#include <vector>

#include "panel_host/panel_host.h"
#include "panel_layout/panel.h"
#include "panel_view/drawn_state.h"
#include "panel_view/renderer.h"

namespace panel_view {

// A rectangle of the canvas, in whole panel pixels.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// A point of the canvas resolved to a gauge's design pixels.
struct GaugePoint {
    panel_host::InstanceId instance = panel_host::kNoInstance;
    int x = 0;
    int y = 0;
};

// Whether two rectangles share any of their inside.
inline bool overlaps(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class Compositor {
public:
    // The layout must have been loaded; both must outlive the compositor.
    Compositor(panel_host::PanelHost& host, const panel_layout::Panel& panel);
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    int canvas_width() const { return canvas_width_; }
    int canvas_height() const { return canvas_height_; }

    // The whole panel drawn, one canvas pixel a panel pixel: every gauge over its kept layer.
    void draw(cairo_t* cr);
    // Bring a canvas kept from frame to frame (canvas_width × canvas_height, nothing else
    // drawing on it but this) up to date: only the places of elements that changed since the
    // last call (where they were and where they are), and the given rectangles, are drawn
    // again, every gauge that reaches into them included, and they come out exactly as
    // draw() would draw them. The first call, and any call after a panel window was shown or
    // hidden, draws everything. Returns the rectangles drawn.
    std::vector<PixelRect> draw_changes(cairo_surface_t* canvas, const std::vector<PixelRect>& also = {});
    // The whole panel with every element drawn from the gauges' pictures, no kept layer used,
    // under whatever scale `cr` has.
    void draw_unlayered(cairo_t* cr);
    // The panel drawn once into a PNG file, `scale` picture pixels per panel pixel.
    bool write_png(const std::string& path, int scale = 1);

    // Where a gauge stands on the canvas.
    PixelRect placed_rect(const panel_layout::PanelGauge& gauge) const;
    // The gauge of a visible window under a canvas point, topmost first.
    std::optional<GaugePoint> gauge_at(int x, int y) const;
    // The same point in a given gauge's design pixels (may lie outside it, as drags do).
    GaugePoint to_gauge(panel_host::InstanceId instance, int x, int y) const;
    // A box in a gauge's design pixels as the canvas shows it, out to whole pixels.
    PixelRect to_canvas(panel_host::InstanceId instance, const panel_host::GaugeBox& box) const;
    // The boxes of a gauge's readouts, the texts it drew in the last frame, as the canvas
    // shows them.
    std::vector<PixelRect> readouts(panel_host::InstanceId instance) const;

private:
    // What the compositor keeps of a placed gauge from frame to frame.
    struct PlacedView {
        // The elements as the panel shows them (see follow_live), and as they were when the
        // changes were last gathered.
        std::vector<panel_host::ElementState> shown;
        DrawnState drawn;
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
    const panel_layout::PanelGauge* placed_gauge(panel_host::InstanceId instance) const;

    panel_host::PanelHost& host_;
    const panel_layout::Panel& panel_;
    GaugeRenderer renderer_;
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

}  // namespace panel_view
