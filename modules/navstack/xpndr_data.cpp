// The transponder's static data: header, element tree and mouse list.
#include "module_hooks.h"
#include "panel_abi/mouse_list.h"
#include "panel_abi/vocabulary.h"
#include "xpndr.h"

namespace navstack {

using namespace panel_abi;

namespace {

using namespace xpndr;

constexpr uint32_t kFaceFlags = 0x1;
constexpr uint32_t kCodeFlags = 0x6;
constexpr uint32_t kDisplayTextFlags = 0x8006;

constexpr uint32_t kYellow = 0x00ffff;
constexpr uint32_t kOrange = 0x0080ff;
constexpr uint32_t kBlack = 0x000000;

constexpr int32_t kDisplayFontWeight = 500;
constexpr int32_t kCodeFontWeight = 700;
constexpr uint32_t kDefaultCharSet = 1;

// Power failures blank the texts; the transponder's own failure is attached with no action.
const FailureRecord kTextFailures[] = {
    {.key = failure::kElectrical, .action = kFailureActionBlank, .reserved = 0},
    {.key = failure::kAvionics, .action = kFailureActionBlank, .reserved = 0},
    {.key = failure::kTransponder, .action = kFailureActionNone, .reserved = 0},
    {.key = 0, .action = 0, .reserved = 0},
};

// One sequence per digit of the code; the gauge never selects one.
const HighlightSequence kCodeDigitSequences[] = {
    {.sequence_id = 10, .first_char = 0, .last_char = 0},
    {.sequence_id = 11, .first_char = 1, .last_char = 1},
    {.sequence_id = 12, .first_char = 2, .last_char = 2},
    {.sequence_id = 13, .first_char = 3, .last_char = 3},
    {.sequence_id = 0, .first_char = 0, .last_char = 0},
};

// Every element of the tree points back to the header of xpndr_gauge. Its address is a constant
// expression even though the object is defined at the end of this file.
constexpr GaugeHeader* kGauge = &xpndr_gauge.header;

// Only these fields differ among the three display lines. char_count also limits the text, since
// readout_of cuts what is written to this many characters.
struct TextLayout {
    Point position;
    ImageSize box;
    int32_t char_count;
};

// A yellow-on-black line of the display; the tick count drives its refresh throttle.
constexpr TextString display_text(TextLayout layout, ElementCallback callback) {
    // Sources 0 and 1 are unused. Source 2 must stay the tick count, because text_tick reads index
    // 2 for the throttles of page_title_text, page_value_text and mode_legend_text.
    return TextString{
        .header = {.kind = kTextString,
                   .image_id = kNoImage,
                   .position = layout.position,
                   .gauge = kGauge,
                   .failures = kTextFailures,
                   .image_flags = kDisplayTextFlags},
        .sources = {{.token = token::kNone}, {.token = token::kNone}, {.token = token::kTickCount}},
        .box = layout.box,
        .text_colour = kYellow,
        .background_colour = kBlack,
        .highlight_colour = kYellow,
        .font_name = "GLASS GAUGE",
        .font_weight = kDisplayFontWeight,
        .char_set = kDefaultCharSet,
        .format = kTextCentred,
        .char_count = layout.char_count,
        .highlights = nullptr,
        .font_size = 0,
        .callback = callback,
    };
}

// Source 0 gives the simulator's code, which code_text shows one nibble per digit when no entry is
// being keyed. char_count 4 holds the four digits, and kCodeDigitSequences has one highlight per
// character.
constinit TextString code = {
    .header = {.kind = kTextString,
               .image_id = kNoImage,
               .position = {190, 33},
               .gauge = kGauge,
               .failures = kTextFailures,
               .image_flags = kCodeFlags},
    .sources = {{.token = token::kTransponderCode},
                {.token = token::kNone},
                {.token = token::kTickCount}},
    .box = {96, 35},
    .text_colour = kYellow,
    .background_colour = kBlack,
    .highlight_colour = kOrange,
    .font_name = "Courier New",
    .font_weight = kCodeFontWeight,
    .char_set = kDefaultCharSet,
    .format = kTextCentred,
    .char_count = 4,
    .highlights = kCodeDigitSequences,
    .font_size = 0,
    .callback = code_text,
};

// 12 characters, exactly the length of "PRESSURE ALT"; "FLIGHT TIME" takes 11.
constinit TextString page_title =
    display_text({.position = {310, 34}, .box = {85, 13}, .char_count = 12}, page_title_text);
// 8 characters: "00:00:00" fills them all, and "FL 350" takes 6.
constinit TextString page_value =
    display_text({.position = {310, 50}, .box = {80, 18}, .char_count = 8}, page_value_text);
// 3 characters, the length of "ALT".
constinit TextString mode_legend =
    display_text({.position = {132, 42}, .box = {28, 14}, .char_count = 3}, mode_legend_text);

// The face's children, drawn in this order; the list is terminated by nullptr.
constinit Element* face_children[] = {
    &code.header, &page_title.header, &page_value.header, &mode_legend.header, nullptr,
};

constinit StaticImage face = {
    .header = {.kind = kStaticImage,
               .image_id = 8192,
               .position = {0, 0},
               .gauge = kGauge,
               .children = face_children,
               .failures = nullptr,
               .image_flags = kFaceFlags},
    .image = nullptr,
};

// The tree's single root; the four texts hang below the face.
constinit Element* element_list[] = {&face.header};

// The two helpers build the same left-click area that sends key_event; only the cursor differs.
constexpr MouseArea step_up(MouseBox box, uint32_t key_event) {
    return mouse_key_area(box, kCursorIncrease, kMouseLeftClick, key_event);
}
constexpr MouseArea step_down(MouseBox box, uint32_t key_event) {
    return mouse_key_area(box, kCursorDecrease, kMouseLeftClick, key_event);
}

// Groups nest: the outer group encloses every control, each mouse_group_end closes the group
// opened last, and mouse_list_end follows. Areas inside the code group are offsets from its
// corner, so step_up at {24, 0, 20, 10} covers x 214 to 233 and y 33 to 42, and its step_down
// covers y 53 to 62. The digit keys run from 0 to 7, each its own instantiation of digit_pressed.
constinit MouseArea mouse_list[] = {
    mouse_group({0, 0, 0, 0}),
    push_button({14, 53, 30, 24}, vfr_pressed),
    push_button({417, 21, 30, 24}, func_pressed),
    push_button({457, 52, 30, 24}, clr_pressed),
    push_button({15, 91, 30, 24}, digit_pressed<0>),
    push_button({60, 91, 30, 24}, digit_pressed<1>),
    push_button({104, 91, 30, 24}, digit_pressed<2>),
    push_button({148, 91, 30, 24}, digit_pressed<3>),
    push_button({192, 91, 30, 24}, digit_pressed<4>),
    push_button({247, 91, 30, 24}, digit_pressed<5>),
    push_button({291, 91, 30, 24}, digit_pressed<6>),
    push_button({336, 91, 30, 24}, digit_pressed<7>),
    // The code: the upper edge of each digit steps it up, the lower edge down.
    mouse_group({190, 33, 96, 30}, kCursorNone, help::kTransponderCode),
    step_up({0, 0, 15, 10}, event::kTransponderDigit1Up),
    step_up({24, 0, 20, 10}, event::kTransponderDigit2Up),
    step_up({47, 0, 20, 10}, event::kTransponderDigit3Up),
    step_up({72, 0, 20, 10}, event::kTransponderDigit4Up),
    step_down({0, 20, 15, 10}, event::kTransponderDigit1Down),
    step_down({24, 20, 20, 10}, event::kTransponderDigit2Down),
    step_down({47, 20, 20, 10}, event::kTransponderDigit3Down),
    step_down({72, 20, 20, 10}, event::kTransponderDigit4Down),
    mouse_group_end(),
    mouse_group_end(),
    mouse_list_end(),
};

}  // namespace

// Header version 320, with the module's shared hooks and this file's element and mouse lists;
// there is no per-gauge callback.
constinit GaugeHeaderLater xpndr_gauge = {
    .header = {.version = kHeaderVersion320,
               .name = "xpndr",
               .element_list = element_list,
               .hooks = module_hooks,
               .reserved = 0,
               .default_width_mm = 500,
               .mouse_list = mouse_list,
               .gauge_callback = nullptr},
};

}  // namespace navstack
