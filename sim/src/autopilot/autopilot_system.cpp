/*
 * Runs the autopilot's side of the simulated aircraft: key events are looked up in a table and
 * applied to the kept AutopilotState, outside token values are checked and taken in, and publish
 * writes the state and the lamps worked out from it into the store. Power gates the events that
 * engage something, and losing power drops every mode. Each frame the aircraft asks for the
 * commanded vertical speed and then reports the altitude flown, which lets the vertical autopilot
 * capture its altitude target.
 */
#include "autopilot/autopilot_system.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "autopilot/glideslope_guidance.h"
#include "autopilot/vertical_guidance.h"
#include "common/envelope_limits.h"
#include "panel_abi/vocabulary/key_events.h"
#include "panel_abi/vocabulary/tokens.h"
#include "panel_sim/flight_envelope.h"

namespace panel_sim {

namespace token = panel_abi::token;
namespace event = panel_abi::event;

namespace {

using Effect = void (*)(AutopilotState& autopilot, int32_t value);

// A lateral mode button engages its mode, dropping any other, or drops its own.
template <LateralMode kMode>
void press_mode_button(AutopilotState& autopilot, int32_t) {
    // Pressing the button of the mode already active selects none; any other mode replaces the
    // current one.
    select_lateral_mode(autopilot, autopilot.lateral == kMode ? LateralMode::none : kMode);
}

// Targets outside ±6000 fpm are held at the edge: 7500 becomes 6000.
double vertical_speed_target(double feet_per_minute) {
    return within(feet_per_minute, -kMaxVerticalSpeedFpm, kMaxVerticalSpeedFpm);
}

double altitude_target(double feet) { return within(feet, kMinAltitudeFt, kMaxAltitudeFt); }

// A new vertical-speed target leaves any altitude capture in place.
void set_vertical_speed_target(AutopilotState& autopilot, int32_t feet_per_minute) {
    autopilot.vertical_speed_target_fpm = vertical_speed_target(feet_per_minute);
}

// The vertical-speed target steps by 100 feet per minute, up or down, within the envelope.
constexpr double kVerticalSpeedStepFpm = 100.0;

template <int kDirection>
void step_vertical_speed_target(AutopilotState& autopilot, int32_t) {
    // From 5950 a step up gives 6050, held to 6000; at −6000 a step down stays at −6000.
    autopilot.vertical_speed_target_fpm =
        vertical_speed_target(autopilot.vertical_speed_target_fpm + kDirection * kVerticalSpeedStepFpm);
}

// 0 means no altitude target. A new target, even the same one, starts a new capture.
void set_altitude_target(AutopilotState& autopilot, int32_t feet) {
    autopilot.altitude_target_ft = altitude_target(feet);
    // The capture is cleared even when the new target equals the old one.
    autopilot.vertical.altitude_captured = false;
}

// A disengaged vertical autopilot forgets its capture.
void forget_capture_unless_engaged(AutopilotState& autopilot) {
    // Switching a half off clears the capture; switching one on keeps it, since a capture can only
    // stand while both halves stay on.
    if (!engaged(autopilot.vertical)) autopilot.vertical.altitude_captured = false;
}

// Engaging the vertical autopilot (for a mode of the autopilot head's) or disengaging it ends
// a glide slope capture.
template <bool VerticalAutopilot::*kHalf, bool kOn>
void switch_half(AutopilotState& autopilot, int32_t) {
    autopilot.vertical.*kHalf = kOn;
    forget_capture_unless_engaged(autopilot);
    // Every half switch, on or off, ends a glide slope capture.
    end_glideslope_capture(autopilot);
}

// Whether an event works without power: only those that engage nothing do.
enum class Power { needed, not_needed };

struct KeyEventEffect {
    uint32_t id;
    Effect effect;
    // Events that engage nothing leave power at its default and so work unpowered.
    Power power = Power::not_needed;
};

// Searched linearly by event id in apply; the first matching entry is used.
constexpr KeyEventEffect kEffects[] = {
    // Lateral autopilot modes (the event's value is not used).
    {.id = event::kHeadingMode, .effect = press_mode_button<LateralMode::heading>, .power = Power::needed},
    {.id = event::kNavMode, .effect = press_mode_button<LateralMode::nav>, .power = Power::needed},
    {.id = event::kApproachMode, .effect = press_mode_button<LateralMode::approach>, .power = Power::needed},
    {.id = event::kBackCourseMode, .effect = press_mode_button<LateralMode::back_course>, .power = Power::needed},

    // Autopilot targets: the value is feet per minute or feet.
    {.id = event::kSetVerticalSpeedTarget, .effect = set_vertical_speed_target},
    {.id = event::kSetAltitudeTarget, .effect = set_altitude_target},
    // One step of the vertical-speed target (the value is not used).
    {.id = event::kVerticalSpeedTargetUp, .effect = step_vertical_speed_target<+1>},
    {.id = event::kVerticalSpeedTargetDown, .effect = step_vertical_speed_target<-1>},

    // The vertical autopilot's engage pair and its disengage counterparts.
    {.id = event::kVerticalAutopilotFirstOn,
     .effect = switch_half<&VerticalAutopilot::first_half_on, true>,
     .power = Power::needed},
    {.id = event::kVerticalAutopilotSecondOn,
     .effect = switch_half<&VerticalAutopilot::second_half_on, true>,
     .power = Power::needed},
    {.id = event::kVerticalAutopilotFirstOff,
     .effect = switch_half<&VerticalAutopilot::first_half_on, false>},
    {.id = event::kVerticalAutopilotSecondOff,
     .effect = switch_half<&VerticalAutopilot::second_half_on, false>},
};

struct ModeToken {
    uint32_t token;
    LateralMode mode;
};

constexpr ModeToken kModeTokens[] = {
    {.token = token::kHeadingMode, .mode = LateralMode::heading},
    {.token = token::kNavMode, .mode = LateralMode::nav},
    {.token = token::kApproachMode, .mode = LateralMode::approach},
    {.token = token::kBackCourseMode, .mode = LateralMode::back_course},
};

double on_off(bool on) { return on ? 1.0 : 0.0; }

}  // namespace

bool AutopilotSystem::apply(const panel_abi::KeyEvent& event) {
    const auto found = std::find_if(std::begin(kEffects), std::end(kEffects),
                                    [&](const KeyEventEffect& e) { return e.id == event.id; });
    if (found == std::end(kEffects)) return false;
    // Without power an event that needs it is still reported as known, but changes nothing.
    if (powered_ || found->power == Power::not_needed) found->effect(state_, event.value);
    return true;
}

bool AutopilotSystem::set_token(uint32_t token, double value) {
    for (const ModeToken& mode : kModeTokens) {
        if (mode.token != token) continue;
        // A mode token set to not-a-number is accepted and ignored.
        if (std::isnan(value)) return true;
        if (value != 0.0) {
            // A non-zero value selects the mode only while powered; zero drops it only if it is
            // the current mode, so zero for another mode leaves the lateral mode as it is.
            if (powered_) select_lateral_mode(state_, mode.mode);
        } else if (state_.lateral == mode.mode) {
            select_lateral_mode(state_, LateralMode::none);
        }
        return true;
    }
    switch (token) {
    case token::kAutopilotMaster:
        // Only a value that truncates to exactly 1 switches the master on: 1.7 is on, while 2 and
        // 0.5 are off; not-a-number leaves it unchanged.
        if (!std::isnan(value)) state_.master = std::trunc(value) == 1.0;
        return true;
    case token::kAltitudeTarget:
        // Unlike the key event, this leaves altitude_captured as it is.
        state_.altitude_target_ft = altitude_target(value);
        return true;
    case token::kVerticalSpeedTarget:
        state_.vertical_speed_target_fpm = vertical_speed_target(value);
        return true;
    // These lamps are worked out from the state, so an outside value is refused while the token
    // still counts as owned.
    case token::kAltitudeHold:
    case token::kVerticalModeLamp:
    case token::kGlideslopeMode:
        return true;
    default:
        return false;
    }
}

void AutopilotSystem::publish(panel_variables::VariableStore& store) const {
    store.set_number(token::kAutopilotMaster, on_off(state_.master));
    // At most one mode token reads 1; all others read 0.
    for (const ModeToken& mode : kModeTokens) store.set_number(mode.token, on_off(state_.lateral == mode.mode));
    store.set_number(token::kGlideslopeMode, on_off(glideslope_lamp(state_)));
    store.set_number(token::kAltitudeHold, on_off(altitude_hold_lamp(state_)));
    store.set_number(token::kVerticalModeLamp, on_off(flying_vertical_speed(state_)));
    store.set_number(token::kAltitudeTarget, state_.altitude_target_ft);
    store.set_number(token::kVerticalSpeedTarget, state_.vertical_speed_target_fpm);
}

void AutopilotSystem::set_powered(bool powered) {
    powered_ = powered;
    if (powered) return;
    // Clearing vertical drops both halves and the capture; regaining power restores none of them.
    select_lateral_mode(state_, LateralMode::none);
    state_.vertical = {};
}

std::optional<double> AutopilotSystem::commanded_vertical_speed_fpm(double altitude_ft,
                                                                    const GlideslopeSignal& glideslope) {
    // The glide slope is followed first, on every call, even when the vertical autopilot is not
    // flying.
    follow_glideslope(state_, glideslope);
    // No value means the autopilot commands nothing this frame.
    if (!vertical_autopilot_flies(state_)) return std::nullopt;
    if (on_glideslope(state_)) {
        // Kept so the flight director can show the path's vertical speed.
        state_.glideslope.path_vertical_speed_fpm = glide_path_vertical_speed_fpm(glideslope);
        return state_.glideslope.path_vertical_speed_fpm;
    }
    return commanded_vertical_speed(state_.vertical, vertical_targets(state_), altitude_ft);
}

void AutopilotSystem::note_altitude_flown(double before_ft, double after_ft) {
    // Altitude capture is only tracked while the vertical autopilot flies its own targets, not on
    // the glide slope.
    if (!vertical_autopilot_flies(state_) || on_glideslope(state_)) return;
    note_altitude_target_passed(state_.vertical, vertical_targets(state_), before_ft, after_ft);
}

}  // namespace panel_sim
