#include "panel_view/compositor.h"

#include <algorithm>
#include <cmath>

#include "panel_view/pixel_memory.h"
#include "panel_view/shown_state.h"
#include "panel_view/whole_pixels.h"

namespace panel_view {

using panel_layout::PanelGauge;
using panel_layout::PanelWindow;

namespace {

// The panel's own colour behind the gauges of a window.
constexpr double kPanelGrey = 0.18;
// Canvas pixels around an element's box that its filtered pictures may still touch.
constexpr int kFilterMargin = 2;
// More changed rectangles than this waiting for the kept canvas: it is drawn whole instead.
constexpr size_t kMostPendingRects = 512;
// Pixel memory kept for pictures to come once the layers are drawn.
constexpr size_t kSparePixelBytes = 4 * 1024 * 1024;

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
                if (overlaps(rects[a], rects[b])) {
                    rects[a] = bounding(rects[a], rects[b]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(b));
                    merging = true;
                    break;
                }
    }
    return rects;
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

// Where a gauge stands on the canvas, and how its design pixels map to the canvas's.
struct Placement {
    PixelRect rect;
    double canvas_per_design_x = 1, canvas_per_design_y = 1;
    double design_per_canvas_x = 1, design_per_canvas_y = 1;
};

Placement placement_of(const panel_layout::Panel& panel, const PanelGauge& gauge) {
    const PanelWindow& window = panel.config().windows[gauge.window];
    Placement placed;
    placed.rect = {window.x + gauge.x, window.y + gauge.y, gauge.width, gauge.height};
    if (gauge.design_width > 0) placed.canvas_per_design_x = double(gauge.width) / gauge.design_width;
    if (gauge.design_height > 0) placed.canvas_per_design_y = double(gauge.height) / gauge.design_height;
    if (gauge.width > 0) placed.design_per_canvas_x = double(gauge.design_width) / gauge.width;
    if (gauge.height > 0) placed.design_per_canvas_y = double(gauge.design_height) / gauge.height;
    return placed;
}

}  // namespace

Compositor::Compositor(panel_host::PanelHost& host, const panel_layout::Panel& panel)
    : host_(host), panel_(panel), renderer_(host) {
    for (const PanelWindow& window : panel_.config().windows) {
        canvas_width_ = std::max(canvas_width_, window.x + window.width);
        canvas_height_ = std::max(canvas_height_, window.y + window.height);
    }
}

Compositor::~Compositor() {
    if (standing_ != nullptr) cairo_surface_destroy(standing_);
}

void Compositor::draw(cairo_t* cr) {
    gather_changes();
    draw_panel(cr, nullptr, true);
}

void Compositor::draw_unlayered(cairo_t* cr) {
    gather_changes();
    draw_panel(cr, nullptr, false);
}

void Compositor::draw_panel(cairo_t* cr, const PixelRect* region, bool from_layers) {
    const auto& windows = panel_.config().windows;
    const auto& gauges = panel_.gauges();
    // The lone gauges copied from their layers this time; what lies beneath them is in the
    // layer, so it is not painted first.
    std::vector<bool> from_layer(gauges.size(), false);
    for (size_t index = 0; index < gauges.size(); ++index)
        from_layer[index] = from_layers && views_[index].alone && panel_.window_visible(gauges[index].window) &&
                            (region == nullptr || overlaps(*region, placed_rect(gauges[index]))) &&
                            standing_with_layer_of(index) != nullptr;
    // The pixels the layers were drawn from go back to the system, but for a few frames'
    // worth: memory in use already is much cheaper to draw into than new memory, for the
    // pictures sampled as needles turn and for a layer drawn again.
    if (layers_drawn_) {
        release_spare_pixel_memory(kSparePixelBytes);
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
            if (region != nullptr && !overlaps(*region, placed)) continue;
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
            if (host_.faulted(gauge.instance))
                draw_failed(cr, placed.x, placed.y, placed.width, placed.height);
        }
    }
    cairo_restore(cr);
}

cairo_surface_t* Compositor::standing_with_layer_of(size_t gauge_index) {
    PlacedView& view = views_[gauge_index];
    if (standing_ == nullptr) {
        standing_ = new_image_surface(CAIRO_FORMAT_ARGB32, canvas_width_, canvas_height_);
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
void Compositor::find_lone_gauges() {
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
                overlaps(placed, placed_rect(gauges[other])))
                alone = false;
        for (size_t later = gauge.window + 1; alone && later < windows.size(); ++later)
            if (panel_.window_visible(later) &&
                overlaps(placed, {windows[later].x, windows[later].y, windows[later].width, windows[later].height}))
                alone = false;
        view.alone = alone;
        // Beneath it may have changed with the windows: every layer is drawn again.
        view.layer_current = false;
    }
}

void Compositor::gather_changes() {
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
    std::vector<DesignBox> boxes;
    for (size_t index = 0; index < gauges.size(); ++index) {
        const PanelGauge& gauge = gauges[index];
        PlacedView& view = views_[index];
        const auto& live = host_.elements(gauge.instance);
        const Placement placed = placement_of(panel_, gauge);
        const double scale_x = placed.canvas_per_design_x, scale_y = placed.canvas_per_design_y;
        if (view.shown.size() != live.size()) view.shown = live;
        for (size_t element = 0; element < live.size(); ++element)
            follow_live(view.shown[element], live[element],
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
        if (whole) {
            pending_.push_back(placed.rect);
            continue;
        }
        for (const DesignBox& box : boxes) {
            // Out to whole pixels, with a margin for what filtering spreads into neighbours.
            const PixelRect& rect = placed.rect;
            const int left = whole_pixel(std::floor(rect.x + box.left * scale_x)) - kFilterMargin;
            const int top = whole_pixel(std::floor(rect.y + box.top * scale_y)) - kFilterMargin;
            const int right = whole_pixel(std::ceil(rect.x + box.right * scale_x)) + kFilterMargin;
            const int bottom = whole_pixel(std::ceil(rect.y + box.bottom * scale_y)) + kFilterMargin;
            const PixelRect within = intersection({left, top, right - left, bottom - top}, rect);
            if (within.width > 0 && within.height > 0) pending_.push_back(within);
        }
    }
    // A canvas that is not brought up to date for long is drawn whole when it is.
    if (pending_.size() > kMostPendingRects) pending_everything_ = true;
    if (pending_everything_) pending_.clear();
}

PixelRect Compositor::placed_rect(const PanelGauge& gauge) const { return placement_of(panel_, gauge).rect; }

std::vector<PixelRect> Compositor::draw_changes(cairo_surface_t* canvas, const std::vector<PixelRect>& also) {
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

bool Compositor::write_png(const std::string& path, int scale) {
    cairo_surface_t* surface =
        new_image_surface(CAIRO_FORMAT_RGB24, canvas_width_ * scale, canvas_height_ * scale);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    draw_unlayered(cr);
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

std::optional<GaugePoint> Compositor::gauge_at(int x, int y) const {
    const auto& gauges = panel_.gauges();
    // Later windows and gauges are drawn over earlier ones, so they are found first.
    for (auto gauge = gauges.rbegin(); gauge != gauges.rend(); ++gauge) {
        if (!panel_.window_visible(gauge->window)) continue;
        const PixelRect rect = placed_rect(*gauge);
        if (x >= rect.x && y >= rect.y && x < rect.x + rect.width && y < rect.y + rect.height)
            return to_gauge(gauge->instance, x, y);
    }
    return std::nullopt;
}

const PanelGauge* Compositor::placed_gauge(panel_host::InstanceId instance) const {
    for (const PanelGauge& gauge : panel_.gauges())
        if (gauge.instance == instance) return &gauge;
    return nullptr;
}

GaugePoint Compositor::to_gauge(panel_host::InstanceId instance, int x, int y) const {
    const PanelGauge* gauge = placed_gauge(instance);
    if (gauge == nullptr) return {};
    const Placement placed = placement_of(panel_, *gauge);
    return {instance, static_cast<int>(std::floor((x - placed.rect.x) * placed.design_per_canvas_x)),
            static_cast<int>(std::floor((y - placed.rect.y) * placed.design_per_canvas_y))};
}

PixelRect Compositor::to_canvas(panel_host::InstanceId instance, const panel_host::GaugeBox& box) const {
    const PanelGauge* gauge = placed_gauge(instance);
    if (gauge == nullptr) return {};
    const Placement placed = placement_of(panel_, *gauge);
    const double left = placed.rect.x + box.x * placed.canvas_per_design_x;
    const double top = placed.rect.y + box.y * placed.canvas_per_design_y;
    const double right = left + box.width * placed.canvas_per_design_x;
    const double bottom = top + box.height * placed.canvas_per_design_y;
    const int x = whole_pixel(std::floor(left)), y = whole_pixel(std::floor(top));
    return {x, y, whole_pixel(std::ceil(right)) - x, whole_pixel(std::ceil(bottom)) - y};
}

std::vector<PixelRect> Compositor::readouts(panel_host::InstanceId instance) const {
    std::vector<PixelRect> boxes;
    if (!host_.has_instance(instance)) return boxes;
    for (const panel_host::ElementState& state : host_.elements(instance)) {
        if (state.kind != panel_abi::kTextString || !state.drawn || state.element == nullptr) continue;
        const auto& text = *reinterpret_cast<const panel_abi::TextString*>(state.element);
        boxes.push_back(to_canvas(instance, {text.header.position.x, text.header.position.y, text.box.width,
                                             text.box.height}));
    }
    return boxes;
}

}  // namespace panel_view
