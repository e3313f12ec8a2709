/*
 * Draws bench instances through a panel_view renderer built over the bench's host, and wraps each
 * result as a Picture. draw_side_by_side draws each instance alone and paints them in a row.
 * Pixels reads 32-bit values straight out of a cairo image surface.
 */
#include "gauge_drawing.h"

#include <algorithm>
#include <vector>

#include "panel_view/renderer.h"

namespace gauge_test {

GaugeDrawing::GaugeDrawing(const GaugeBench& bench)
    : renderer_(std::make_unique<panel_view::GaugeRenderer>(bench.host())) {}

GaugeDrawing::~GaugeDrawing() = default;

Picture GaugeDrawing::draw(InstanceId instance) {
    return Picture{renderer_->draw_alone(instance)};
}

// The row is as wide as all the pictures together and as tall as the tallest: 100×80 and 60×120
// give 160×120. A new cairo image surface starts fully transparent.
Picture GaugeDrawing::draw_side_by_side(std::initializer_list<InstanceId> instances) {
    std::vector<Picture> pictures;
    int width = 0;
    int height = 0;
    for (InstanceId instance : instances) {
        pictures.push_back(draw(instance));
        width += cairo_image_surface_get_width(pictures.back().get());
        height = std::max(height, cairo_image_surface_get_height(pictures.back().get()));
    }
    Picture row{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
    cairo_t* cr = cairo_create(row.get());
    double x = 0;
    for (const Picture& picture : pictures) {
        cairo_set_source_surface(cr, picture.get(), x, 0);
        cairo_paint(cr);
        x += cairo_image_surface_get_width(picture.get());
    }
    cairo_destroy(cr);
    return row;
}

// The flush makes sure pending drawing is in memory before the data pointer is read. A surface
// without image data gives null, and at() then reads 0 everywhere.
Pixels::Pixels(cairo_surface_t* picture) {
    cairo_surface_flush(picture);
    data_ = cairo_image_surface_get_data(picture);
    stride_ = cairo_image_surface_get_stride(picture);
    width_ = cairo_image_surface_get_width(picture);
    height_ = cairo_image_surface_get_height(picture);
}

// Rows are stepped by stride, not width × 4, because cairo may pad each row.
uint32_t Pixels::at(int x, int y) const {
    if (data_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return reinterpret_cast<const uint32_t*>(data_ + static_cast<size_t>(y) * stride_)[x];
}

}  // namespace gauge_test
