// The autopilot: lateral mode switches, the targets, the vertical autopilot that flies the
// vertical-speed target and levels off at the altitude target, and the glide slope.
//
// Key events: the four lateral mode buttons (heading, NAV, approach, back course) choose the
// one lateral mode the autopilot flies: a button engages its mode and drops whichever other
// was engaged, and pressed again it drops its own, leaving none. Approach arms the glide slope
// (glideslope_guidance.h). The target events set the vertical-speed target (held to the
// envelope's vertical speeds) and the altitude target (held to the envelope's altitudes; a new
// target, even the same one, starts a new capture); the step events move the vertical-speed
// target by 100 feet per minute up or down (held to the envelope); the engage and disengage
// pairs work the vertical autopilot's two halves.
//
// Lamps: altitude hold (token AltitudeHold) while the vertical autopilot is engaged and not on
// the glide slope; vertical speed (token VerticalModeLamp) while it also flies a
// vertical-speed target other than 0 without having captured its altitude; the glide slope
// (token GlideslopeMode) flashing while armed, steady once captured.
//
// Power: the autopilot runs on the avionics bus. Losing its power disengages every mode: the
// lateral mode, the vertical autopilot and the glide slope; the master switch and the targets
// stay as they are. Without power the mode buttons and the engage events do nothing, so when
// power returns the autopilot flies no mode until one is engaged again.
//
// Values from outside: the master switch is on for a value that truncates to 1 and off for
// any other number; a lateral mode is switched on (dropping the others) by any number but 0,
// unless the autopilot has no power, and off by 0; the targets are held to the envelope as
// the key events hold them; the vertical autopilot's engaged state, its lamps and the glide
// slope's are the aircraft's own and are not set from outside. Not-a-number leaves a switch or
// a mode as it is and counts as 0 for a target.
#pragma once

#include <cstdint>
#include <optional>

#include "autopilot/autopilot_state.h"
#include "autopilot/glideslope_guidance.h"
#include "flight/vertical_motion.h"
#include "panel_abi/records.h"
#include "panel_variables/variable_store.h"

namespace panel_sim {

class AutopilotSystem {
public:
    void reset() {
        state_ = kAutopilotAtStart;
        powered_ = true;
    }
    // The event's effect; false, with nothing changed, for an event that is not the
    // autopilot's.
    bool apply(const panel_abi::KeyEvent& event);
    // False for a token the autopilot does not own.
    bool set_token(uint32_t token, double value);
    void publish(panel_variables::VariableStore& store) const;

    // Whether the avionics bus feeds the autopilot; its loss disengages every mode.
    void set_powered(bool powered);

    // One frame's vertical command: the glide slope follows `glideslope` (it flashes, captures
    // or is lost), then the vertical speed the vertical autopilot flies now, in feet per
    // minute, with the aircraft at `altitude_ft`; none while it does not fly. Marks the
    // altitude as captured when the aircraft is at the altitude target.
    std::optional<double> commanded_vertical_speed_fpm(double altitude_ft, const GlideslopeSignal& glideslope);
    // After the aircraft moved from `before_ft` to `after_ft`: marks the altitude as captured
    // if the vertical autopilot flew it through the altitude target on its own targets.
    void note_altitude_flown(double before_ft, double after_ft);

    const AutopilotState& state() const { return state_; }

private:
    AutopilotState state_ = kAutopilotAtStart;
    bool powered_ = true;
};

}  // namespace panel_sim
