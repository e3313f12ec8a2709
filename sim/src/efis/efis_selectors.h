// The course and heading selectors of the EFIS control panel: the key events that set and
// step the two VOR courses and the selected heading. Every value is kept a whole degree in
// [0, 359]; a value sent from outside that range wraps around the circle.
#pragma once

#include <cstdint>

#include "panel_abi/records.h"
#include "panel_variables/variable_store.h"

namespace panel_sim {

struct EfisSelectors {
    int vor1_course;
    int vor2_course;
    int selected_heading;
};

// The VOR 1 course points near the VOR that NAV 1 is tuned to at start; the VOR 2 course is
// the localizer's inbound course; the selected heading is the heading at start.
constexpr EfisSelectors kSelectorsAtStart{.vor1_course = 30, .vor2_course = 270, .selected_heading = 90};

// The whole degree in [0, 359] the given number of degrees wraps to.
int whole_degree_on_circle(long long degrees);

// The event's effect on a selector; false, with nothing changed, for any other event.
bool apply_efis_selector_event(EfisSelectors& selectors, const panel_abi::KeyEvent& event);

// A value from outside for a selector's token: rounded to the nearest whole degree and
// wrapped into [0, 359]; a value that is not a finite number is refused. False for a token
// that is no selector's.
bool set_selector_token(EfisSelectors& selectors, uint32_t token, double degrees);

void publish_selectors(panel_variables::VariableStore& store, const EfisSelectors& selectors);

}  // namespace panel_sim
