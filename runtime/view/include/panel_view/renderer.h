// Draws placed gauges with cairo from the host's element states: bitmaps, needles turned
// about their pivot, sliders, icon cases, sprites clipped by their window, and texts in
// their box. A picture is measured from the module's resources when first asked for and
// decoded when first drawn; both are kept, except the pixels of pictures that only layers
// show, which are given back once the layers are drawn (release_layer_pictures).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "panel_host/panel_host.h"
#include "panel_view/cairo_handles.h"
#include "panel_view/drawn_state.h"
#include "panel_view/picture_sampling.h"
#include "panel_view/picture.h"

namespace panel_view {

using panel_host::ElementState;
using panel_host::InstanceId;
using panel_host::PanelHost;

// Which of its module's pictures an element shows (defined beside the looks the renderer
// tells element kinds apart by).
struct PictureRef;

// A rectangle drawing is limited to, in the user space of its own matrix.
struct ClipRect {
    cairo_matrix_t matrix{1, 0, 0, 1, 0, 0};
    double x = 0, y = 0, width = 0, height = 0;
};

// Makes the gauges' font names resolve ("GLASS GAUGE" to B612, "Courier New" to Liberation
// Mono). Called once before the first text is drawn; later calls do nothing.
void install_font_aliases();

// Hand back the fonts and patterns cairo and fontconfig keep process-wide, and the spare pixel
// memory, once nothing draws any more (after the last renderer is gone), so that a leak
// checker sees a clean exit.
void release_drawing_caches();

// What a text's layout depends on: the text, its box, font and format, and the drawing's
// scale and turn.
struct TextLayoutKey {
    std::string text;
    double x = 0, y = 0, width = 0, height = 0;
    uint32_t format = 0;
    int32_t font_weight = 0;
    std::string font_name;
    double xx = 1, yx = 0, xy = 0, yy = 1;
};

// A text laid out: its font, the size that fits the box, and its glyphs in place.
struct TextLayout {
    FontFaceHandle face;
    double size = 0;
    std::vector<cairo_glyph_t> glyphs;
};

class GaugeRenderer {
public:
    explicit GaugeRenderer(const PanelHost& host);
    GaugeRenderer(const GaugeRenderer&) = delete;
    GaugeRenderer& operator=(const GaugeRenderer&) = delete;

    // Draw the instance as its last frame left it, its design size scaled onto the rectangle.
    void draw(cairo_t* cr, InstanceId instance, double x, double y, double width, double height);
    // Draw the elements [first, last) of the instance in the given states (one for each of
    // its elements, in order), its design size scaled onto the rectangle.
    void draw_elements(cairo_t* cr, InstanceId instance, const std::vector<ElementState>& states, size_t first,
                       size_t last, double x, double y, double width, double height);
    // The same, into a layer that is kept and copied from: what only layers show is given
    // back by release_layer_pictures once the layers are drawn.
    void draw_layer_elements(cairo_t* cr, InstanceId instance, const std::vector<ElementState>& states,
                             size_t first, size_t last, double x, double y, double width, double height);
    // Gives back the pixels of every picture drawn so far only into layers, and the sampled
    // copies drawn into layers. A picture drawn again later is decoded again; its size and
    // visible part stay known meanwhile.
    void release_layer_pictures();

    // How far from its pivot, in design pixels, the farthest point of an element's turning
    // picture stands (a needle's picture, the window a sprite is seen through); 0 for an
    // element that does not turn.
    double turn_reach(InstanceId instance, const ElementState& state);

    // The box in the instance's design pixels that an element's drawing can touch as its
    // state stands (empty when it draws nothing).
    DesignBox element_box(InstanceId instance, const ElementState& state);

    // The instance alone at its design size, as an image surface (caller destroys it).
    cairo_surface_t* draw_alone(InstanceId instance);

private:
    // What a picture is asked for: to be drawn (its pixels are needed) or to be measured
    // (its size and visible part are enough).
    enum class Use { draw, measure };
    // The picture an element asks for, null when the module has no such bitmap (or the icon
    // no such case). A picture asked for to be drawn has its pixels.
    const Picture* picture(const PictureRef& ref, Use use);

    // What is done with each look an element can have (a picture upright, a needle's picture
    // turned, a sprite's texture seen through its window, a text in its box): drawn, boxed,
    // and measured for how far it turns.
    struct Drawing;
    struct Boxing;
    struct Reaching;
    // An element's picture drawn: which element of which instance, and which of its pictures.
    using SampledKey = std::tuple<InstanceId, const panel_abi::Element*, int>;
    void draw_element(cairo_t* cr, InstanceId instance, const panel_abi::ResourceDirectory* resources,
                      const ElementState& state);

    // A picture placed at (x, y) in the current user space: copied when it lands on whole
    // pixels, otherwise sampled once into a picture of its own kept under `key` (see
    // SampledDraw) and copied from there.
    void paint(cairo_t* cr, const SampledKey& key, const Picture& picture, double x, double y,
               const ClipRect* clip = nullptr);
    // The same for a picture that does not land on whole pixels, `filter` its filter.
    void paint_sampled(cairo_t* cr, const SampledKey& key, const Picture& picture, double x, double y,
                       cairo_filter_t filter, const ClipRect* clip);
    // A text in its box; its layout is kept while what it depends on stays the same.
    void draw_text(cairo_t* cr, const panel_abi::TextString& text, const std::string& shown);

    struct KeptText {
        TextLayoutKey key;
        TextLayout layout;
    };

    // A picture sampled between pixels, as it was last drawn for one element, with what it
    // was drawn from (where it lands on whole pixels follows from these).
    struct SampledDraw {
        SurfaceHandle surface;
        const Picture* picture = nullptr;
        cairo_filter_t filter = CAIRO_FILTER_NEAREST;
        cairo_matrix_t matrix{1, 0, 0, 1, 0, 0};  // the picture's own matrix, its place included
        std::optional<ClipRect> clip;
        PixelBox drawn;         // the part of the surface that is not all clear
        bool in_layer = false;  // last drawn into a layer

        // Whether it is the picture as it would be drawn now, placed by `placed`.
        bool current(const Picture& picture, cairo_filter_t filter, const cairo_matrix_t& placed,
                     const ClipRect* clip) const;
        // Samples the picture, placed at (x, y) under `matrix`, onto the device pixels `box`.
        void sample(const Picture& picture, cairo_filter_t filter, const cairo_matrix_t& matrix, double x,
                    double y, const PixelBox& box, const ClipRect* clip);
        // Copies the part that is not all clear onto the device pixels `box` of `cr`.
        void copy_onto(cairo_t* cr, const PixelBox& box) const;
    };

    // A bitmap as kept: none when the module has no such bitmap or it cannot be decoded.
    // Its pixels are decoded when it is first drawn, and given back (surface null, its
    // shape kept) when only layers have drawn it.
    struct KeptPicture {
        std::optional<Picture> picture;
        bool drawn_live = false;      // drawn for an element drawn over the layers
        bool drawn_in_layer = false;  // drawn into a layer
    };

    const PanelHost& host_;
    // Every bitmap asked for, kept; one the module does not have is kept as none.
    std::map<std::tuple<const panel_abi::ResourceDirectory*, int32_t, bool>, KeptPicture> pictures_;
    bool drawing_layer_ = false;  // what is drawn now goes into a layer
    std::unordered_map<const panel_abi::TextString*, KeptText> texts_;
    // How far the visible pixels of a needle with clear pixels reach from its pivot, measured
    // when first asked, with what it was measured from.
    struct NeedleReach {
        struct From {
            const panel_abi::ResourceDirectory* resources = nullptr;
            int32_t image_id = -1;
            int32_t pivot_x = 0, pivot_y = 0;
            bool operator==(const From&) const = default;
        } from;
        double reach = 0;
    };
    std::unordered_map<const panel_abi::Element*, NeedleReach> needle_reach_;
    std::map<SampledKey, SampledDraw> sampled_;
};

}  // namespace panel_view
