/*
 * Runs the vertical autopilot against the variable store. Key events go to apply_key_event with
 * the vertical autopilot, and advance_frame reads the vertical state and targets, steers the
 * vertical speed while flying, steps the aircraft one frame and writes the result back.
 * vertical_autopilot_ is the only state kept outside the store.
 */
#include "autopilot_system.h"

#include "key_event_effects.h"
#include "tokens.h"
#include "vertical_guidance.h"
#include "vertical_motion.h"

namespace panel_sim {

// Only the vertical autopilot is cleared; the store is left as it is.
void AutopilotSystem::reset(panel_variables::VariableStore&) { vertical_autopilot_ = {}; }

bool AutopilotSystem::apply(panel_variables::VariableStore& store, const panel_abi::KeyEvent& event) {
    return apply_key_event(store, vertical_autopilot_, event);
}

void AutopilotSystem::advance_frame(panel_variables::VariableStore& store) {
    const VerticalState read = read_vertical_state(store);
    // The unchanged reading is kept so write_vertical_state gets both it and the new state.
    VerticalState now = read;
    // The vertical autopilot flies only while the autopilot itself is switched on (its
    // master token reads 1).
    const bool flying = engaged(vertical_autopilot_) && store.integer(token::kAutopilotMaster) == 1;
    // Targets are read once, so the command and the passed-target check use the same altitude.
    const VerticalTargets targets = read_vertical_targets(store);
    if (flying) {
        const double commanded = commanded_vertical_speed(vertical_autopilot_, targets, now.altitude_ft);
        now.vertical_speed_fpm = vertical_speed_toward(now.vertical_speed_fpm, commanded);
    }
    const double before_ft = now.altitude_ft;
    now = after_one_frame(now);
    // Checked only while flying, so coasting through the target with the autopilot off does not
    // mark a capture.
    if (flying) note_altitude_target_passed(vertical_autopilot_, targets, before_ft, now.altitude_ft);
    write_vertical_state(store, read, now);
}

}  // namespace panel_sim
