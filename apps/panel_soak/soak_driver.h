// The hands of a careless pilot on the whole panel: every frame, with a seeded random choice,
// a click, a hold, a drag, a hover, a panel window opened or closed, or a simulator failure
// switched, on any gauge of a visible window, at any point of it (and now and then just
// outside it). One button is down at a time, as with a real mouse.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "panel_host/panel_host.h"
#include "panel_layout/panel.h"

namespace panel_soak {

struct SoakCounts {
    uint64_t clicks = 0, holds = 0, drags = 0, hovers = 0;
    uint64_t window_toggles = 0, failure_switches = 0;
    std::set<panel_host::InstanceId> gauges_pressed;  // the gauges that got at least one press
};

class SoakDriver {
public:
    SoakDriver(panel_host::PanelHost& host, const panel_layout::Panel& panel, uint64_t seed);

    // The input of one frame, given before the frame runs.
    void act();
    // Let go of any button still down.
    void release();

    const SoakCounts& counts() const { return counts_; }

private:
    struct Target {
        panel_host::InstanceId instance;
        int x, y;
    };
    int below(int limit);  // uniform in [0, limit)
    bool chance(int percent);
    bool pick_point(Target& target);
    void start_press();
    void toggle_window();
    void switch_failure();

    panel_host::PanelHost& host_;
    const panel_layout::Panel& panel_;
    std::mt19937_64 random_;
    SoakCounts counts_;

    // The button held down: released when frames_left reaches 0; a drag moves towards its end.
    bool pressed_ = false;
    int frames_left_ = 0;
    bool dragging_ = false;
    Target press_{}, drag_end_{};
    int drag_step_ = 0, drag_steps_ = 0;
    std::map<uint32_t, bool> failures_;  // the failures switched on
};

}  // namespace panel_soak
