/*
 * Carries the aircraft's altitude and vertical speed from frame to frame. The state is read from
 * the store clamped to the flight envelope, advanced by one frame, and written back. The altitude
 * stops at the envelope's ends. The vertical speed follows its command at a bounded rate. The
 * store holds vertical speed in its own units, and the state holds it in feet per minute.
 */
#include "vertical_motion.h"

#include <algorithm>

#include "envelope_limits.h"
#include "panel_sim/flight_envelope.h"
#include "tokens.h"
#include "vertical_units.h"

namespace panel_sim {

namespace {

double within_vertical_speed_limits(double fpm) {
    return within(fpm, -kMaxVerticalSpeedFpm, kMaxVerticalSpeedFpm);
}

bool vertical_speed_in_store_is_within_envelope(const panel_variables::VariableStore& store) {
    const double fpm = fpm_from_vertical_speed_units(store.number(token::kVerticalSpeed));
    // True only when clamping leaves the value unchanged; a NaN compares unequal to itself, so it
    // counts as outside.
    return within_vertical_speed_limits(fpm) == fpm;
}

}  // namespace

VerticalState read_vertical_state(const panel_variables::VariableStore& store) {
    return {
        .altitude_ft = within(store.number(token::kAltitude), kMinAltitudeFt, kMaxAltitudeFt),
        .vertical_speed_fpm = within_vertical_speed_limits(
            fpm_from_vertical_speed_units(store.number(token::kVerticalSpeed))),
    };
}

void write_vertical_state(panel_variables::VariableStore& store, const VerticalState& read,
                          const VerticalState& now) {
    store.set_number(token::kAltitude, now.altitude_ft);
    // The speed is rewritten only when the frame changed it or the stored value is out of range,
    // so an unchanged in-range value keeps its stored form and is not converted back from fpm.
    if (now.vertical_speed_fpm != read.vertical_speed_fpm ||
        !vertical_speed_in_store_is_within_envelope(store))
        store.set_number(token::kVerticalSpeed,
                         vertical_speed_units_from_fpm(now.vertical_speed_fpm));
}

double vertical_speed_toward(double current, double commanded) {
    constexpr double kMaxChange = kVerticalAccelerationFpmPerSecond * kSecondsPerFrame;
    // The difference is clamped rather than the result, so a command within one frame's change is
    // reached exactly on that frame.
    return current + std::clamp(commanded - current, -kMaxChange, kMaxChange);
}

VerticalState after_one_frame(const VerticalState& state) {
    VerticalState next = state;
    // Dividing feet per minute by seconds per minute gives feet per second, and multiplying by the
    // frame's seconds gives the climb this frame.
    next.altitude_ft += state.vertical_speed_fpm / kSecondsPerMinute * kSecondsPerFrame;
    // At an end, only motion back into the envelope survives: a climb is cut to 0 at the top and a
    // descent at the bottom.
    if (next.altitude_ft >= kMaxAltitudeFt) {
        next.altitude_ft = kMaxAltitudeFt;
        next.vertical_speed_fpm = std::min(next.vertical_speed_fpm, 0.0);
    }
    if (next.altitude_ft <= kMinAltitudeFt) {
        next.altitude_ft = kMinAltitudeFt;
        next.vertical_speed_fpm = std::max(next.vertical_speed_fpm, 0.0);
    }
    return next;
}

}  // namespace panel_sim
