// The pictures of a loaded module as cairo surfaces.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "panel_abi/resources.h"
#include "panel_view/picture.h"

namespace panel_view {

// The bitmap of that id as a new image surface (pure black transparent when asked),
// or null when the module has no such bitmap or it cannot be decoded.
cairo_surface_t* picture_surface(const panel_abi::ResourceDirectory* resources, int32_t id, bool black_transparent);

// The visible part of a whole picture, which it takes over (destroyed when a smaller copy is
// made).
Picture visible_part(cairo_surface_t* whole);

// The id of icon case `icon_case`: the case-th bitmap resource counting upward from
// `first_id`; -1 when there is none.
int32_t case_picture_id(const panel_abi::ResourceDirectory* resources, int32_t first_id, int icon_case);

}  // namespace panel_view
