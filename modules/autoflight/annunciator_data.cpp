// The annunciator's static data: the housing, its twelve legends with the simulator variable
// each shows, and a mouse list without areas. RDY lights while the autopilot is not engaged,
// every other legend while its own variable is 1 (legends.h).
#include "annunciator.h"

#include "legends.h"
#include "module_hooks.h"
#include "panel_abi/mouse_list.h"
#include "panel_abi/vocabulary.h"

namespace autoflight {

using namespace panel_abi;

namespace {

constexpr uint32_t kHousingFlags = 0x1;
constexpr uint32_t kLegendFlags = 0x7;

constexpr GaugeHeader* kGauge = &annunciator_gauge.header;

// A one-case legend carrying the simulator variable that lights it; power failures blank it.
constexpr Icon legend(int32_t image_id, Point position, uint32_t lit_by,
                      ElementCallback callback = own_flag_case) {
    return Icon{
        .header = {.kind = kIcon,
                   .image_id = image_id,
                   .position = position,
                   .gauge = kGauge,
                   .failures = failure::kElectricalBlank,
                   .image_flags = kLegendFlags},
        .source = {.token = lit_by},
        .case_count = 1,
        .callback = callback,
    };
}

constinit Icon heading = legend(4611, {29, 35}, token::kHeadingMode);
constinit Icon nav = legend(4614, {58, 35}, token::kNavMode);
constinit Icon approach = legend(4617, {88, 35}, token::kApproachMode);
constinit Icon back_course = legend(4618, {122, 35}, token::kBackCourseMode);
constinit Icon altitude_hold = legend(4621, {58, 46}, token::kAltitudeHold);
constinit Icon glide_slope = legend(4624, {86, 46}, token::kGlideslopeMode);
constinit Icon vertical_speed = legend(4627, {29, 46}, token::kVerticalModeLamp);
constinit Icon ready = legend(4630, {153, 58}, token::kAutopilotMaster, ready_case);
constinit Icon flight_director = legend(4633, {102, 46}, token::kFlightDirectorOn);
constinit Icon control_wheel_steering = legend(4634, {121, 46}, token::kVerticalModeLamp);
constinit Icon gpss = legend(4637, {153, 35}, token::kCourseSourceGps);
constinit Icon selected = legend(4640, {29, 58}, token::kVerticalModeLamp);

constinit Element* housing_children[] = {
    &heading.header,         &nav.header,         &approach.header,
    &back_course.header,     &altitude_hold.header, &glide_slope.header,
    &vertical_speed.header,  &ready.header,       &flight_director.header,
    &control_wheel_steering.header, &gpss.header, &selected.header,
    nullptr,
};

constinit StaticImage housing = {
    .header = {.kind = kStaticImage,
               .image_id = 4608,
               .position = {0, 0},
               .gauge = kGauge,
               .children = housing_children,
               .failures = nullptr,
               .image_flags = kHousingFlags},
    .image = nullptr,
};

constinit Element* element_list[] = {&housing.header};

// No areas: the annunciator takes no clicks.
constinit MouseArea mouse_list[] = {
    mouse_group({0, 0, 0, 0}),
    mouse_group_end(),
    mouse_list_end(),
};

}  // namespace

constinit GaugeHeaderLater annunciator_gauge = {
    .header = {.version = kHeaderVersion320,
               .name = "annunciator",
               .element_list = element_list,
               .hooks = module_hooks,
               .reserved = 0,
               .default_width_mm = 300,
               .mouse_list = mouse_list,
               .gauge_callback = nullptr},
};

}  // namespace autoflight
