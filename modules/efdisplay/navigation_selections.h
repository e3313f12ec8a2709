// The module-wide state every EFIS gauge shares: the navigation selections (a choice made on
// the display control panel or on the bezel of qd41cdu changes both situation displays and the
// attitude display at once) and the heading the situation displays and the control actions
// read. Set when the module loads, never saved.
#pragma once

#include <cstdint>

#include "panel_abi/records.h"

namespace efdisplay {

// What a source selection names.
inline constexpr uint32_t kSourceOff = 0;  // bearing pointers only
inline constexpr uint32_t kSourceVor1 = 1;
inline constexpr uint32_t kSourceVor2 = 2;
inline constexpr uint32_t kSourceGps = 3;
inline constexpr uint32_t kSourceAdf = 4;

// kSourceVor1 to kSourceAdf.
extern uint32_t nav_source;
// kSourceOff to kSourceAdf.
extern uint32_t bearing1_source;
extern uint32_t bearing2_source;
// 1 shows ground speed; any other value shows time to go.
extern uint32_t show_ground_speed;

// The module-wide heading (token::kHeading). A situation display refreshes it when it opens
// its frame, and heading sync refreshes it; course direct uses the value last refreshed (0
// before any refresh).
extern panel_abi::ModuleVariable heading_variable;

}  // namespace efdisplay
