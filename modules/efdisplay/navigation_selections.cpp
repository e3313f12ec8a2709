/*
 * Gives the shared selections their load-time values (VOR 1, both bearings off, ground speed
 * shown) and binds the heading to kHeading.
 */
#include "navigation_selections.h"

#include "panel_abi/vocabulary.h"

namespace efdisplay {

uint32_t nav_source = kSourceVor1;
uint32_t bearing1_source = kSourceOff;
uint32_t bearing2_source = kSourceOff;
uint32_t show_ground_speed = 1;

panel_abi::ModuleVariable heading_variable = {.token = panel_abi::token::kHeading};

}  // namespace efdisplay
