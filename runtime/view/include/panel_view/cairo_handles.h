// Owning handles for the cairo objects the view makes: each destroys its object when it goes.
#pragma once

#include <cairo.h>

#include <memory>

namespace panel_view {

struct CairoDestroy {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
};

using CairoHandle = std::unique_ptr<cairo_t, CairoDestroy>;
using SurfaceHandle = std::unique_ptr<cairo_surface_t, CairoDestroy>;
using FontFaceHandle = std::unique_ptr<cairo_font_face_t, CairoDestroy>;

}  // namespace panel_view
