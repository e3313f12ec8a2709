// The names under which a manifest finds the entertainment player's drawings.
#include "drawings.h"

namespace picture_builder {

namespace {

// Wraps one fixed display case in a function with the three-argument signature the drawing table
// takes, so each case gets its own entry.
template <int N>
void display(cairo_t* cr, int width, int height) {
    // N indexes the display cases of draw_radio_display and must stay within 0 to 12: 0 is the CD,
    // 1 to 6 are FM 101 to 106, and 7 to 12 are AM 1110 to AM 1160.
    draw_radio_display(cr, width, height, N);
}

template <int N>
void presets(cairo_t* cr, int width, int height) {
    // N is the preset key with the red bar, 0 to 5 for keys 1 to 6; the face itself passes -1 so
    // that no bar shows.
    draw_radio_presets(cr, width, height, N);
}

template <int N>
void sources(cairo_t* cr, int width, int height) {
    // N is the lit source key: 0 for CD, 1 for FM, 2 for AM; the face passes -1 to leave all of
    // them unlit.
    draw_radio_sources(cr, width, height, N);
}

// Each entry gives the name a manifest uses, a description and the function that draws it.
constexpr Drawing kRadioDrawings[] = {
    {"radio_face", "entertainment player face, player off", draw_radio_face},
    {"radio_extra_keys", "entertainment player: + and - keys and three small keys, backlit",
     draw_radio_extra_keys},
    {"radio_power_lamp", "entertainment player: the blue power lamp, lit", draw_radio_power_lamp},
    {"radio_display_cd", "entertainment player display: CD", display<0>},
    {"radio_display_fm101", "entertainment player display: FM 101", display<1>},
    {"radio_display_fm102", "entertainment player display: FM 102", display<2>},
    {"radio_display_fm103", "entertainment player display: FM 103", display<3>},
    {"radio_display_fm104", "entertainment player display: FM 104", display<4>},
    {"radio_display_fm105", "entertainment player display: FM 105", display<5>},
    {"radio_display_fm106", "entertainment player display: FM 106", display<6>},
    {"radio_display_am1110", "entertainment player display: AM 1110", display<7>},
    {"radio_display_am1120", "entertainment player display: AM 1120", display<8>},
    {"radio_display_am1130", "entertainment player display: AM 1130", display<9>},
    {"radio_display_am1140", "entertainment player display: AM 1140", display<10>},
    {"radio_display_am1150", "entertainment player display: AM 1150", display<11>},
    {"radio_display_am1160", "entertainment player display: AM 1160", display<12>},
    {"radio_presets_1", "entertainment player preset keys, red bar under key 1", presets<0>},
    {"radio_presets_2", "entertainment player preset keys, red bar under key 2", presets<1>},
    {"radio_presets_3", "entertainment player preset keys, red bar under key 3", presets<2>},
    {"radio_presets_4", "entertainment player preset keys, red bar under key 4", presets<3>},
    {"radio_presets_5", "entertainment player preset keys, red bar under key 5", presets<4>},
    {"radio_presets_6", "entertainment player preset keys, red bar under key 6", presets<5>},
    {"radio_source_cd", "entertainment player source keys, CD lit", sources<0>},
    {"radio_source_fm", "entertainment player source keys, FM lit", sources<1>},
    {"radio_source_am", "entertainment player source keys, AM lit", sources<2>},
    {"radio_volume_pointer", "entertainment player volume pointer (turns about (1, 4))",
     draw_radio_volume_pointer},
};

}  // namespace

// The span views a table with static storage, so it stays valid for the whole run.
std::span<const Drawing> radio_drawings() { return kRadioDrawings; }

}  // namespace picture_builder
