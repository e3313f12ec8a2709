#include "panel_canvas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace panel_window {

using panel_view::PanelGauge;
using panel_view::PanelWindow;

namespace {

// The panel's own colour behind the gauges of a window.
constexpr double kPanelGrey = 0.18;

std::string fault_line(const panel_host::GaugeFault& fault) {
    return "gauge fault: " + std::filesystem::path(fault.module).stem().string() + "!" + fault.gauge +
           " (instance " + std::to_string(fault.instance) + "): " + fault.call + ": " + fault.cause;
}

// A failed gauge: its box crossed out in red.
void draw_failed(cairo_t* cr, double x, double y, double width, double height) {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);
    cairo_set_line_width(cr, std::max(2.0, std::min(width, height) / 20.0));
    cairo_rectangle(cr, x, y, width, height);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + width, y + height);
    cairo_move_to(cr, x + width, y);
    cairo_line_to(cr, x, y + height);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

PanelCanvas::PanelCanvas(const std::string& module_dir, const std::string& panel_path)
    : session_({.module_dir = module_dir}), panel_(session_.host(), session_.modules()),
      renderer_(session_.host()) {
    session_.on_gauge_fault([this](const panel_host::GaugeFault& fault) {
        if (fault_observer_)
            fault_observer_(fault_line(fault));
        else
            problems_.push_back(fault_line(fault));
    });
    std::vector<std::string> load_problems = panel_.load(panel_path);
    problems_.insert(problems_.begin(), load_problems.begin(), load_problems.end());
    for (const PanelWindow& window : panel_.config().windows) {
        canvas_width_ = std::max(canvas_width_, window.x + window.width);
        canvas_height_ = std::max(canvas_height_, window.y + window.height);
    }
}

void PanelCanvas::draw(cairo_t* cr) {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    const auto& windows = panel_.config().windows;
    for (size_t index = 0; index < windows.size(); ++index) {
        if (!panel_.window_visible(index)) continue;
        const PanelWindow& window = windows[index];
        cairo_set_source_rgb(cr, kPanelGrey, kPanelGrey, kPanelGrey);
        cairo_rectangle(cr, window.x, window.y, window.width, window.height);
        cairo_fill(cr);
        for (const PanelGauge& gauge : panel_.gauges())
            if (gauge.window == index) {
                renderer_.draw(cr, gauge.instance, window.x + gauge.x, window.y + gauge.y,
                               gauge.width, gauge.height);
                if (session_.host().faulted(gauge.instance))
                    draw_failed(cr, window.x + gauge.x, window.y + gauge.y, gauge.width, gauge.height);
            }
    }
    cairo_restore(cr);
}

bool PanelCanvas::write_png(const std::string& path, int scale) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, canvas_width_ * scale, canvas_height_ * scale);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    draw(cr);
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

std::optional<GaugePoint> PanelCanvas::gauge_at(int x, int y) const {
    const auto& windows = panel_.config().windows;
    const auto& gauges = panel_.gauges();
    // Later windows and gauges are drawn over earlier ones, so they are found first.
    for (auto gauge = gauges.rbegin(); gauge != gauges.rend(); ++gauge) {
        if (!panel_.window_visible(gauge->window)) continue;
        const PanelWindow& window = windows[gauge->window];
        const int left = window.x + gauge->x;
        const int top = window.y + gauge->y;
        if (x >= left && y >= top && x < left + gauge->width && y < top + gauge->height)
            return to_gauge(gauge->instance, x, y);
    }
    return std::nullopt;
}

GaugePoint PanelCanvas::to_gauge(panel_host::InstanceId instance, int x, int y) const {
    for (const PanelGauge& gauge : panel_.gauges()) {
        if (gauge.instance != instance) continue;
        const PanelWindow& window = panel_.config().windows[gauge.window];
        const double scale_x = gauge.width > 0 ? double(gauge.design_width) / gauge.width : 1.0;
        const double scale_y = gauge.height > 0 ? double(gauge.design_height) / gauge.height : 1.0;
        return {instance, static_cast<int>(std::floor((x - window.x - gauge.x) * scale_x)),
                static_cast<int>(std::floor((y - window.y - gauge.y) * scale_y))};
    }
    return {};
}

CanvasRect PanelCanvas::to_canvas(panel_host::InstanceId instance, const panel_host::GaugeBox& box) const {
    for (const PanelGauge& gauge : panel_.gauges()) {
        if (gauge.instance != instance) continue;
        const PanelWindow& window = panel_.config().windows[gauge.window];
        const double scale_x = gauge.design_width > 0 ? double(gauge.width) / gauge.design_width : 1.0;
        const double scale_y = gauge.design_height > 0 ? double(gauge.height) / gauge.design_height : 1.0;
        return {window.x + gauge.x + box.x * scale_x, window.y + gauge.y + box.y * scale_y, box.width * scale_x,
                box.height * scale_y};
    }
    return {};
}

}  // namespace panel_window
