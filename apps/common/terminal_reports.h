// What a program with a panel tells its terminal, the same for the window and the browser
// server: why the panel cannot run, the faults met bringing it up, gauges that fault later,
// and, one line each as they happen, every key event (after the aircraft has acted on it),
// every window shown or hidden and what the aircraft reports.
#pragma once

#include <optional>

#include "running_panel.h"

namespace panel_apps {

// Prints what the panel met coming up and sends its later reports to the terminal; the status
// to exit with when the panel cannot run (1: its aircraft cannot be reached, 2: no panel).
std::optional<int> report_to_terminal(RunningPanel& running);

}  // namespace panel_apps
