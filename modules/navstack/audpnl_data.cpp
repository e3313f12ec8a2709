// The audio panel's static data: header, element tree and mouse list.
#include "audpnl.h"
#include "module_hooks.h"
#include "panel_abi/mouse_list.h"
#include "panel_abi/vocabulary.h"

namespace navstack {

using namespace panel_abi;

namespace {

using namespace audpnl;

// The face and the lamps use separate draw flags. The values are passed through as they stand.
constexpr uint32_t kFaceFlags = 0x1;
constexpr uint32_t kLampFlags = 0x7;

constexpr int32_t kFaceImage = 12288;
constexpr int32_t kLitLampBar = 12547;
// marker_case returns 0, 1 or 2 to pick the O, M or A strip, and -1 when no beacon is received and
// no test step is set, which leaves the strip dark.
constexpr int32_t kLitMarkerStrips = 12800;  // O, M and A lit, in case order
// Must match the three cases marker_case can return. For example, test step 3 returns case 2, the
// A strip, which is the last of the three.
constexpr int32_t kMarkerStripCount = 3;

// Taking the address of a namespace-scope object is a constant expression, so every lamp record
// below can be constinit.
constexpr GaugeHeader* kGauge = &audpnl_gauge.header;

// children is not named in the initializer, so it is value-initialized to null; lamps are leaves
// under the face.
constexpr Icon lamp(int32_t first_image, int32_t pictures, Point position, uint32_t token,
                    ElementCallback callback) {
    return Icon{
        .header = {.kind = kIcon,
                   .image_id = first_image,
                   .position = position,
                   .gauge = kGauge,
                   .failures = failure::kElectricalBlank,  // the face stays
                   .image_flags = kLampFlags},
        .source = {.token = token},
        .switch_mode = 0,
        .case_count = pictures,
        .callback = callback,
    };
}

// Button lamps have one picture, the lit bar. Case 0 lights them; -1 from a zero flag, or 1 from
// com_lamp_case during a split, leaves them dark.
constexpr Icon button_lamp(Point position, uint32_t token, ElementCallback callback) {
    return lamp(kLitLampBar, 1, position, token, callback);
}

// A selected COM gives 1 - 1 = case 0, lit; an unselected one gives -1, dark. With the split on,
// com_lamp_case returns 1, past the single picture.
constinit Icon com1_lamp = button_lamp({127, 15}, token::kCom1Selected, com_lamp_case);
constinit Icon com2_lamp = button_lamp({168, 15}, token::kCom2Selected, com_lamp_case);
// Follows its own token as is; the same holds for the marker mute lamp.
constinit Icon com_split_lamp = button_lamp({269, 50}, token::kComSplit, selection_lamp_case);
// The NAV1, NAV2, DME and ADF lamps carry the simulator's audio selections, but this panel's
// own flags light them; the values are not read.
constinit Icon nav1_lamp = button_lamp({269, 15}, token::kNav1IdentAudio, nav1_lamp_case);
constinit Icon nav2_lamp = button_lamp({312, 15}, token::kNav2IdentAudio, nav2_lamp_case);
constinit Icon dme_lamp = button_lamp({351, 15}, token::kDmeAudio, dme_lamp_case);
constinit Icon marker_mute_lamp =
    button_lamp({83, 15}, token::kMarkerAudio, selection_lamp_case);
constinit Icon adf_lamp = button_lamp({393, 15}, token::kAdfAudio, adf_lamp_case);
constinit Icon marker_strip =
    lamp(kLitMarkerStrips, kMarkerStripCount, {7, 16}, token::kMarkerBeacon, marker_case);

// All nine lamps are direct children of the face. The null entry ends the list.
constinit Element* face_children[] = {
    &com1_lamp.header, &com2_lamp.header,        &com_split_lamp.header,
    &nav1_lamp.header, &nav2_lamp.header,        &dme_lamp.header,
    &marker_mute_lamp.header, &adf_lamp.header,  &marker_strip.header,
    nullptr,
};

constinit StaticImage face = {
    .header = {.kind = kStaticImage,
               .image_id = kFaceImage,
               .position = {0, 0},
               .gauge = kGauge,
               .children = face_children,
               .failures = nullptr,
               .image_flags = kFaceFlags},
    .image = nullptr,
};

constinit Element* element_list[] = {&face.header};

// The COM select, split and marker mute areas send their key events straight away. NAV1, NAV2, DME
// and ADF first flip this panel's flag. TEST steps marker_test_step through 0, 1, 2, 3 and back to
// 0.
constinit MouseArea mouse_list[] = {
    mouse_group({0, 0, 0, 0}),
    push_button({120, 11, 35, 26}, event::kSelectCom1),
    push_button({160, 11, 35, 26}, event::kSelectCom2),
    push_button({260, 46, 32, 40}, event::kToggleComSplit),
    push_button({261, 11, 35, 26}, nav1_pressed),
    push_button({302, 11, 35, 26}, nav2_pressed),
    push_button({343, 11, 35, 26}, dme_pressed),
    push_button({74, 11, 35, 26}, event::kToggleMarkerAudio),
    push_button({385, 11, 35, 26}, adf_pressed),
    push_button({450, 47, 33, 33}, copilot_knob_pressed),
    push_button({450, 15, 32, 16}, test_pressed),
    mouse_group_end(),
    mouse_list_end(),
};

}  // namespace

// There is no gauge callback; the element work runs through the shared module_hooks.
constinit GaugeHeaderLater audpnl_gauge = {
    .header = {.version = kHeaderVersion320,
               .name = "audpnl",
               .element_list = element_list,
               .hooks = module_hooks,
               .reserved = 0,
               .default_width_mm = 500,
               .mouse_list = mouse_list,
               .gauge_callback = nullptr},
};

}  // namespace navstack
