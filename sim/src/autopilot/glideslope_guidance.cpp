/*
 * Turns NAV 1's reading into a glide slope signal, moves the glide slope through off, armed and
 * captured once per frame, and gives the vertical speed that flies the glide path.
 * select_lateral_mode arms it, follow_glideslope runs each frame with that frame's signal,
 * end_glideslope_capture drops a capture when the vertical autopilot changes, and
 * glide_path_vertical_speed_fpm is the command while captured. The state lives in AutopilotState's
 * glideslope, and a capture also clears the vertical autopilot's altitude_captured.
 */
#include "autopilot/glideslope_guidance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "panel_abi/vocabulary/tokens.h"
#include "world/navaids.h"

namespace panel_sim {

namespace {

namespace vor_flag = panel_abi::vor_flag;

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr double kMinutesPerHour = 60.0;

// The glideslope captures only with the localizer pointer within half scale.
constexpr double kCaptureLocalizerUnits = kDeviationFullScale / 2.0;

// The glideslope pointer counts as centred within this many units (of 127).
constexpr double kCentredUnits = 1.0;

// Off the glide path the vertical autopilot corrects by 10 feet per minute for each foot, a
// time constant of six seconds, and by no more than this.
constexpr double kPathFpmPerFt = 10.0;
constexpr double kMaxPathCorrectionFpm = 500.0;

constexpr int kBothBits = vor_flag::kLocalizerTuned | vor_flag::kGlideslopeReceived;

// The pointer centres if it is within one unit, or if its sign changed since last frame. For
// example, a last reading of 5 and a current one of -3 give -15, which is at most 0. With no last
// reading, only the one-unit window counts.
bool pointer_centres(const Glideslope& glideslope, double units) {
    if (std::abs(units) <= kCentredUnits) return true;
    return glideslope.last_deviation_units && *glideslope.last_deviation_units * units <= 0.0;
}

// A capture needs all three: the vertical autopilot flying (master on and engaged), the localizer
// within half scale, and the pointer centring.
bool captures(const AutopilotState& autopilot, const GlideslopeSignal& signal) {
    return vertical_autopilot_flies(autopilot) && std::abs(signal.localizer_units) <= kCaptureLocalizerUnits &&
           pointer_centres(autopilot.glideslope, signal.glideslope_units);
}

// Deviation maps linearly onto the path angle. A full-scale reading adds kGlideslopeFullScaleDeg
// to the nominal angle, and a positive reading (above the path) gives a steeper angle.
double path_angle_deg(double deviation_units) {
    return kGlideslopeAngleDeg + deviation_units / kDeviationFullScale * kGlideslopeFullScaleDeg;
}

}  // namespace

GlideslopeSignal nav1_glideslope_signal(const NavReceiverReading& nav1, int32_t frequency, MapPosition position,
                                        double ground_speed_kt) {
    const DmeStation* antenna = station_on(frequency);
    // Both flag bits must be set, and a DME station must sit on the frequency. Without a station
    // the distance is 0.
    return {.received = (nav1.flags & kBothBits) == kBothBits && antenna != nullptr,
            .localizer_units = nav1.course_deviation,
            .glideslope_units = nav1.glideslope_deviation,
            .antenna_distance_nm = antenna != nullptr ? distance_nm(position, antenna->position) : 0.0,
            .ground_speed_kt = ground_speed_kt};
}

void select_lateral_mode(AutopilotState& autopilot, LateralMode mode) {
    // The early return keeps a capture alive when the same mode is chosen again. Re-arming here
    // would drop it.
    if (mode == autopilot.lateral) return;
    autopilot.lateral = mode;
    autopilot.glideslope = mode == LateralMode::approach ? kGlideslopeArmed : Glideslope{};
}

void follow_glideslope(AutopilotState& autopilot, const GlideslopeSignal& signal) {
    Glideslope& glideslope = autopilot.glideslope;
    switch (glideslope.phase) {
    case GlideslopePhase::off: return;
    case GlideslopePhase::armed:
        // Counts frames modulo kFramesPerSecond, so the counter wraps once a second.
        glideslope.frames_armed = (glideslope.frames_armed + 1) % kFramesPerSecond;
        if (!signal.received) {
            // Forgets the last reading so that a stale value cannot count as a centre crossing
            // once the signal returns.
            glideslope.last_deviation_units.reset();
            return;
        }
        if (captures(autopilot, signal)) {
            glideslope.phase = GlideslopePhase::captured;
            // Left behind on the path: once off it, the vertical autopilot flies its targets
            // afresh from where it then is.
            autopilot.vertical.altitude_captured = false;
        }
        // Stored after the capture test, so the next frame compares against this frame's pointer.
        glideslope.last_deviation_units = signal.glideslope_units;
        return;
    case GlideslopePhase::captured:
        // Resetting to the default Glideslope leaves it off. Only select_lateral_mode arms it
        // again.
        if (!signal.received || !vertical_autopilot_flies(autopilot)) glideslope = {};
        return;
    }
}

void end_glideslope_capture(AutopilotState& autopilot) {
    if (on_glideslope(autopilot)) autopilot.glideslope = {};
}

double glide_path_vertical_speed_fpm(const GlideslopeSignal& signal) {
    const double path_slope = std::tan(kGlideslopeAngleDeg * kRadiansPerDegree);
    // The rate of descent of the nominal path at this ground speed: about 5.3 fpm per knot, so 120
    // kt gives about 640 fpm.
    const double path_fpm = signal.ground_speed_kt * kFeetPerNm / kMinutesPerHour * path_slope;
    // Height above the nominal path at the antenna distance, from the angle the pointer shows.
    const double above_path_ft =
        signal.antenna_distance_nm * kFeetPerNm *
        (std::tan(path_angle_deg(signal.glideslope_units) * kRadiansPerDegree) - path_slope);
    // 20 ft above the path gives -200 fpm. 80 ft above gives -800, which is clamped to -500.
    const double correction_fpm =
        std::clamp(-kPathFpmPerFt * above_path_ft, -kMaxPathCorrectionFpm, kMaxPathCorrectionFpm);
    const double fpm = -path_fpm + correction_fpm;
    // A non-finite result, from non-finite inputs, commands level flight.
    return std::isfinite(fpm) ? fpm : 0.0;
}

}  // namespace panel_sim
