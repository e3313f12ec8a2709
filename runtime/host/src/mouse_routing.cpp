// Mouse input: the first area in list order whose box holds the pointer and whose mask
// holds the event takes it; a held button repeats on repeat areas and drags drag areas.
#include "gauge_instance.h"
#include "held_button.h"
#include "module_call.h"
#include "mouse_list_walk.h"
#include "panel_host/panel_host.h"
#include "service_table.h"

namespace panel_host {

using namespace panel_abi;

namespace {

// Only the left button maps to the left-click bit; every other button value is sent as a right
// click.
uint32_t click_bits(MouseButton button) {
    return button == MouseButton::left ? kMouseLeftClick : kMouseRightClick;
}

}  // namespace

void PanelHost::mouse_press(InstanceId id, int x, int y, MouseButton button) {
    // Any earlier hold is dropped first, so a press that lands on no taking area leaves nothing
    // held, and repeat and drag both stop.
    held_.reset();
    GaugeInstance* instance = find(id);
    if (instance == nullptr || !instance->mouse_registered) return;
    const uint32_t click = click_bits(button);
    const PlacedMouseList placed = place_mouse_list(instance->mouse_list);
    for (const PlacedArea& area : placed.areas) {
        const uint32_t mask = area.record->event_mask;
        const bool takes_click = (mask & click) != 0;
        // Only the left button can start a drag, so a right press on an area that takes drags but
        // not right clicks is passed over.
        const bool takes_drag = button == MouseButton::left && (mask & kMouseLeftDrag) != 0;
        // The first area in list order that holds both the pointer and a matching bit wins; later
        // areas in the list are never tried, even where they overlap.
        if (!area.box.contains(x, y) || !(takes_click || takes_drag)) continue;

        held_ = std::make_unique<HeldButton>();
        held_->instance = id;
        held_->area = area.record;
        held_->area_x = area.box.x;
        held_->area_y = area.box.y;
        held_->pointer_x = x;
        held_->pointer_y = y;
        // A pure drag hold keeps 0 here, which turns off repeat. For a left press on an area that
        // takes both a click and a drag, the press delivers the click, and later moves deliver the
        // drag.
        held_->click_bits = takes_click ? click : 0;
        // A press on a drag area already moves what it drags to the pointer.
        deliver_mouse(*instance, *area.record, area.box.x, area.box.y, x, y,
                      takes_click ? click : kMouseLeftDrag);
        return;
    }
}

void PanelHost::mouse_move(InstanceId id, int x, int y) {
    if (!held_ || held_->instance != id) return;
    held_->pointer_x = x;
    held_->pointer_y = y;
    // The pointer is recorded before this test, so a repeating area that does not drag still
    // repeats at the latest position. Moves go only to drag areas, and not while the right button
    // holds them.
    if ((held_->area->event_mask & kMouseLeftDrag) == 0 || held_->click_bits == kMouseRightClick)
        return;
    GaugeInstance* instance = find(id);
    if (instance == nullptr) return;
    deliver_mouse(*instance, *held_->area, held_->area_x, held_->area_y, x, y, kMouseLeftDrag);
}

// Release only ends the hold; the gauge is sent nothing.
void PanelHost::mouse_release() { held_.reset(); }

// Runs once per frame from run_frame. With delay 10 and interval 3, the 10th, 13th and 16th held
// frames deliver and the others do not. An interval of 0 or less counts as 1, so the modulo never
// divides by zero.
void PanelHost::repeat_held_button() {
    if (!held_) return;
    const uint32_t mask = held_->area->event_mask;
    // For holds that cannot repeat, frames_held is not advanced.
    if ((mask & kMouseRepeat) == 0 || held_->click_bits == 0) return;
    const int frames = ++held_->frames_held;
    const int delay = options_.repeat_delay_frames;
    const int interval = options_.repeat_interval_frames > 0 ? options_.repeat_interval_frames : 1;
    if (frames < delay || (frames - delay) % interval != 0) return;
    GaugeInstance* instance = find(held_->instance);
    if (instance == nullptr) return;
    deliver_mouse(*instance, *held_->area, held_->area_x, held_->area_y, held_->pointer_x,
                  held_->pointer_y, held_->click_bits);
}

void PanelHost::deliver_mouse(GaugeInstance& instance, const MouseArea& area, int area_x,
                              int area_y, int x, int y, uint32_t event_bits) {
    // Once the list is withdrawn, none of its handlers is called again.
    if (!instance.mouse_registered) return;
    // An area with a key event sends that key with value 0 instead of calling its handler, even
    // when it has one.
    if (area.key_event != 0) {
        send_key_event({area.key_event, 0});
        return;
    }
    if (area.handler == nullptr) return;
    // The scope lets services called from the handler find this host and instance, and bind writes
    // this instance's buffers into the shared records before module code runs.
    ModuleCallScope scope(*this, &instance);
    bind(instance);
    // Positions are relative to the area's top left: an area at (40, 20) and a pointer at (45, 30)
    // give (5, 10).
    MousePosition position{x - area_x, y - area_y};
    const MouseHandler handler = area.handler;
    ModuleCaller{*this, instance}("mouse handler", [&] { handler(&position, event_bits); });
}

HoverInfo PanelHost::hover(InstanceId id, int x, int y) const {
    HoverInfo info;
    GaugeInstance* instance = find(id);
    if (instance == nullptr || !instance->mouse_registered) return info;
    const PlacedMouseList placed = place_mouse_list(instance->mouse_list);
    for (const PlacedArea& area : placed.areas) {
        // The cursor comes from the first area holding the pointer, whatever its event mask,
        // unlike mouse_press, which also needs a matching bit.
        if (!area.box.contains(x, y)) continue;
        info.over_area = true;
        info.cursor = area.record->cursor;
        break;
    }
    // The innermost group under the pointer that names a help id or a tooltip.
    int best_depth = -1;
    for (const PlacedGroup& group : placed.groups) {
        // Only strictly shallower groups are skipped, so of two matching groups at the same depth
        // the later one in the list wins.
        if (!group.box.contains(x, y) || group.depth < best_depth) continue;
        if (group.help_id == 0 && group.tooltip.empty()) continue;
        best_depth = group.depth;
        info.help_id = group.help_id;
        info.tooltip = group.tooltip;
        if (group.box.whole_gauge) {
            // A whole-gauge group's help box spans the design size, which is 0 x 0 when the
            // gauge's root is not a static image.
            const panel_abi::ImageSize size = design_size(id);
            info.help_box = {0, 0, size.width, size.height};
        } else {
            info.help_box = {group.box.x, group.box.y, group.box.width, group.box.height};
        }
    }
    return info;
}

}  // namespace panel_host
