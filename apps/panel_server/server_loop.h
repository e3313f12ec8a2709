// The headless server's frame loop: the panel runs at its steady frame rate, drawn into a
// canvas of its own that only browsers see, until it is stopped.
#pragma once

#include <atomic>

#include "served_panel.h"

namespace panel_server {

// Runs `frames` frames (0: until `stop` is set).
void run_frames(panel_apps::RunningPanel& panel, panel_apps::ServedPanel& served, int frames,
                const std::atomic<bool>& stop);

}  // namespace panel_server
