// A panel file brought up in a panel session and drawn through the compositor: the panel the
// window shows, the soak drives and the benchmark measures. It also keeps what the pilot is
// told on the way: the faults met bringing the panel up, gauges that fault later, and the
// notices gauges give.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "panel_layout/panel.h"
#include "panel_session.h"
#include "panel_view/compositor.h"

namespace panel_apps {

class RunningPanel {
public:
    // `flightgear`: FlightGear flies instead of the simulated aircraft.
    RunningPanel(const std::string& module_dir, const std::string& panel_path,
                 std::optional<panel_flightgear::LinkOptions> flightgear = std::nullopt);
    ~RunningPanel();
    RunningPanel(const RunningPanel&) = delete;
    RunningPanel& operator=(const RunningPanel&) = delete;

    // The faults met while bringing the panel up, one line each.
    const std::vector<std::string>& problems() const { return problems_; }
    // False when the panel configuration could not be opened: there is no panel to show.
    bool has_panel() const { return layout_.opened(); }

    // Where each key event is reported, after the aircraft has acted on it.
    void on_key_event(std::function<void(const panel_abi::KeyEvent&)> observer) {
        session_.on_key_event(std::move(observer));
    }
    // Where a gauge whose call faulted is reported, one line each ("gauge fault: ..."); the
    // faults met while bringing the panel up are among problems(). The compositor draws the
    // gauge as failed from then on.
    void on_gauge_fault(std::function<void(const std::string&)> observer) { fault_observer_ = std::move(observer); }

    // One panel frame: the aircraft moves, then every gauge runs.
    void advance_frame() { session_.advance_frame(); }

    panel_view::Compositor& compositor() { return *compositor_; }
    const panel_view::Compositor& compositor() const { return *compositor_; }
    const panel_layout::Panel& layout() const { return layout_; }
    panel_host::PanelHost& host() { return session_.host(); }
    PanelSession& session() { return session_; }

    // Shows or hides the panel window at `index` in the panel file (0 for [Window00]), as the
    // simulator's Shift+1 ... Shift+9 do; false for a window that is not there or has no ident
    // to be toggled by.
    bool toggle_window_at(size_t index);

    // The notices gauges gave (from the moment the panel came up), oldest first, until the
    // pilot dismisses them: the one to show now (null when none waits), dismissing it, and
    // taking all that wait at once (a panel without a window prints them).
    const panel_host::HostMessage* notice() const;
    // Where each notice is also told as it is given (the browsers showing the panel).
    void on_notice(std::function<void(const panel_host::HostMessage&)> observer) {
        notice_observer_ = std::move(observer);
    }
    void dismiss_notice();
    std::vector<panel_host::HostMessage> take_notices();

private:
    PanelSession session_;
    panel_layout::Panel layout_;
    std::deque<panel_host::HostMessage> notices_;
    std::function<void(const std::string&)> fault_observer_;
    std::function<void(const panel_host::HostMessage&)> notice_observer_;
    std::vector<std::string> problems_;
    std::unique_ptr<panel_view::Compositor> compositor_;
};

}  // namespace panel_apps
