/*
 * Drives a PanelHost with seeded random input, one act() per frame, choosing targets among the
 * gauges of visible windows whose instances the host still has. Between calls the members remember
 * a press in progress: act() moves a drag one step and counts down the frames left until
 * release(). Only when no button is down does act() roll for a new press, a hover, a window
 * toggle, a failure switch or an idle frame. counts_ tallies each action taken.
 */
#include "soak_driver.h"

#include <algorithm>

namespace panel_soak {

namespace {

// The failure keys the gauges list, and now and then any other small key.
constexpr uint32_t kKnownFailures[] = {0x05, 0x11, 0x14, 0x15};
constexpr uint32_t kMostFailureKey = 0x40;

// Points up to this far outside a gauge are tried too: the host must ignore them.
constexpr int kOutsideMargin = 8;

}  // namespace

SoakDriver::SoakDriver(panel_host::PanelHost& host, const panel_layout::Panel& panel, uint64_t seed)
    : host_(host), panel_(panel), random_(seed) {}

int SoakDriver::below(int limit) {
    // A limit of 0 or 1 gives 0 without a draw, so an empty range never divides by zero.
    return limit <= 1 ? 0 : static_cast<int>(random_() % static_cast<uint64_t>(limit));
}

bool SoakDriver::chance(int percent) { return below(100) < percent; }

bool SoakDriver::pick_point(Target& target) {
    std::vector<const panel_layout::PanelGauge*> visible;
    for (const panel_layout::PanelGauge& gauge : panel_.gauges())
        if (panel_.window_visible(gauge.window) && host_.has_instance(gauge.instance)) visible.push_back(&gauge);
    if (visible.empty()) return false;
    const panel_layout::PanelGauge& gauge = *visible[below(static_cast<int>(visible.size()))];
    const int width = std::max(gauge.design_width, 1), height = std::max(gauge.design_height, 1);
    target.instance = gauge.instance;
    if (chance(5)) {
        // Example: a design width of 100 gives below(116) - 8, so x runs from -8 to 107.
        target.x = below(width + 2 * kOutsideMargin) - kOutsideMargin;
        target.y = below(height + 2 * kOutsideMargin) - kOutsideMargin;
    } else {
        target.x = below(width);
        target.y = below(height);
    }
    return true;
}

void SoakDriver::act() {
    if (pressed_) {
        if (dragging_ && drag_step_ < drag_steps_) {
            ++drag_step_;
            // Integer interpolation from press_ to drag_end_; on the last step drag_step_ equals
            // drag_steps_, so the pointer lands exactly on the end point.
            const int x = press_.x + (drag_end_.x - press_.x) * drag_step_ / drag_steps_;
            const int y = press_.y + (drag_end_.y - press_.y) * drag_step_ / drag_steps_;
            host_.mouse_move(press_.instance, x, y);
        }
        // A click sets frames_left_ to 1, so its button comes up on the very next act().
        if (--frames_left_ <= 0) release();
        return;
    }
    // Roll bands: 0-44 press, 45-74 hover, 75-77 window toggle, 78-80 failure switch, 81-99
    // nothing.
    const int roll = below(100);
    if (roll < 45) {
        start_press();
    } else if (roll < 75) {
        Target point;
        if (pick_point(point)) {
            (void)host_.hover(point.instance, point.x, point.y);
            ++counts_.hovers;
        }
    } else if (roll < 78) {
        toggle_window();
    } else if (roll < 81) {
        switch_failure();
    }
    // Otherwise the pilot's hands rest for this frame.
}

void SoakDriver::start_press() {
    if (!pick_point(press_)) return;
    const panel_host::MouseButton button = chance(25) ? panel_host::MouseButton::right : panel_host::MouseButton::left;
    host_.mouse_press(press_.instance, press_.x, press_.y, button);
    counts_.gauges_pressed.insert(press_.instance);
    pressed_ = true;
    dragging_ = false;
    const int kind = below(10);
    if (kind < 6) {  // a click: up on the next frame
        frames_left_ = 1;
        ++counts_.clicks;
    } else if (kind < 8) {  // a hold, long enough for the button to repeat
        frames_left_ = 2 + below(40);
        ++counts_.holds;
    } else {  // a drag to another point of the same gauge (or just outside it)
        Target end;
        // pick_point may land on another gauge; only its coordinates are kept, so the drag stays
        // on the pressed instance.
        if (!pick_point(end)) end = press_;
        drag_end_ = {press_.instance, end.x, end.y};
        drag_steps_ = 1 + below(20);
        drag_step_ = 0;
        // One frame more than the steps: with 3 steps the first three acts move the pointer and
        // the fourth releases it.
        frames_left_ = drag_steps_ + 1;
        dragging_ = true;
        ++counts_.drags;
    }
}

void SoakDriver::release() {
    // Returns at once when no button is down, so calling it after the last act() sends no extra
    // release.
    if (!pressed_) return;
    host_.mouse_release();
    pressed_ = false;
    dragging_ = false;
}

void SoakDriver::toggle_window() {
    std::vector<uint32_t> idents;
    for (const panel_layout::PanelWindow& window : panel_.config().windows)
        if (window.ident >= 0) idents.push_back(static_cast<uint32_t>(window.ident));
    if (idents.empty()) return;
    host_.toggle_window(idents[below(static_cast<int>(idents.size()))]);
    ++counts_.window_toggles;
}

void SoakDriver::switch_failure() {
    const uint32_t key = chance(80) ? kKnownFailures[below(std::size(kKnownFailures))]
                                    : static_cast<uint32_t>(1 + below(kMostFailureKey));
    // operator[] adds a missing key as false, so the first switch of any key turns the failure on
    // and the next turns it off.
    bool& active = failures_[key];
    active = !active;
    host_.set_failure(key, active);
    ++counts_.failure_switches;
}

}  // namespace panel_soak
