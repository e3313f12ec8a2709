// The remote autopilot annunciator: twelve legends that light from the simulator's autopilot
// states alone. It takes no clicks, keeps no state and does not follow the autopilot master
// or the autopilot head's own vertical modes, so it may show what the head does not.
#pragma once

#include "panel_abi/records.h"

namespace autoflight {

extern panel_abi::GaugeHeaderLater annunciator_gauge;

}  // namespace autoflight
