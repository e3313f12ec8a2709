// The pictures of a loaded module as cairo surfaces.
#pragma once

#include <cstdint>
#include <optional>

#include "panel_abi/resources.h"
#include "panel_view/picture.h"

namespace panel_view {

// The bitmap of that id measured, without its pixels (surface null): its size and, when
// pure black is transparent, where its visible part lies; none when the module has no such
// bitmap or it cannot be decoded.
std::optional<Picture> measure_picture(const panel_abi::ResourceDirectory* resources, int32_t id,
                                       bool black_transparent);

// How far the pixels of the bitmap of that id that are not pure black reach from its point
// (x, y): the distance to the farthest corner of any of them; 0 when none is or the bitmap
// cannot be read.
double reach_not_black(const panel_abi::ResourceDirectory* resources, int32_t id, double x, double y);

// The visible part of a picture measured as `shape`, decoded into a new image surface (pure
// black made clear when asked); null when it has no visible part or cannot be decoded.
SurfaceHandle picture_part_surface(const panel_abi::ResourceDirectory* resources, int32_t id,
                                      bool black_transparent, const Picture& shape);

// The id of icon case `icon_case`: the case-th bitmap resource counting upward from
// `first_id`; -1 when there is none.
int32_t case_picture_id(const panel_abi::ResourceDirectory* resources, int32_t first_id, int icon_case);

}  // namespace panel_view
