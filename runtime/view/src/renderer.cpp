#include "panel_view/renderer.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "element_looks.h"
#include "font_aliases.h"
#include "panel_view/picture_sampling.h"
#include "panel_view/pixel_memory.h"
#include "panel_view/whole_pixels.h"
#include "picture_source.h"

namespace panel_view {

using namespace panel_abi;

namespace {

// Text format bits in the Windows text-drawing convention.
constexpr uint32_t kFormatCentre = 0x1;
constexpr uint32_t kFormatRight = 0x2;
constexpr uint32_t kFormatVerticalCentre = 0x4;
constexpr uint32_t kFormatBottom = 0x8;

constexpr double kDegrees = M_PI / 180.0;

void set_colour(cairo_t* cr, uint32_t colorref) {
    cairo_set_source_rgb(cr, (colorref & 0xff) / 255.0, ((colorref >> 8) & 0xff) / 255.0,
                         ((colorref >> 16) & 0xff) / 255.0);
}

// True when the current transform moves whole pixels only: a picture placed at (x, y) then
// lands pixel for pixel on the surface.
bool lands_on_whole_pixels(cairo_t* cr, double x, double y) {
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    if (matrix.xx != 1.0 || matrix.yy != 1.0 || matrix.xy != 0.0 || matrix.yx != 0.0) return false;
    const double left = matrix.x0 + x;
    const double top = matrix.y0 + y;
    return left == std::floor(left) && top == std::floor(top);
}

// Below this many surface pixels a picture pixel, a picture is shrunk through a filter that
// averages every picture pixel it covers; from here up, sampling between the four nearest
// picture pixels loses nothing that can be seen (cairo's good filter draws the line here too,
// just above it).
constexpr double kLeastBilinearScale = 0.75;

// The smaller of the current transform's two scale factors.
double least_scale(cairo_t* cr) {
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    return std::min(std::hypot(matrix.xx, matrix.yx), std::hypot(matrix.xy, matrix.yy));
}

// A turned matrix's scale comes out a rounding error away from the unturned one's.
constexpr double kScaleRoundingError = 1e-9;

// The filter a picture placed at (x, y) is drawn through: none (a copy) when it lands on
// whole pixels; sampling between its four nearest pixels when it is turned, shifted or gently
// scaled; averaging every pixel it covers when it is much shrunk. A needle keeps its filter
// as it turns.
cairo_filter_t filter_for(cairo_t* cr, double x, double y) {
    if (lands_on_whole_pixels(cr, x, y)) return CAIRO_FILTER_NEAREST;
    return least_scale(cr) >= kLeastBilinearScale - kScaleRoundingError ? CAIRO_FILTER_BILINEAR
                                                                         : CAIRO_FILTER_GOOD;
}

// The device-space box, in whole pixels, that a user-space rectangle reaches under a matrix,
// one pixel wider all round for what sampling spreads.
void device_box(const cairo_matrix_t& matrix, double x, double y, double width, double height, double box[4]) {
    double left = HUGE_VAL, top = HUGE_VAL, right = -HUGE_VAL, bottom = -HUGE_VAL;
    const double corners[4][2] = {{x, y}, {x + width, y}, {x, y + height}, {x + width, y + height}};
    for (const auto& corner : corners) {
        double cx = corner[0], cy = corner[1];
        cairo_matrix_transform_point(&matrix, &cx, &cy);
        left = std::min(left, cx);
        top = std::min(top, cy);
        right = std::max(right, cx);
        bottom = std::max(bottom, cy);
    }
    box[0] = std::floor(left) - 1;
    box[1] = std::floor(top) - 1;
    box[2] = std::ceil(right) + 1;
    box[3] = std::ceil(bottom) + 1;
}

// The room a picture sampled between pixels is given: its box rounded up to this many pixels.
constexpr int kSampledRoom = 32;

int rounded_up(int value, int step) { return (value + step - 1) / step * step; }

// The device area a rectangle covers under a matrix that neither turns nor shears it; none
// under one that does.
std::optional<SeenArea> device_area(const cairo_matrix_t& matrix, double x, double y, double width, double height) {
    if (matrix.xy != 0.0 || matrix.yx != 0.0) return std::nullopt;
    double x1 = x, y1 = y, x2 = x + width, y2 = y + height;
    cairo_matrix_transform_point(&matrix, &x1, &y1);
    cairo_matrix_transform_point(&matrix, &x2, &y2);
    return SeenArea{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

bool same_matrix(const cairo_matrix_t& a, const cairo_matrix_t& b) {
    return a.xx == b.xx && a.yx == b.yx && a.xy == b.xy && a.yy == b.yy && a.x0 == b.x0 && a.y0 == b.y0;
}

// How far from a pivot at the origin the farthest corner of a rectangle stands.
double farthest_corner(double left, double top, double right, double bottom) {
    return std::hypot(std::max(std::abs(left), std::abs(right)), std::max(std::abs(top), std::abs(bottom)));
}

// Where a text's glyphs go in its box, and at what size: worked out once and kept while the
// text, its box, font, format and the drawing's scale stay the same.
TextLayout lay_out_text(cairo_t* cr, const TextString& text, const std::string& shown) {
    const double x = text.header.position.x;
    const double y = text.header.position.y;
    const double width = text.box.width;
    const double height = text.box.height;
    TextLayout layout;
    char face[kFontNameBytes + 1] = {};
    std::memcpy(face, text.font_name, kFontNameBytes);
    layout.face.reset(cairo_toy_font_face_create(
        face, CAIRO_FONT_SLANT_NORMAL, text.font_weight >= 600 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL));
    cairo_save(cr);
    cairo_set_font_face(cr, layout.face.get());
    // The box height sets the character height, as the simulator sizes its gauge fonts.
    layout.size = height;
    cairo_set_font_size(cr, layout.size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, shown.c_str(), &extents);
    // A text wider than its box is set smaller rather than losing its ends.
    if (extents.x_advance > width) {
        layout.size = height * width / extents.x_advance;
        cairo_set_font_size(cr, layout.size);
        cairo_text_extents(cr, shown.c_str(), &extents);
    }
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);

    double left = x;
    if (text.format & kFormatCentre)
        left = x + (width - extents.x_advance) / 2;
    else if (text.format & kFormatRight)
        left = x + width - extents.x_advance;
    const double line = font.ascent + font.descent;
    double top = y;
    if (text.format & kFormatVerticalCentre)
        top = y + (height - line) / 2;
    else if (text.format & kFormatBottom)
        top = y + height - line;

    // The origin goes through the current point, as showing the text would take it.
    cairo_move_to(cr, std::round(left), top + font.ascent);
    double origin_x = 0, origin_y = 0;
    cairo_get_current_point(cr, &origin_x, &origin_y);
    cairo_new_path(cr);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), origin_x, origin_y, shown.c_str(),
                                         static_cast<int>(shown.size()), &glyphs, &count, nullptr, nullptr,
                                         nullptr) == CAIRO_STATUS_SUCCESS) {
        layout.glyphs.assign(glyphs, glyphs + count);
        cairo_glyph_free(glyphs);
    }
    cairo_restore(cr);
    return layout;
}

bool same_layout_key(const TextLayoutKey& a, const TextLayoutKey& b) {
    return a.text == b.text && a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
           a.format == b.format && a.font_weight == b.font_weight && a.font_name == b.font_name &&
           a.xx == b.xx && a.yx == b.yx && a.xy == b.xy && a.yy == b.yy;
}

TextLayoutKey layout_key(cairo_t* cr, const TextString& text, const std::string& shown) {
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    TextLayoutKey key;
    key.text = shown;
    key.x = text.header.position.x;
    key.y = text.header.position.y;
    key.width = text.box.width;
    key.height = text.box.height;
    key.format = text.format;
    key.font_weight = text.font_weight;
    key.font_name.assign(text.font_name, strnlen(text.font_name, kFontNameBytes));
    key.xx = matrix.xx;
    key.yx = matrix.yx;
    key.xy = matrix.xy;
    key.yy = matrix.yy;
    return key;
}

}  // namespace

GaugeRenderer::GaugeRenderer(const PanelHost& host) : host_(host) { install_font_aliases(); }

void GaugeRenderer::draw_text(cairo_t* cr, const TextString& text, const std::string& shown) {
    const double x = text.header.position.x;
    const double y = text.header.position.y;
    const double width = text.box.width;
    const double height = text.box.height;
    if (width <= 0 || height <= 0) return;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, width, height);
    cairo_clip(cr);
    // Pure black is this host's transparent colour, for texts as for pictures: a readout on
    // a black background sits straight on the screen behind it, so an empty one is invisible
    // on a glass display whatever shade its screen is.
    if ((text.background_colour & 0xffffff) != 0) {
        set_colour(cr, text.background_colour);
        cairo_paint(cr);
    }

    TextLayoutKey key = layout_key(cr, text, shown);
    KeptText& kept = texts_[&text];
    if (kept.layout.face == nullptr || !same_layout_key(kept.key, key)) {
        kept.layout = lay_out_text(cr, text, shown);
        kept.key = std::move(key);
    }
    cairo_set_font_face(cr, kept.layout.face.get());
    cairo_set_font_size(cr, kept.layout.size);
    set_colour(cr, text.text_colour);
    if (!kept.layout.glyphs.empty())
        cairo_show_glyphs(cr, kept.layout.glyphs.data(), static_cast<int>(kept.layout.glyphs.size()));
    cairo_restore(cr);
}

namespace {

// The id of the bitmap a reference names: the icon case's own id for a case; -1 for a case
// the module does not have.
int32_t bitmap_id(const PictureRef& ref) {
    if (!ref.is_case) return ref.id;
    if (ref.resources == nullptr || ref.icon_case < 0) return -1;
    return case_picture_id(ref.resources, ref.id, ref.icon_case);
}

}  // namespace

const Picture* GaugeRenderer::picture(const PictureRef& ref, Use use) {
    const int32_t id = bitmap_id(ref);
    if (id < 0) return nullptr;
    const auto key = std::make_tuple(ref.resources, id, ref.black_transparent);
    auto found = pictures_.find(key);
    // Measured when first asked for; decoded when first drawn.
    if (found == pictures_.end()) {
        KeptPicture measured{.picture = measure_picture(ref.resources, id, ref.black_transparent)};
        found = pictures_.emplace(key, std::move(measured)).first;
    }
    KeptPicture& kept = found->second;
    if (!kept.picture) return nullptr;
    if (use == Use::draw) {
        // Short of memory, a picture draws nothing.
        if (kept.picture->surface == nullptr)
            kept.picture->surface = picture_part_surface(ref.resources, id, ref.black_transparent, *kept.picture);
        (drawing_layer_ ? kept.drawn_in_layer : kept.drawn_live) = true;
    }
    return &*kept.picture;
}

void GaugeRenderer::release_layer_pictures() {
    for (auto& [key, kept] : pictures_)
        if (kept.drawn_in_layer && !kept.drawn_live && kept.picture) kept.picture->surface.reset();
    std::erase_if(sampled_, [](const auto& entry) { return entry.second.in_layer; });
}

namespace {

// A picture copied pixel for pixel at (x, y), within the clip when one is given.
void copy_picture(cairo_t* cr, const Picture& picture, double x, double y, const ClipRect* clip) {
    cairo_save(cr);
    if (clip != nullptr) {
        cairo_matrix_t current;
        cairo_get_matrix(cr, &current);
        cairo_set_matrix(cr, &clip->matrix);
        cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
        cairo_clip(cr);
        cairo_set_matrix(cr, &current);
    }
    cairo_set_source_surface(cr, picture.surface.get(), x, y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
}

// The picture's own matrix: the current matrix moved to where the picture's corner goes.
cairo_matrix_t placed_at(const cairo_matrix_t& matrix, double x, double y) {
    cairo_matrix_t placed = matrix;
    cairo_matrix_translate(&placed, x, y);
    return placed;
}

// The device pixels a picture sampled under its own matrix can reach, within the clip when
// one is given; none when they hold no pixel.
std::optional<PixelBox> sampled_box(const cairo_matrix_t& placed, const Picture& picture, const ClipRect* clip) {
    double box[4];
    device_box(placed, 0, 0, picture.part_width, picture.part_height, box);
    if (clip != nullptr) {
        double within[4];
        device_box(clip->matrix, clip->x, clip->y, clip->width, clip->height, within);
        box[0] = std::max(box[0], within[0]);
        box[1] = std::max(box[1], within[1]);
        box[2] = std::min(box[2], within[2]);
        box[3] = std::min(box[3], within[3]);
    }
    // A picture placed absurdly far away (a slider driven by a wild value) lands on no pixel.
    const int left = whole_pixel(box[0]), top = whole_pixel(box[1]);
    const int right = whole_pixel(box[2]), bottom = whole_pixel(box[3]);
    if (right <= left || bottom <= top) return std::nullopt;
    return PixelBox{left, top, right - left, bottom - top};
}

bool same_clip(const std::optional<ClipRect>& kept, const ClipRect* clip) {
    if (kept.has_value() != (clip != nullptr)) return false;
    return clip == nullptr || (same_matrix(kept->matrix, clip->matrix) && kept->x == clip->x && kept->y == clip->y &&
                               kept->width == clip->width && kept->height == clip->height);
}

// Draws the picture, placed at (x, y) under `matrix`, through cairo onto `into`, whose (0, 0)
// is the device pixel (box.left, box.top); `clear` clears the box first.
void draw_through_cairo(cairo_surface_t* into, bool clear, const Picture& picture, cairo_filter_t filter,
                        const cairo_matrix_t& matrix, double x, double y, const PixelBox& box,
                        const ClipRect* clip) {
    const CairoHandle own(cairo_create(into));
    cairo_t* cr = own.get();
    if (clear) {
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_rectangle(cr, 0, 0, box.width, box.height);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    if (clip != nullptr) {
        cairo_translate(cr, -box.left, -box.top);
        cairo_transform(cr, &clip->matrix);
        cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
        cairo_clip(cr);
        cairo_identity_matrix(cr);
    }
    cairo_translate(cr, -box.left, -box.top);
    cairo_transform(cr, &matrix);
    cairo_set_source_surface(cr, picture.surface.get(), x, y);
    cairo_pattern_set_filter(cairo_get_source(cr), filter);
    cairo_paint(cr);
}

}  // namespace

void GaugeRenderer::paint(cairo_t* cr, const SampledKey& key, const Picture& picture, double x, double y,
                          const ClipRect* clip) {
    if (picture.surface == nullptr) return;
    // The visible part stands where it stands in the whole picture.
    x += picture.x;
    y += picture.y;
    const cairo_filter_t filter = filter_for(cr, x, y);
    if (filter == CAIRO_FILTER_NEAREST)
        copy_picture(cr, picture, x, y, clip);
    else
        paint_sampled(cr, key, picture, x, y, filter, clip);
}

// A sampled picture is drawn whole into a picture of its own, on whole pixels, and copied
// from there (a part of it sampled alone through cairo could come out a level away from the
// same part sampled with the rest). Kept while it would be drawn the same, it is not sampled
// again.
void GaugeRenderer::paint_sampled(cairo_t* cr, const SampledKey& key, const Picture& picture, double x, double y,
                                  cairo_filter_t filter, const ClipRect* clip) {
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    const cairo_matrix_t placed = placed_at(matrix, x, y);
    const std::optional<PixelBox> box = sampled_box(placed, picture, clip);
    if (!box) return;
    SampledDraw& kept = sampled_[key];
    if (!kept.current(picture, filter, placed, clip)) kept.sample(picture, filter, matrix, x, y, *box, clip);
    kept.in_layer = drawing_layer_;
    kept.copy_onto(cr, *box);
}

bool GaugeRenderer::SampledDraw::current(const Picture& shown, cairo_filter_t shown_filter,
                                         const cairo_matrix_t& placed, const ClipRect* shown_clip) const {
    return surface != nullptr && picture == &shown && filter == shown_filter && same_matrix(matrix, placed) &&
           same_clip(clip, shown_clip);
}

void GaugeRenderer::SampledDraw::sample(const Picture& shown, cairo_filter_t shown_filter,
                                        const cairo_matrix_t& shown_matrix, double x, double y, const PixelBox& box,
                                        const ClipRect* shown_clip) {
    // A turning picture's box grows and shrinks a little from one turn to the next: its own
    // picture is made with room to spare and kept while the box fits in it, so that it is not
    // made again every time. Only the box's part of it is used.
    const int room_width = rounded_up(box.width, kSampledRoom);
    const int room_height = rounded_up(box.height, kSampledRoom);
    const bool fits = surface != nullptr && cairo_image_surface_get_width(surface.get()) >= box.width &&
                      cairo_image_surface_get_height(surface.get()) >= box.height &&
                      cairo_image_surface_get_width(surface.get()) <= room_width + kSampledRoom &&
                      cairo_image_surface_get_height(surface.get()) <= room_height + kSampledRoom;
    const bool made = !fits;
    if (made) {
        // The old pixels are given back first, for the new picture to take.
        surface.reset();
        surface.reset(new_image_surface(CAIRO_FORMAT_ARGB32, room_width, room_height));
    }
    const cairo_matrix_t placed = placed_at(shown_matrix, x, y);
    // Sampled between four pixels by the panel's own sampler (every turned needle, card and
    // sphere); through cairo when shrunk so far that all it covers is averaged, or when seen
    // through a turned window.
    std::optional<SeenArea> seen;
    if (shown_clip != nullptr)
        seen = device_area(shown_clip->matrix, shown_clip->x, shown_clip->y, shown_clip->width, shown_clip->height);
    cairo_matrix_t device_to_picture = placed;
    const bool sampled = shown_filter == CAIRO_FILTER_BILINEAR && (shown_clip == nullptr || seen) &&
                         cairo_matrix_invert(&device_to_picture) == CAIRO_STATUS_SUCCESS &&
                         sample_picture(shown.surface.get(), device_to_picture, box, seen ? &*seen : nullptr,
                                        surface.get(), &drawn);
    if (!sampled) {
        drawn = {0, 0, box.width, box.height};
        // A picture made anew is clear already; one kept is cleared first.
        draw_through_cairo(surface.get(), !made, shown, shown_filter, shown_matrix, x, y, box, shown_clip);
        cairo_surface_flush(surface.get());
    }
    picture = &shown;
    filter = shown_filter;
    matrix = placed;
    clip = shown_clip != nullptr ? std::optional<ClipRect>(*shown_clip) : std::nullopt;
}

void GaugeRenderer::SampledDraw::copy_onto(cairo_t* cr, const PixelBox& box) const {
    // Only the part that is not all clear is drawn: clear pixels leave what lies beneath.
    if (drawn.width <= 0 || drawn.height <= 0) return;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, surface.get(), box.left, box.top);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, box.left + drawn.left, box.top + drawn.top, drawn.width, drawn.height);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Each look drawn, for one element.
struct GaugeRenderer::Drawing {
    GaugeRenderer& renderer;
    cairo_t* cr;
    const SampledKey& key;

    void operator()(const Nothing&) const {}

    void operator()(const Upright& look) const {
        if (const Picture* shown = renderer.picture(look.picture, Use::draw))
            renderer.paint(cr, key, *shown, look.x, look.y);
    }

    void operator()(const Turned& look) const {
        const Picture* shown = renderer.picture(look.picture, Use::draw);
        if (shown == nullptr) return;
        const Element& element = look.element;
        cairo_save(cr);
        cairo_translate(cr, element.position.x, element.position.y);
        cairo_rotate(cr, look.degrees * kDegrees);
        renderer.paint(cr, key, *shown, -element.offset.x, -element.offset.y);
        cairo_restore(cr);
    }

    void operator()(const SeenThrough& look) const {
        const Picture* texture = renderer.picture(look.texture, Use::draw);
        const Picture* window = renderer.picture(look.window, Use::draw);
        if (texture == nullptr || window == nullptr) return;
        const Element& element = look.element;
        const ElementState& state = look.state;
        const double x = element.position.x;
        const double y = element.position.y;
        // The texture is seen only through its window.
        ClipRect seen_through{.x = x, .y = y, .width = double(window->width), .height = double(window->height)};
        cairo_get_matrix(cr, &seen_through.matrix);
        cairo_save(cr);
        // The texture's centre sits on the offset point and turns about it, counterclockwise
        // for positive values. The shift moves the point of the texture that the window looks
        // at along the texture's own axes, so the picture moves the other way: the situation
        // display's deviation bar (a negative shift for a course to the right) moves right, as
        // the attitude display's localizer pointer driven by the same deviation does.
        cairo_translate(cr, element.offset.x, element.offset.y);
        cairo_rotate(cr, -state.sprite_rotation * kDegrees);
        cairo_translate(cr, -state.sprite_x, -state.sprite_y);
        renderer.paint(cr, key, *texture, -texture->width / 2.0, -texture->height / 2.0, &seen_through);
        cairo_restore(cr);
        const SampledKey window_key{std::get<0>(key), std::get<1>(key), 1};
        renderer.paint(cr, window_key, *window, x, y);
    }

    void operator()(const Boxed& look) const { renderer.draw_text(cr, look.text, look.shown); }
};

void GaugeRenderer::draw_element(cairo_t* cr, InstanceId instance, const panel_abi::ResourceDirectory* resources,
                                 const ElementState& state) {
    const SampledKey key{instance, state.element, 0};
    visit_look(resources, state, Drawing{*this, cr, key});
}

// How far from its pivot the farthest point of each look's turning picture stands.
struct GaugeRenderer::Reaching {
    GaugeRenderer& renderer;

    // A needle: the farthest corner of its visible part.
    double operator()(const Turned& look) const {
        const Picture* shown = renderer.picture(look.picture, Use::measure);
        if (shown == nullptr || shown->part_width == 0) return 0;
        const double left = shown->x - look.element.offset.x;
        const double top = shown->y - look.element.offset.y;
        return farthest_corner(left, top, left + shown->part_width, top + shown->part_height);
    }

    // A sprite: the texture turns about the offset point; what is seen of it lies in the window.
    double operator()(const SeenThrough& look) const {
        const Picture* window = renderer.picture(look.window, Use::measure);
        if (window == nullptr) return 0;
        const Element& element = look.element;
        const double left = element.position.x - element.offset.x;
        const double top = element.position.y - element.offset.y;
        return farthest_corner(left, top, left + window->width, top + window->height);
    }

    // Nothing else turns.
    double operator()(const auto&) const { return 0; }
};

namespace {

// Where a picture drawn at (x, y) puts visible pixels.
DesignBox picture_box(const Picture* picture, double x, double y) {
    if (picture == nullptr || picture->part_width == 0) return {};
    const double left = x + picture->x;
    const double top = y + picture->y;
    return {left, top, left + picture->part_width, top + picture->part_height};
}

}  // namespace

// The box in design pixels that each look's drawing can touch.
struct GaugeRenderer::Boxing {
    GaugeRenderer& renderer;

    DesignBox operator()(const Nothing&) const { return {}; }

    DesignBox operator()(const Upright& look) const {
        return picture_box(renderer.picture(look.picture, Use::measure), look.x, look.y);
    }

    // The needle's visible part turned as it stands, within the circle about its pivot that
    // holds its farthest visible pixel (a round compass card's box is the card's, not that of
    // its turned square; a bug on the card's rim has a box of its own size), and a pixel more
    // all round, which filtering spreads it by. Without clear pixels, the farthest visible
    // pixel is the visible part's farthest corner.
    DesignBox operator()(const Turned& look) const {
        const Picture* shown = renderer.picture(look.picture, Use::measure);
        if (shown == nullptr || shown->part_width <= 0 || shown->part_height <= 0) return {};
        const Element& element = look.element;
        const double x = element.position.x;
        const double y = element.position.y;
        const double reach = look.picture.black_transparent ? reach_of_visible_pixels(look) : Reaching{renderer}(look);
        cairo_matrix_t turned;
        cairo_matrix_init_translate(&turned, x, y);
        cairo_matrix_rotate(&turned, look.degrees * kDegrees);
        double part[4];
        device_box(turned, shown->x - element.offset.x, shown->y - element.offset.y, shown->part_width,
                   shown->part_height, part);
        const double radius = reach + 1;
        return {std::max(part[0], x - radius), std::max(part[1], y - radius), std::min(part[2], x + radius),
                std::min(part[3], y + radius)};
    }

    // The texture shows through the clear parts of its window: the whole window counts.
    DesignBox operator()(const SeenThrough& look) const {
        const Picture* window = renderer.picture(look.window, Use::measure);
        if (window == nullptr) return {};
        const double x = look.element.position.x;
        const double y = look.element.position.y;
        return {x, y, x + window->width, y + window->height};
    }

    DesignBox operator()(const Boxed& look) const {
        const double x = look.text.header.position.x;
        const double y = look.text.header.position.y;
        return {x, y, x + look.text.box.width, y + look.text.box.height};
    }

    // How far the pixels of a needle with clear pixels that are not pure black reach from its
    // pivot: read from its bitmap once, and again only when what it was read from changes.
    double reach_of_visible_pixels(const Turned& look) const {
        const Element& element = look.element;
        const PictureRef& ref = look.picture;
        NeedleReach& kept = renderer.needle_reach_[&element];
        const NeedleReach::From from{ref.resources, ref.id, element.offset.x, element.offset.y};
        if (!(kept.from == from)) {
            kept.from = from;
            kept.reach = reach_not_black(ref.resources, ref.id, element.offset.x, element.offset.y);
        }
        return kept.reach;
    }
};

DesignBox GaugeRenderer::element_box(InstanceId instance, const ElementState& state) {
    if (!state.drawn || state.element == nullptr) return {};
    return visit_look(host_.resources_of(instance), state, Boxing{*this});
}

double GaugeRenderer::turn_reach(InstanceId instance, const ElementState& state) {
    if (state.element == nullptr) return 0;
    return visit_look(host_.resources_of(instance), state, Reaching{*this});
}

void GaugeRenderer::draw(cairo_t* cr, InstanceId instance, double x, double y, double width, double height) {
    const auto& states = host_.elements(instance);
    draw_elements(cr, instance, states, 0, states.size(), x, y, width, height);
}

void GaugeRenderer::draw_elements(cairo_t* cr, InstanceId instance, const std::vector<ElementState>& states,
                                  size_t first, size_t last, double x, double y, double width, double height) {
    const ImageSize design = host_.design_size(instance);
    if (design.width <= 0 || design.height <= 0 || width <= 0 || height <= 0) return;
    const panel_abi::ResourceDirectory* resources = host_.resources_of(instance);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, width / design.width, height / design.height);
    cairo_rectangle(cr, 0, 0, design.width, design.height);
    cairo_clip(cr);
    last = std::min(last, states.size());
    for (size_t index = first; index < last; ++index)
        if (states[index].drawn) draw_element(cr, instance, resources, states[index]);
    cairo_restore(cr);
}

void GaugeRenderer::draw_layer_elements(cairo_t* cr, InstanceId instance, const std::vector<ElementState>& states,
                                        size_t first, size_t last, double x, double y, double width, double height) {
    drawing_layer_ = true;
    draw_elements(cr, instance, states, first, last, x, y, width, height);
    drawing_layer_ = false;
}

cairo_surface_t* GaugeRenderer::draw_alone(InstanceId instance) {
    const ImageSize design = host_.design_size(instance);
    const int width = design.width > 0 ? design.width : 1;
    const int height = design.height > 0 ? design.height : 1;
    cairo_surface_t* surface = new_image_surface(CAIRO_FORMAT_ARGB32, width, height);
    const CairoHandle cr(cairo_create(surface));
    draw(cr.get(), instance, 0, 0, width, height);
    return surface;
}

}  // namespace panel_view
