// Image surfaces whose pixels are mapped and populated in one step, and kept for the next
// surface when one is destroyed.
#pragma once

#include <cairo.h>

#include <cstddef>

namespace panel_view {

// A new, clear image surface, as cairo_image_surface_create makes it. The pixels of a large
// one are mapped from the system and populated in one call instead of being faulted in a page
// at a time as they are first written (on a virtual machine, each such fault costs about as
// much as copying the page many times over). When the surface is destroyed its pixels are
// kept, up to a few frames' worth, for the next surface that fits in them: memory already
// written is much cheaper to write again than memory written for the first time. Check
// cairo_surface_status as for any surface.
cairo_surface_t* new_image_surface(cairo_format_t format, int width, int height);

// Gives the kept pixels of destroyed surfaces back to the system, the largest first, until
// no more than `keep_bytes` are kept.
void release_spare_pixel_memory(size_t keep_bytes = 0);

}  // namespace panel_view
