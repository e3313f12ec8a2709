// The altitude preselectors' static data: one face and element tree, made once for each of
// the three gauges (each with its own altitude readout), the mouse list the two panel
// instruments share, the display-only list of the virtual cockpit's copy, and the headers.
#include "module_hooks.h"
#include "panel_abi/mouse_list.h"
#include "panel_abi/vocabulary.h"
#include "preselector.h"

namespace autoflight {

using namespace panel_abi;

namespace {

constexpr uint32_t kFaceFlags = 0x1;
constexpr uint32_t kLegendFlags = 0x7;
constexpr uint32_t kReadoutFlags = 0x8006;
constexpr uint32_t kPreselectorWidthMm = 300;

// A one-case annunciation in the display window; power failures blank it, the face stays.
constexpr Icon legend(GaugeHeader* gauge, int32_t image_id, Point position,
                      ElementCallback lit) {
    return Icon{
        .header = {.kind = kIcon,
                   .image_id = image_id,
                   .position = position,
                   .gauge = gauge,
                   .failures = failure::kElectricalBlank,
                   .image_flags = kLegendFlags},
        .source = {.token = token::kNone},
        .case_count = 1,
        .callback = lit,
    };
}

// A readout in the display window, black on its yellow-tan.
constexpr TextString readout(GaugeHeader* gauge, Point position, ImageSize box,
                             int32_t characters, uint32_t shows, ElementCallback text) {
    return TextString{
        .header = {.kind = kTextString,
                   .image_id = kNoImage,
                   .position = position,
                   .gauge = gauge,
                   .failures = failure::kElectricalBlank,
                   .image_flags = kReadoutFlags},
        .sources = {{.token = shows}, {.token = token::kNone}, {.token = token::kNone}},
        .box = box,
        .text_colour = 0x080808,
        .background_colour = 0x66b4cf,
        .highlight_colour = 0x080808,
        .font_name = "GLASS GAUGE",
        .font_weight = 400,
        .char_set = 1,
        .format = kTextCentred,
        .char_count = characters,
        .highlights = nullptr,
        .font_size = 0,
        .callback = text,
    };
}

// The preselector's face and what its window shows, for the gauge kGauge whose altitude
// readout is kAltitudeText.
template <GaugeHeaderLater* kGauge, ElementCallback kAltitudeText>
struct PreselectorFace {
    static constexpr GaugeHeader* gauge = &kGauge->header;

    static constinit inline Icon ent = legend(gauge, 5123, {45, 24}, ent_case);
    static constinit inline Icon alt = legend(gauge, 5133, {45, 46}, alt_case);
    static constinit inline Icon baro = legend(gauge, 5130, {142, 46}, baro_case);
    static constinit inline Icon sel = legend(gauge, 5126, {65, 46}, sel_case);
    static constinit inline Icon alr = legend(gauge, 5129, {85, 46}, alr_case);
    static constinit inline Icon dh = legend(gauge, 5136, {108, 46}, dh_case);
    static constinit inline Icon vs = legend(gauge, 5139, {125, 46}, vs_select_case);
    static constinit inline TextString vertical_speed_readout =
        readout(gauge, {124, 28}, {34, 15}, 3, token::kVerticalSpeedTarget,
                target_vertical_speed_text);
    static constinit inline TextString altitude_readout =
        readout(gauge, {74, 28}, {46, 15}, 4, token::kAltitudeTarget, kAltitudeText);

    static constinit inline Element* children[] = {
        &ent.header, &alt.header, &baro.header, &sel.header, &alr.header, &dh.header,
        &vs.header,  &vertical_speed_readout.header, &altitude_readout.header,
        nullptr,
    };

    static constinit inline StaticImage face = {
        .header = {.kind = kStaticImage,
                   .image_id = 5120,
                   .position = {0, 0},
                   .gauge = gauge,
                   .children = children,
                   .failures = nullptr,
                   .image_flags = kFaceFlags},
        .image = nullptr,
    };

    static constinit inline Element* element_list[] = {&face.header};
};

using AltPreselectorFace = PreselectorFace<&altpreselector_gauge, alerting_altitude_text>;
using VcAltPreselectorFace = PreselectorFace<&vcaltpreselector_gauge, display_altitude_text>;
using AltPreselectorNoSoundFace = PreselectorFace<&altpreselectornosnd_gauge, altitude_text>;

// The buttons and the knob of the two panel instruments.
constinit MouseArea mouse_list[] = {
    mouse_group({0, 0, 0, 0}),
    push_button({9, 29, 20, 10}, dta_pressed),
    push_button({9, 53, 20, 10}, bar_pressed),
    push_button({30, 78, 20, 10}, alt_pressed),
    push_button({93, 78, 20, 10}, dh_pressed),
    push_button({127, 78, 20, 10}, vs_pressed),
    push_button({162, 78, 20, 10}, man_pressed),
    push_button({61, 78, 20, 10}, alr_pressed),
    // The knob: its left side turns it down, its right side up, its centre pulls it.
    mouse_handler_area({175, 38, 14, 14}, kCursorDecrease, kMouseLeftClick,
                       preselector_knob_decreased),
    mouse_handler_area({201, 38, 12, 14}, kCursorIncrease, kMouseLeftClick,
                       preselector_knob_increased),
    push_button({192, 42, 6, 6}, tenths_pulled),
    mouse_group_end(),
    mouse_list_end(),
};

// The virtual cockpit's copy takes no clicks.
constinit MouseArea display_only_mouse_list[] = {
    mouse_group({0, 0, 0, 0}),
    mouse_group_end(),
    mouse_list_end(),
};

constexpr GaugeHeader preselector_header(const char* name, Element** element_list,
                                         MouseArea* mouse_areas, GaugeCallback callback) {
    return GaugeHeader{.version = kHeaderVersion320,
                       .name = name,
                       .element_list = element_list,
                       .hooks = module_hooks,
                       .reserved = 0,
                       .default_width_mm = kPreselectorWidthMm,
                       .mouse_list = mouse_areas,
                       .gauge_callback = callback};
}

}  // namespace

constinit GaugeHeaderLater altpreselector_gauge = {
    .header = preselector_header("altpreselector", AltPreselectorFace::element_list, mouse_list,
                                 altpreselector_callback),
};

constinit GaugeHeaderLater vcaltpreselector_gauge = {
    .header = preselector_header("vcaltpreselector", VcAltPreselectorFace::element_list,
                                 display_only_mouse_list, nullptr),
};

constinit GaugeHeaderLater altpreselectornosnd_gauge = {
    .header = preselector_header("altpreselectornosnd", AltPreselectorNoSoundFace::element_list,
                                 mouse_list, nullptr),
};

}  // namespace autoflight
