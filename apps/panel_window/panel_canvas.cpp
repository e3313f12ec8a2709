#include "panel_canvas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "panel_view/pixel_memory.h"
#include "panel_view/shown_state.h"
#include "panel_view/whole_pixels.h"

namespace panel_window {

using panel_view::PanelGauge;
using panel_view::PanelWindow;

namespace {

// The panel's own colour behind the gauges of a window.
constexpr double kPanelGrey = 0.18;
// Canvas pixels around an element's box that its filtered pictures may still touch.
constexpr int kFilterMargin = 2;
// More changed rectangles than this waiting for the kept canvas: it is drawn whole instead.
constexpr size_t kMostPendingRects = 512;
// Pixel memory kept for pictures to come once the layers are drawn.
constexpr size_t kSparePixelBytes = 4 * 1024 * 1024;

bool intersects(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

PixelRect bounding(const PixelRect& a, const PixelRect& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

bool contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

PixelRect intersection(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

PixelRect clipped(const PixelRect& rect, int width, int height) {
    const int left = std::clamp(rect.x, 0, width);
    const int top = std::clamp(rect.y, 0, height);
    const int right = std::clamp(rect.x + rect.width, 0, width);
    const int bottom = std::clamp(rect.y + rect.height, 0, height);
    return {left, top, right - left, bottom - top};
}

// Overlapping rectangles become their bounding rectangle, so no pixel is drawn twice.
std::vector<PixelRect> merged(std::vector<PixelRect> rects) {
    bool merging = true;
    while (merging) {
        merging = false;
        for (size_t a = 0; a < rects.size() && !merging; ++a)
            for (size_t b = a + 1; b < rects.size(); ++b)
                if (intersects(rects[a], rects[b])) {
                    rects[a] = bounding(rects[a], rects[b]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(b));
                    merging = true;
                    break;
                }
    }
    return rects;
}

std::string fault_line(const panel_host::GaugeFault& fault) {
    return "gauge fault: " + std::filesystem::path(fault.module).stem().string() + "!" + fault.gauge +
           " (instance " + std::to_string(fault.instance) + "): " + fault.call + ": " + fault.cause;
}

// The rectangles of a region filled with a grey (0 is black).
void fill_region(cairo_t* cr, const cairo_region_t* region, double grey) {
    const int count = cairo_region_num_rectangles(region);
    if (count == 0) return;
    for (int index = 0; index < count; ++index) {
        cairo_rectangle_int_t rect;
        cairo_region_get_rectangle(region, index, &rect);
        cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
    }
    cairo_set_source_rgb(cr, grey, grey, grey);
    cairo_fill(cr);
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
    // Gauges may give notices as soon as they are placed.
    session_.host().on_message([this](const panel_host::HostMessage& message) {
        notices_.push_back(message);
    });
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

PanelCanvas::~PanelCanvas() {
    if (standing_ != nullptr) cairo_surface_destroy(standing_);
}

void PanelCanvas::draw(cairo_t* cr) {
    gather_changes();
    draw_panel(cr, nullptr, true);
}

void PanelCanvas::draw_unlayered(cairo_t* cr) {
    gather_changes();
    draw_panel(cr, nullptr, false);
}

void PanelCanvas::draw_panel(cairo_t* cr, const PixelRect* region, bool from_layers) {
    const auto& windows = panel_.config().windows;
    const auto& gauges = panel_.gauges();
    // The lone gauges copied from their layers this time; what lies beneath them is in the
    // layer, so it is not painted first.
    std::vector<bool> from_layer(gauges.size(), false);
    for (size_t index = 0; index < gauges.size(); ++index)
        from_layer[index] = from_layers && views_[index].alone && panel_.window_visible(gauges[index].window) &&
                            (region == nullptr || intersects(*region, placed_rect(gauges[index]))) &&
                            standing_with_layer_of(index) != nullptr;
    // The pixels the layers were drawn from go back to the system, but for a few frames'
    // worth: memory in use already is much cheaper to draw into than new memory, for the
    // pictures sampled as needles turn and for a layer drawn again.
    if (layers_drawn_) {
        panel_view::release_spare_pixel_memory(kSparePixelBytes);
        layers_drawn_ = false;
    }

    cairo_save(cr);
    // Black where no window is shown.
    const cairo_rectangle_int_t whole{0, 0, canvas_width_, canvas_height_};
    cairo_region_t* bare = cairo_region_create_rectangle(&whole);
    for (size_t window_index = 0; window_index < windows.size(); ++window_index) {
        if (!panel_.window_visible(window_index)) continue;
        const PanelWindow& window = windows[window_index];
        const cairo_rectangle_int_t shown{window.x, window.y, window.width, window.height};
        cairo_region_subtract_rectangle(bare, &shown);
    }
    fill_region(cr, bare, 0.0);
    cairo_region_destroy(bare);

    for (size_t window_index = 0; window_index < windows.size(); ++window_index) {
        if (!panel_.window_visible(window_index)) continue;
        const PanelWindow& window = windows[window_index];
        const cairo_rectangle_int_t shown{window.x, window.y, window.width, window.height};
        cairo_region_t* open = cairo_region_create_rectangle(&shown);
        for (size_t index = 0; index < gauges.size(); ++index) {
            if (gauges[index].window != window_index || !from_layer[index]) continue;
            const PixelRect placed = placed_rect(gauges[index]);
            const cairo_rectangle_int_t covered{placed.x, placed.y, placed.width, placed.height};
            cairo_region_subtract_rectangle(open, &covered);
        }
        fill_region(cr, open, kPanelGrey);
        cairo_region_destroy(open);

        for (size_t index = 0; index < gauges.size(); ++index) {
            const PanelGauge& gauge = gauges[index];
            if (gauge.window != window_index) continue;
            const PixelRect placed = placed_rect(gauge);
            if (region != nullptr && !intersects(*region, placed)) continue;
            PlacedView& view = views_[index];
            size_t first = 0;
            if (from_layer[index]) {
                // The layer holds everything beneath the gauge too: a plain copy.
                cairo_save(cr);
                cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
                cairo_set_source_surface(cr, standing_, 0, 0);
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
                cairo_rectangle(cr, placed.x, placed.y, placed.width, placed.height);
                cairo_fill(cr);
                cairo_restore(cr);
                first = view.standing;
            }
            renderer_.draw_elements(cr, gauge.instance, view.shown, first, view.shown.size(), placed.x, placed.y,
                                    placed.width, placed.height);
            if (session_.host().faulted(gauge.instance))
                draw_failed(cr, placed.x, placed.y, placed.width, placed.height);
        }
    }
    cairo_restore(cr);
}

cairo_surface_t* PanelCanvas::standing_with_layer_of(size_t gauge_index) {
    PlacedView& view = views_[gauge_index];
    if (standing_ == nullptr) {
        standing_ = panel_view::new_image_surface(CAIRO_FORMAT_ARGB32, canvas_width_, canvas_height_);
        if (cairo_surface_status(standing_) != CAIRO_STATUS_SUCCESS) {
            // No memory for it: every gauge is drawn whole instead.
            cairo_surface_destroy(standing_);
            standing_ = nullptr;
            for (PlacedView& each : views_) each.alone = false;
            return nullptr;
        }
    }
    if (view.layer_current) return standing_;
    const PanelGauge& gauge = panel_.gauges()[gauge_index];
    const PixelRect placed = placed_rect(gauge);
    // What lies beneath the gauge (its window's grey, as it lies inside its window) and its
    // standing elements, drawn as draw_unlayered draws them.
    cairo_t* cr = cairo_create(standing_);
    cairo_rectangle(cr, placed.x, placed.y, placed.width, placed.height);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, kPanelGrey, kPanelGrey, kPanelGrey);
    cairo_paint(cr);
    renderer_.draw_layer_elements(cr, gauge.instance, view.shown, 0, view.standing, placed.x, placed.y,
                                  placed.width, placed.height);
    cairo_destroy(cr);
    cairo_surface_flush(standing_);
    view.layer_current = true;
    // What only the layer shows is in it now: the pixels of its pictures can go, for the
    // next layer's pictures to be decoded into.
    renderer_.release_layer_pictures();
    layers_drawn_ = true;
    return standing_;
}

// A gauge keeps a layer when what lies beneath it cannot change: it lies inside its own
// window, no other gauge shown overlaps it and no window shown over its own reaches into it.
void PanelCanvas::find_lone_gauges() {
    const auto& windows = panel_.config().windows;
    const auto& gauges = panel_.gauges();
    for (size_t index = 0; index < gauges.size(); ++index) {
        PlacedView& view = views_[index];
        const PanelGauge& gauge = gauges[index];
        bool alone = panel_.window_visible(gauge.window);
        const PixelRect placed = placed_rect(gauge);
        const PanelWindow& own = windows[gauge.window];
        const PixelRect window_rect{own.x, own.y, own.width, own.height};
        alone = alone && contains(window_rect, placed);
        for (size_t other = 0; alone && other < gauges.size(); ++other)
            if (other != index && panel_.window_visible(gauges[other].window) &&
                intersects(placed, placed_rect(gauges[other])))
                alone = false;
        for (size_t later = gauge.window + 1; alone && later < windows.size(); ++later)
            if (panel_.window_visible(later) &&
                intersects(placed, {windows[later].x, windows[later].y, windows[later].width, windows[later].height}))
                alone = false;
        view.alone = alone;
        // Beneath it may have changed with the windows: every layer is drawn again.
        view.layer_current = false;
    }
}

void PanelCanvas::gather_changes() {
    const auto& windows = panel_.config().windows;
    const auto& gauges = panel_.gauges();
    bool windows_changed = views_.size() != gauges.size();
    views_.resize(gauges.size());
    windows_shown_.resize(windows.size());
    for (size_t index = 0; index < windows.size(); ++index) {
        const bool shown = panel_.window_visible(index);
        if (shown != windows_shown_[index]) windows_changed = true;
        windows_shown_[index] = shown;
    }
    if (windows_changed) {
        find_lone_gauges();
        pending_everything_ = true;
    }
    std::vector<panel_view::DesignBox> boxes;
    for (size_t index = 0; index < gauges.size(); ++index) {
        const PanelGauge& gauge = gauges[index];
        PlacedView& view = views_[index];
        const auto& live = session_.host().elements(gauge.instance);
        const double scale_x = gauge.design_width > 0 ? double(gauge.width) / gauge.design_width : 1.0;
        const double scale_y = gauge.design_height > 0 ? double(gauge.height) / gauge.design_height : 1.0;
        if (view.shown.size() != live.size()) view.shown = live;
        for (size_t element = 0; element < live.size(); ++element)
            panel_view::follow_live(view.shown[element], live[element],
                                    {std::max(scale_x, scale_y), renderer_.turn_reach(gauge.instance, live[element])});

        // Every gauge's kept state follows its elements, shown or not, so a window that
        // opens later starts from the present.
        boxes.clear();
        size_t first_changed = view.shown.size();
        const bool whole = view.drawn.update(
            view.shown,
            [&](const panel_host::ElementState& state) { return renderer_.element_box(gauge.instance, state); },
            boxes, &first_changed);
        if (whole) {
            view.standing = view.shown.size();
            view.layer_current = false;
        } else if (first_changed < view.standing) {
            view.standing = first_changed;
            view.layer_current = false;
        }
        if (!panel_.window_visible(gauge.window) || pending_everything_) continue;
        const PixelRect placed = placed_rect(gauge);
        if (whole) {
            pending_.push_back(placed);
            continue;
        }
        for (const panel_view::DesignBox& box : boxes) {
            // Out to whole pixels, with a margin for what filtering spreads into neighbours.
            const int left = panel_view::whole_pixel(std::floor(placed.x + box.left * scale_x)) - kFilterMargin;
            const int top = panel_view::whole_pixel(std::floor(placed.y + box.top * scale_y)) - kFilterMargin;
            const int right = panel_view::whole_pixel(std::ceil(placed.x + box.right * scale_x)) + kFilterMargin;
            const int bottom = panel_view::whole_pixel(std::ceil(placed.y + box.bottom * scale_y)) + kFilterMargin;
            const PixelRect within = intersection({left, top, right - left, bottom - top}, placed);
            if (within.width > 0 && within.height > 0) pending_.push_back(within);
        }
    }
    // A canvas that is not brought up to date for long is drawn whole when it is.
    if (pending_.size() > kMostPendingRects) pending_everything_ = true;
    if (pending_everything_) pending_.clear();
}

PixelRect PanelCanvas::placed_rect(const PanelGauge& gauge) const {
    const PanelWindow& window = panel_.config().windows[gauge.window];
    return {window.x + gauge.x, window.y + gauge.y, gauge.width, gauge.height};
}

std::vector<PixelRect> PanelCanvas::draw_changes(cairo_surface_t* canvas, const std::vector<PixelRect>& also) {
    gather_changes();
    std::vector<PixelRect> rects = also;
    if (pending_everything_)
        rects = {{0, 0, canvas_width_, canvas_height_}};
    else
        rects.insert(rects.end(), pending_.begin(), pending_.end());
    pending_.clear();
    pending_everything_ = false;

    std::vector<PixelRect> drawn;
    // A picture sampled between pixels is drawn whole into a picture of its own and copied
    // from there (see GaugeRenderer), so any part of the canvas drawn alone comes out as
    // drawing all of it does.
    for (PixelRect rect : merged(std::move(rects))) {
        rect = clipped(rect, canvas_width_, canvas_height_);
        if (rect.width <= 0 || rect.height <= 0) continue;
        cairo_t* cr = cairo_create(canvas);
        cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
        cairo_clip(cr);
        draw_panel(cr, &rect, true);
        cairo_destroy(cr);
        drawn.push_back(rect);
    }
    cairo_surface_flush(canvas);
    return drawn;
}

bool PanelCanvas::write_png(const std::string& path, int scale) {
    cairo_surface_t* surface =
        panel_view::new_image_surface(CAIRO_FORMAT_RGB24, canvas_width_ * scale, canvas_height_ * scale);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    draw_unlayered(cr);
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

std::vector<CanvasRect> PanelCanvas::readouts(panel_host::InstanceId instance) const {
    std::vector<CanvasRect> boxes;
    if (!session_.host().has_instance(instance)) return boxes;
    for (const panel_host::ElementState& state : session_.host().elements(instance)) {
        if (state.kind != panel_abi::kTextString || !state.drawn || state.element == nullptr) continue;
        const auto& text = *reinterpret_cast<const panel_abi::TextString*>(state.element);
        boxes.push_back(to_canvas(instance, {text.header.position.x, text.header.position.y, text.box.width,
                                             text.box.height}));
    }
    return boxes;
}

bool PanelCanvas::toggle_window_at(size_t index) {
    const auto& windows = panel_.config().windows;
    if (index >= windows.size() || windows[index].ident < 0) return false;
    session_.host().toggle_window(static_cast<uint32_t>(windows[index].ident));
    return true;
}

const panel_host::HostMessage* PanelCanvas::notice() const {
    return notices_.empty() ? nullptr : &notices_.front();
}

void PanelCanvas::dismiss_notice() {
    if (!notices_.empty()) notices_.pop_front();
}

std::vector<panel_host::HostMessage> PanelCanvas::take_notices() {
    std::vector<panel_host::HostMessage> taken(notices_.begin(), notices_.end());
    notices_.clear();
    return taken;
}

}  // namespace panel_window
