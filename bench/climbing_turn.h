// The busy flight every busy figure is measured in: the aircraft climbing at 1500 ft/min and
// turning all the time, as a pilot flies it through the autopilot and the heading knob.
#pragma once

#include "running_panel.h"

namespace panel_bench {

// Level cruise as the aircraft starts; from here it climbs at 1500 ft/min towards 25000 ft.
void start_climbing_turn(panel_apps::RunningPanel& panel);

// Before each frame of the turn: the selected heading a quarter turn ahead, set as a pilot's
// knob sets it, through the aircraft, which owns it.
void keep_turning(panel_apps::RunningPanel& panel);

}  // namespace panel_bench
