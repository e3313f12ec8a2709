/*
 * Keeps the registry of pictures drawn by code: a fixed table of this file's drawings, joined once
 * with the entertainment player's drawings into a single list that callers list or search by name.
 * The joined list is built on the first call and kept for the rest of the run, so the span and
 * pointers handed out stay valid. Lookup is a linear scan that returns the first entry with a
 * matching name, so of two entries sharing a name only the earlier is ever found.
 */
#include "drawings.h"

#include <vector>

namespace picture_builder {

namespace {

// Add a drawing here, with its function in a file of its own.
constexpr Drawing kDrawings[] = {
    {.name = "calibration",
     .description = "test chart for the picture pipeline: pure black holes, nearly black "
                    "patches, flat fills and a gradient of more colours than a palette holds",
     .draw = draw_calibration},
    {.name = "twin_needle_halttff",
     .description = "twin-needle engine gauge face: turbine inlet temperature and fuel flow",
     .draw = draw_twin_needle_halttff},
    {.name = "twin_needle_halfuel",
     .description = "twin-needle engine gauge face: left and right fuel quantity",
     .draw = draw_twin_needle_halfuel},
    {.name = "twin_needle_halchvc",
     .description = "twin-needle engine gauge face: cylinder head temperature and suction",
     .draw = draw_twin_needle_halchvc},
    {.name = "twin_needle_halmprp",
     .description = "twin-needle engine gauge face: manifold pressure and engine speed",
     .draw = draw_twin_needle_halmprp},
    {.name = "twin_needle_halotop",
     .description = "twin-needle engine gauge face: oil temperature and oil pressure",
     .draw = draw_twin_needle_halotop},
};

}  // namespace

// The table's own drawings come first, then radio_drawings() in its own order; the function-local
// static is initialised once, on first use.
std::span<const Drawing> drawings() {
    static const std::vector<Drawing> all = [] {
        std::vector<Drawing> list(std::begin(kDrawings), std::end(kDrawings));
        for (const Drawing& drawing : radio_drawings()) list.push_back(drawing);
        return list;
    }();
    return all;
}

// Returns nullptr when no drawing has that name; the comparison is exact and case-sensitive.
const Drawing* find_drawing(std::string_view name) {
    for (const Drawing& drawing : drawings())
        if (name == drawing.name) return &drawing;
    return nullptr;
}

}  // namespace picture_builder
