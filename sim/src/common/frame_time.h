// The aircraft moves in steps of one panel frame.
#pragma once

#include "panel_sim/simulated_aircraft.h"

namespace panel_sim {

constexpr double kSecondsPerFrame = 1.0 / kFramesPerSecond;
constexpr double kSecondsPerMinute = 60.0;
constexpr double kSecondsPerHour = 3600.0;

}  // namespace panel_sim
