// The switch panel's static data: header, the chain of the panel and its five switch icons,
// and the mouse list with the tooltip and one area over each switch.
#include "switch_panel.h"

#include "panel_abi/mouse_list.h"
#include "panel_abi/vocabulary.h"

namespace halcyon_switches {

using namespace panel_abi;

namespace {

// Every element of the panel is drawn with these flags.
constexpr uint32_t kPanelFlags = 0x83;
// Switch icons in this mode show case 0 for the button out and case 1 for it pushed in.
constexpr uint32_t kPushButtonSwitchMode = 3;
constexpr int32_t kPanelImage = 256;

// No switch fails: every element's list holds only the end record.
constexpr FailureRecord kNoFailures[] = {{.key = 0, .action = 0, .reserved = 0}};

constexpr GaugeHeader* kGauge = &switch_panel_gauge.header;

// A switch: its button picture (case 0 at `image`, case 1 at `image` + 1) at `position`,
// following `state_token`, with the next switch of the chain as its only child.
constexpr Icon switch_icon(int32_t image, Point position, uint32_t state_token,
                          Element** next) {
    return Icon{
        .header = {.kind = kIcon,
                   .image_id = image,
                   .position = position,
                   .gauge = kGauge,
                   .children = next,
                   .failures = kNoFailures,
                   .image_flags = kPanelFlags},
        .source = {.token = state_token},
        .switch_mode = kPushButtonSwitchMode,
        .case_count = 2,
        .callback = switch_case,
    };
}

// The chain runs panel, BATTERY, ALTERNATOR, AVIONICS, PANEL LIGHTS, FUEL PUMP: each element
// the only child of the one before, so it is written here from its end.
//
// The alternator and avionics switches have no simulator token; they follow the aircraft's
// own switch tokens, so that all five pictures show what the pilot has set.
constinit Icon fuel_pump = switch_icon(5376, {225, 355}, token::kFuelPumpSwitch, nullptr);
constinit Element* after_panel_lights[] = {&fuel_pump.header, nullptr};
constinit Icon panel_lights = switch_icon(5120, {60, 355}, token::kPanelLights, after_panel_lights);
constinit Element* after_avionics[] = {&panel_lights.header, nullptr};
constinit Icon avionics = switch_icon(4864, {95, 230}, token::kAvionicsSwitch, after_avionics);
constinit Element* after_alternator[] = {&avionics.header, nullptr};
constinit Icon alternator = switch_icon(4608, {95, 140}, token::kAlternatorSwitch, after_alternator);
constinit Element* after_battery[] = {&alternator.header, nullptr};
constinit Icon battery = switch_icon(4352, {95, 45}, token::kBatterySwitch, after_battery);
constinit Element* after_panel[] = {&battery.header, nullptr};

constinit StaticImage panel = {
    .header = {.kind = kStaticImage,
               .image_id = kPanelImage,
               .position = {0, 0},
               .gauge = kGauge,
               .children = after_panel,
               .failures = kNoFailures,
               .image_flags = kPanelFlags},
    .image = nullptr,
};

constinit Element* element_list[] = {&panel.header};

// The tooltip takes no arguments.
constexpr uint32_t kNoTooltipArguments[4] = {};

constinit MouseArea mouse_list[] = {
    mouse_group({0, 0, 0, 0}),
    mouse_tooltip("switch panel", kNoTooltipArguments),
    push_button({95, 45, 50, 43}, switch_pressed<event::kToggleBattery>),
    push_button({95, 140, 50, 43}, switch_pressed<event::kToggleAlternator>),
    push_button({95, 230, 50, 43}, switch_pressed<event::kToggleAvionics>),
    push_button({60, 355, 50, 43}, switch_pressed<event::kTogglePanelLights>),
    push_button({225, 355, 50, 43}, switch_pressed<event::kToggleFuelPump>),
    mouse_group_end(),
    mouse_list_end(),
};

}  // namespace

// The host runs the element processing itself: no routine hooks.
constinit GaugeHeaderLater switch_panel_gauge = {
    .header = {.version = kHeaderVersion320,
               .name = "halcyon_switches",
               .element_list = element_list,
               .hooks = {},
               .reserved = 0,
               .default_width_mm = 100,
               .mouse_list = mouse_list,
               .gauge_callback = switch_panel_callback},
};

}  // namespace halcyon_switches
