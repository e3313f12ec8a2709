// The autopilot's static data: header, element tree and mouse list.
#include "autopilot.h"

#include "legends.h"
#include "module_hooks.h"
#include "panel_abi/mouse_list.h"
#include "panel_abi/vocabulary.h"

namespace autoflight {

using namespace panel_abi;

namespace {

constexpr uint32_t kFaceFlags = 0x1;
constexpr uint32_t kAnnunciatorFlags = 0x7;
constexpr uint32_t kReadoutFlags = 0x8006;

// Every element points back to this gauge's header; it is the address of the exported
// autopilot_gauge, so it is known before that object is filled in below.
constexpr GaugeHeader* kGauge = &autopilot_gauge.header;

// A one-case annunciator legend in the display window, carrying the simulator variable it
// shows. Power failures blank it; the face stays.
constexpr Icon annunciator(int32_t image_id, Point position, uint32_t lit_by,
                           ElementCallback callback) {
    // The failure list blanks only the legend. The callback, not the carried variable, decides the
    // case (0 lit, -1 dark): altitude_case and vertical_speed_case ignore their own variable and
    // read this panel's own mode flags.
    return Icon{
        .header = {.kind = kIcon,
                   .image_id = image_id,
                   .position = position,
                   .gauge = kGauge,
                   .failures = failure::kElectricalBlank,
                   .image_flags = kAnnunciatorFlags},
        .source = {.token = lit_by},
        .case_count = 1,
        .callback = callback,
    };
}

constinit Icon ready_icon = annunciator(4118, {68, 28}, token::kAutopilotMaster, ready_case);
// heading_case also refreshes the autopilot master state that simulator_mode_case, altitude_case
// and vertical_speed_case read, so heading_icon must stay ahead of them in face_children; placed
// after them, they would show the previous frame's master.
constinit Icon heading_icon = annunciator(4099, {29, 28}, token::kHeadingMode, heading_case);
constinit Icon nav_icon = annunciator(4102, {93, 28}, token::kNavMode, simulator_mode_case);
constinit Icon approach_icon =
    annunciator(4105, {156, 28}, token::kApproachMode, simulator_mode_case);
constinit Icon back_course_icon =
    annunciator(4106, {222, 28}, token::kBackCourseMode, simulator_mode_case);
constinit Icon altitude_icon = annunciator(4109, {336, 28}, token::kAltitudeHold, altitude_case);
constinit Icon glide_slope_icon =
    annunciator(4112, {376, 28}, token::kGlideslopeMode, simulator_mode_case);
constinit Icon gpss_icon =
    annunciator(4121, {275, 28}, token::kCourseSourceGps, simulator_mode_case);
constinit Icon vertical_speed_icon =
    annunciator(4115, {404, 28}, token::kVerticalModeLamp, vertical_speed_case);

// The vertical-speed source is not what is shown: vertical_speed_text reads the speed itself and
// writes hundreds of feet per minute into the buffer. For example, 1250 fpm gives 12 with a
// remainder of 50, so it reads 13.
constinit TextString vertical_speed_readout = {
    .header = {.kind = kTextString,
               .image_id = kNoImage,
               .position = {435, 28},
               .gauge = kGauge,
               .failures = failure::kElectricalBlank,
               .image_flags = kReadoutFlags},
    .sources = {{.token = token::kVerticalSpeed},
                {.token = token::kNone},
                {.token = token::kNone}},
    .box = {35, 18},
    .text_colour = 0x080808,
    .background_colour = 0x66b4cf,
    .highlight_colour = 0x080808,
    .font_name = "GLASS GAUGE",
    .font_weight = 400,
    .char_set = 1,
    .format = kTextCentred,
    .char_count = 3,
    .highlights = nullptr,
    .font_size = 0,
    .callback = vertical_speed_text,
};

// The null entry ends the list of children.
constinit Element* face_children[] = {
    &ready_icon.header,       &heading_icon.header,     &nav_icon.header,
    &approach_icon.header,    &back_course_icon.header, &altitude_icon.header,
    &glide_slope_icon.header, &gpss_icon.header,        &vertical_speed_icon.header,
    &vertical_speed_readout.header,
    nullptr,
};

// No failure list, so the face stays drawn when power fails while its children blank.
constinit StaticImage face = {
    .header = {.kind = kStaticImage,
               .image_id = 4096,
               .position = {0, 0},
               .gauge = kGauge,
               .children = face_children,
               .failures = nullptr,
               .image_flags = kFaceFlags},
    .image = nullptr,
};

constinit Element* element_list[] = {&face.header};

// HDG, NAV, APR and REV send their simulator events directly; ALT, VS, the capture strip and the
// knob halves call this module's handlers. The capture strip fits between ALT, which ends at x
// 332, and VS, which starts at 355. Each knob click steps the target by 100 fpm, clamped at 1600
// up or down, so 1550 increases to 1600.
constinit MouseArea mouse_list[] = {
    mouse_group({0, 0, 0, 0}),
    mouse_key_area({26, 77, 44, 18}, kCursorPush, kMouseLeftClick, event::kHeadingMode),
    mouse_key_area({91, 77, 44, 18}, kCursorPush, kMouseLeftClick, event::kNavMode),
    mouse_key_area({157, 77, 44, 18}, kCursorPush, kMouseLeftClick, event::kApproachMode),
    mouse_key_area({222, 77, 44, 18}, kCursorPush, kMouseLeftClick, event::kBackCourseMode),
    mouse_handler_area({288, 77, 44, 18}, kCursorPush, kMouseLeftClick, altitude_hold_pressed),
    // The unmarked strip between ALT and VS.
    mouse_handler_area({336, 77, 16, 18}, kCursorPush, kMouseLeftClick,
                       altitude_capture_pressed),
    mouse_handler_area({355, 77, 44, 18}, kCursorPush, kMouseLeftClick, vertical_speed_pressed),
    // The left and right halves of the vertical-speed knob.
    mouse_handler_area({416, 74, 30, 30}, kCursorDecrease, kMouseLeftClick,
                       knob_decrease_turned),
    mouse_handler_area({458, 74, 30, 30}, kCursorIncrease, kMouseLeftClick,
                       knob_increase_turned),
    mouse_group_end(),
    mouse_list_end(),
};

}  // namespace

// module_hooks is shared with the annunciator gauge; with no gauge callback, all updating runs
// through the element callbacks.
constinit GaugeHeaderLater autopilot_gauge = {
    .header = {.version = kHeaderVersion320,
               .name = "autopilot",
               .element_list = element_list,
               .hooks = module_hooks,
               .reserved = 0,
               .default_width_mm = 500,
               .mouse_list = mouse_list,
               .gauge_callback = nullptr},
};

}  // namespace autoflight
