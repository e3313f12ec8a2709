/*
 * Brings a panel file up in a non-bare panel session. Observers for notices and gauge faults are
 * installed first, then the layout loads the panel, and only then is the compositor built over the
 * host and layout. Notices queue in a deque, where the window shows and dismisses them one at a
 * time. A gauge fault goes to the fault observer once one is set, and otherwise joins the
 * problems.
 */
#include "running_panel.h"

#include <filesystem>

namespace panel_apps {

namespace {

std::string fault_line(const panel_host::GaugeFault& fault) {
    return "gauge fault: " + std::filesystem::path(fault.module).stem().string() + "!" + fault.gauge +
           " (instance " + std::to_string(fault.instance) + "): " + fault.call + ": " + fault.cause;
}

}  // namespace

RunningPanel::RunningPanel(const std::string& module_dir, const std::string& panel_path,
                           std::optional<panel_flightgear::LinkOptions> flightgear)
    : session_({.module_dir = module_dir, .bare = false, .flightgear = std::move(flightgear)}),
      layout_(session_.host(), session_.modules()) {
    // Gauges may give notices, and fault, as soon as they are placed.
    session_.host().on_message([this](const panel_host::HostMessage& message) {
        notices_.push_back(message);
        if (notice_observer_) notice_observer_(message);
    });
    session_.on_gauge_fault([this](const panel_host::GaugeFault& fault) {
        if (fault_observer_)
            fault_observer_(fault_line(fault));
        else
            problems_.push_back(fault_line(fault));
    });
    std::vector<std::string> load_problems = layout_.load(panel_path);
    // Load problems go in front, so any gauge faults reported while placing gauges follow them in
    // problems().
    problems_.insert(problems_.begin(), load_problems.begin(), load_problems.end());
    compositor_ = std::make_unique<panel_view::Compositor>(session_.host(), layout_);
}

RunningPanel::~RunningPanel() = default;

bool RunningPanel::toggle_window_at(size_t index) {
    const auto& windows = layout_.config().windows;
    // An index past the last window, or a window with a negative ident, gives false without
    // touching the host.
    if (index >= windows.size() || windows[index].ident < 0) return false;
    session_.host().toggle_window(static_cast<uint32_t>(windows[index].ident));
    return true;
}

const panel_host::HostMessage* RunningPanel::notice() const {
    return notices_.empty() ? nullptr : &notices_.front();
}

void RunningPanel::dismiss_notice() {
    if (!notices_.empty()) notices_.pop_front();
}

std::vector<panel_host::HostMessage> RunningPanel::take_notices() {
    std::vector<panel_host::HostMessage> taken(notices_.begin(), notices_.end());
    notices_.clear();
    return taken;
}

}  // namespace panel_apps
