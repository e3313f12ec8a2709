// The player's static data: header, the chain of elements and the mouse list.
#include "module_hooks.h"
#include "panel_abi/mouse_list.h"
#include "radiocd.h"

namespace radio {

using namespace panel_abi;

namespace {

constexpr GaugeHeader* kGauge = &radiocd_gauge.header;

constexpr uint32_t kFaceFlags = 0x4001;
constexpr uint32_t kPointerFlags = 0x4003;
// The pictures below the face start hidden; the gauge callback shows them while the player
// is on.
constexpr uint32_t kShownWhileOnFlags = kImageHidden | 0x7;

// The volume keys step while the button is held; no other key repeats.
constexpr uint32_t kMouseLeftClickRepeat = kMouseLeftClick | kMouseRepeat;

// The chain: each element is the only child of the one above it, so the gauge callback
// reaches each by its depth.
extern Needle volume_pointer;
extern Icon source_keys;
extern Icon preset_row;
extern Icon display_window;
extern Icon power_lamp;
extern Icon extra_keys;

constinit Element* volume_pointer_link[] = {&volume_pointer.header, nullptr};
constinit Element* source_keys_link[] = {&source_keys.header, nullptr};
constinit Element* preset_row_link[] = {&preset_row.header, nullptr};
constinit Element* display_window_link[] = {&display_window.header, nullptr};
constinit Element* power_lamp_link[] = {&power_lamp.header, nullptr};
constinit Element* extra_keys_link[] = {&extra_keys.header, nullptr};

// A picture of the chain shown only while the player is on, with its number of cases.
constexpr Icon shown_while_on(int32_t image_id, Point position, int32_t cases,
                              Element** child, ElementCallback callback) {
    return Icon{
        .header = {.kind = kIcon,
                   .image_id = image_id,
                   .position = position,
                   .gauge = kGauge,
                   .children = child,
                   .failures = nullptr,
                   .image_flags = kShownWhileOnFlags},
        .source = {.token = 0},
        .case_count = cases,
        .callback = callback,
    };
}

// Depth 0: the face, player off.
constinit StaticImage face = {
    .header = {.kind = kStaticImage,
               .image_id = 4096,
               .position = {0, 0},
               .gauge = kGauge,
               .children = extra_keys_link,
               .failures = nullptr,
               .image_flags = kFaceFlags},
    .image = nullptr,
};

// Depth 1: the backlit + and - keys and the small keys; no callback, always its one picture.
constinit Icon extra_keys = shown_while_on(13824, {26, 61}, 1, power_lamp_link, nullptr);
// Depth 2: the blue lamp over the amber light.
constinit Icon power_lamp = shown_while_on(13568, {378, 59}, 1, display_window_link,
                                           power_lamp_case);
// Depth 3: the display window: CD, FM 101 ... FM 106, AM 1110 ... AM 1160.
constinit Icon display_window = shown_while_on(12288, {136, 58}, 13, preset_row_link,
                                               display_picture_case);
// Depth 4: the preset keys with the red bar under the chosen one.
constinit Icon preset_row = shown_while_on(9472, {150, 111}, kSongCount, source_keys_link,
                                           preset_row_case);
// Depth 5: the source keys with CD, FM or AM lit.
constinit Icon source_keys = shown_while_on(8192, {417, 49}, 3, volume_pointer_link,
                                            source_keys_case);

// Depth 6: the pointer on the volume knob: resting low on the left while the player is off,
// then from the quietest setting (left) through -50 dB (up) to full volume (right).
constinit NonlinearityRow volume_scale[] = {
    {.dial_x = 61, .dial_y = 107, .value = kPointerOff, .host_angle = 0},
    {.dial_x = 52, .dial_y = 84, .value = -10000, .host_angle = 0},
    {.dial_x = 84, .dial_y = 53, .value = -5000, .host_angle = 0},
    {.dial_x = 116, .dial_y = 84, .value = 0, .host_angle = 0},
};

constinit Needle volume_pointer = {
    .header = {.kind = kNeedle,
               .image_id = 16384,
               .position = {83, 84},
               .offset = {1, 4},
               .gauge = kGauge,
               .children = nullptr,
               .failures = nullptr,
               .image_flags = kPointerFlags},
    .source = {.token = 0},
    .table = volume_scale,
    .table_rows = 4,
    .max_turn_degrees = 0,
    .callback = volume_pointer_value,
};

constinit Element* element_list[] = {&face.header};

constinit MouseArea mouse_list[] = {
    mouse_group({0, 0, 0, 0}),
    push_button({410, 0, 66, 46}, power_key),
    push_button({0, 0, 63, 48}, door_key),
    push_button({408, 48, 68, 23}, cd_key),
    push_button({408, 71, 68, 23}, fm_key),
    push_button({408, 94, 68, 23}, am_key),
    push_button({145, 100, 36, 47}, preset_key<1>),
    push_button({181, 100, 34, 47}, preset_key<2>),
    push_button({215, 100, 34, 47}, preset_key<3>),
    push_button({249, 100, 32, 47}, preset_key<4>),
    push_button({281, 100, 35, 47}, preset_key<5>),
    push_button({316, 100, 36, 47}, preset_key<6>),
    mouse_handler_area({0, 85, 51, 34}, kCursorDecrease, kMouseLeftClickRepeat, volume_down_key),
    mouse_handler_area({0, 51, 51, 33}, kCursorIncrease, kMouseLeftClickRepeat, volume_up_key),
    mouse_group_end(),
    mouse_list_end(),
};

}  // namespace

constinit GaugeHeaderLater radiocd_gauge = {
    .header = {.version = kHeaderVersion2bc,
               .name = "radiocd",
               .element_list = element_list,
               .hooks = module_hooks,
               .reserved = 0,
               .default_width_mm = 98,
               .mouse_list = mouse_list,
               .gauge_callback = player_callback},
};

}  // namespace radio
