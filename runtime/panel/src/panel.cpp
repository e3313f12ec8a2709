/*
 * Brings up a panel from its configuration file. Each window with an ident is defined in the host.
 * Each placement then has its module found by the locator, loaded and its gauge placed, and its
 * position and size are recorded. A failure at any step becomes a problem at the placement's line,
 * and that gauge is skipped. Problems are returned as messages in the order found, the reader's
 * first.
 */
#include "panel_layout/panel.h"

namespace panel_layout {

Panel::Panel(panel_host::PanelHost& host, const panel_host::ModuleLocator& modules) : host_(host), modules_(modules) {}

std::vector<std::string> Panel::load(const std::string& config_path) {
    std::vector<PanelConfigProblem> problems;
    config_ = read_panel_config(config_path, problems);
    // opened_ tells only whether the file could be read; the windows and gauges may still be
    // incomplete.
    opened_ = config_.read;
    for (size_t index = 0; index < config_.windows.size(); ++index) {
        const PanelWindow& window = config_.windows[index];
        // Windows without an ident are not known to the host; their visibility comes from the
        // configuration.
        if (window.ident >= 0) host_.define_window(static_cast<uint32_t>(window.ident), window.visible);
        for (size_t place = 0; place < window.gauges.size(); ++place) {
            const GaugePlacement& placement = window.gauges[place];
            std::string error;
            // error holds the message of whichever step failed first: the locator, the load or the
            // placement.
            const std::string file = modules_.find(placement.module, &error);
            panel_host::LoadedModule* module = file.empty() ? nullptr : host_.load_module(file, &error);
            InstanceId instance = module != nullptr ? host_.place(module, placement.gauge, &error) : kNoInstance;
            if (instance == kNoInstance) {
                problems.push_back({config_path, placement.line, error});
                continue;
            }
            const panel_abi::ImageSize design = host_.design_size(instance);
            PanelGauge gauge;
            gauge.instance = instance;
            gauge.window = index;
            gauge.placement = place;
            gauge.x = placement.x;
            gauge.y = placement.y;
            gauge.design_width = design.width;
            gauge.design_height = design.height;
            // A width alone keeps the gauge's proportions.
            gauge.width = placement.width > 0 ? placement.width : design.width;
            // With a width of 200 and a design of 100 x 50, the height is 200 * 50 / 100 = 100,
            // and integer division truncates. With neither set, the design size is used, which is
            // 0 x 0 when the root is not a static image.
            gauge.height = placement.height > 0 ? placement.height
                           : (placement.width > 0 && design.width > 0)
                               ? placement.width * design.height / design.width
                               : design.height;
            // A gauge reaching outside its window is only warned about, and it is still placed.
            if (gauge.x < 0 || gauge.y < 0 || gauge.x + gauge.width > window.width ||
                gauge.y + gauge.height > window.height)
                problems.push_back({config_path, placement.line,
                                    "warning: " + placement.module + "!" + placement.gauge + " (" +
                                        std::to_string(gauge.width) + " x " + std::to_string(gauge.height) + " at " +
                                        std::to_string(gauge.x) + ", " + std::to_string(gauge.y) +
                                        ") reaches outside its window (" + std::to_string(window.width) + " x " +
                                        std::to_string(window.height) + ")"});
            gauges_.push_back(gauge);
        }
    }
    std::vector<std::string> messages;
    for (const PanelConfigProblem& problem : problems) messages.push_back(problem.message());
    return messages;
}

bool Panel::window_visible(size_t window) const {
    if (window >= config_.windows.size()) return false;
    const PanelWindow& config = config_.windows[window];
    // Windows with an ident follow the host, where gauges can toggle them.
    return config.ident >= 0 ? host_.window_visible(static_cast<uint32_t>(config.ident)) : config.visible;
}

}  // namespace panel_layout
