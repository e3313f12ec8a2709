// What of a running panel browsers can be shown: each panel window, in the panel file's order,
// at /window/<ident> (its section name when it has no ident), and each placed gauge alone at
// /gauge/<name> (a gauge placed again is named <name>@<window>), with the list the index page
// shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "panel_remote/remote_server.h"
#include "running_panel.h"

namespace panel_apps {

struct ServedViews {
    std::vector<panel_remote::ServedView> views;
    // For each view: the panel window it shows or lies in, and the gauge it shows alone.
    std::vector<size_t> window;
    std::vector<panel_host::InstanceId> gauge;
    std::string json;  // the windows with their gauges, for the index page
};

ServedViews served_views(const RunningPanel& panel);

}  // namespace panel_apps
