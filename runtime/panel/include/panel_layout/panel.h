// A whole panel brought up from its configuration: the modules loaded, every gauge placed in
// its panel window, and the windows registered with the host by ident number.
#pragma once

#include <string>
#include <vector>

#include "panel_host/module_locator.h"
#include "panel_host/panel_host.h"
#include "panel_layout/panel_config.h"

namespace panel_layout {

using panel_host::InstanceId;
using panel_host::kNoInstance;

struct PanelGauge {
    InstanceId instance = kNoInstance;
    size_t window = 0;       // index in Panel::config().windows
    size_t placement = 0;    // index in that window's gauges
    int x = 0, y = 0;        // top left corner in the window
    int width = 0, height = 0;  // the size the window gives it
    int design_width = 0, design_height = 0;  // its background bitmap's size
};

class Panel {
public:
    // Modules are found by the locator.
    Panel(panel_host::PanelHost& host, const panel_host::ModuleLocator& modules);

    // Load the configuration and place every gauge it names. Each fault (a missing or
    // malformed file, a module or gauge that does not exist) is reported as one line naming
    // the file and line; everything else still comes up.
    std::vector<std::string> load(const std::string& config_path);

    // False when the configuration file could not be opened or read at all.
    bool opened() const { return opened_; }
    const PanelConfig& config() const { return config_; }
    const std::vector<PanelGauge>& gauges() const { return gauges_; }
    bool window_visible(size_t window) const;

private:
    panel_host::PanelHost& host_;
    const panel_host::ModuleLocator& modules_;
    PanelConfig config_;
    std::vector<PanelGauge> gauges_;
    bool opened_ = false;
};

}  // namespace panel_layout
