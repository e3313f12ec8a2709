// What the annunciator legends of this module share: a one-case icon is lit with case 0 and
// dark with -1, and most legends light when their own simulator variable is exactly 1.
#pragma once

#include "panel_abi/records.h"

namespace autoflight {

inline constexpr double kLit = 0.0;
inline constexpr double kDark = -1.0;

constexpr double lit_when(bool condition) { return condition ? kLit : kDark; }

// The icon's own variable as the host refreshed it for this frame.
inline double own_value(const panel_abi::Element* element) {
    return reinterpret_cast<const panel_abi::Icon*>(element)->source.value.number;
}

// The own variable less one is the case: 1 gives case 0 (lit); 0, 2 and more give no picture.
double GAUGE_CALL own_flag_case(panel_abi::Element* element);

// RDY: lit while the autopilot is not engaged, that is whenever its own variable (the
// autopilot master) truncated to an integer is anything but 1.
double GAUGE_CALL ready_case(panel_abi::Element* element);

}  // namespace autoflight
