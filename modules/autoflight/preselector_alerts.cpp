// The preselector's alerters and its chime, which only altpreselector runs. Its altitude
// readout detects the alerts each frame and requests a chime; its gauge callback loads the
// chime at install and plays the requests before the next update, so that a request is never
// lost to the readout of the frame after.
#include "panel_abi/services.h"
#include "preselector.h"
#include "preselector_state.h"

namespace autoflight {

using namespace panel_abi;

namespace {

// Gauge callback service codes: each comes just before the host runs the phase of half its
// number.
constexpr int32_t kBeforeInstall = 2;
constexpr int32_t kBeforeUpdate = 6;

// The chime, relative to the folder the simulator (or our panel) runs from.
constexpr const char* kChimePath = "Sound\\dingdong.wav";

// The decision-height alerter chimes once within 50 ft above the decision height (or lower),
// and once 50 ft or more below it.
constexpr double kDecisionHeightMarginFt = 50.0;
// The altitude alerter chimes 1000 ft and 300 ft from the selected altitude.
constexpr double kAltitudeAlertFarFt = 1000.0;
constexpr double kAltitudeAlertNearFt = 300.0;

// Sets the latch and requests a chime when the latch was clear; true when it did.
bool latch_and_request(bool holds, int32_t* latch, int32_t* pending) {
    if (!holds || *latch == 1) return false;
    *latch = 1;
    *pending = 1;
    return true;
}

void decision_height_alerter() {
    if (dh_armed != 1 || dh_entry != 0) return;
    const double altitude = lookup_number(&preselector_variables.altitude);
    const double height = decision_height;
    if (latch_and_request(altitude - height <= kDecisionHeightMarginFt, &dh_latches.above,
                          &dh_alert_pending))
        return;
    latch_and_request(height - altitude >= kDecisionHeightMarginFt, &dh_latches.below,
                      &dh_alert_pending);
}

// One check a frame, the first that holds; when none holds the request is withdrawn.
void altitude_alerter() {
    if (alr_armed != 1 || ent_mode != 0) return;
    const double altitude = lookup_number(&preselector_variables.altitude);
    const double target = lookup_number(&preselector_variables.altitude_target);
    const double below_target = target - altitude;
    const double above_target = altitude - target;
    if (latch_and_request(below_target <= kAltitudeAlertFarFt, &alr_latches.low_1000,
                          &alr_alert_pending) ||
        latch_and_request(below_target <= kAltitudeAlertNearFt, &alr_latches.low_300,
                          &alr_alert_pending) ||
        latch_and_request(above_target <= kAltitudeAlertFarFt, &alr_latches.high_1000,
                          &alr_alert_pending) ||
        latch_and_request(above_target <= kAltitudeAlertNearFt, &alr_latches.high_300,
                          &alr_alert_pending))
        return;
    alr_alert_pending = 0;
}

// Only a load that reported 1 gave a handle worth playing; FSSound reports every failure
// with some other value.
bool chime_loaded() { return alert_sound == 1; }

void load_chime() { alert_sound = fssound_load(&alert_sound_handle, kChimePath); }

// A chime that will not play is loaded once more and played once more; a chime that never
// loaded stays silent.
void play_if_requested(int32_t* pending) {
    if (*pending != 1) return;
    *pending = 0;
    if (!chime_loaded()) return;
    if (fssound_play(alert_sound_handle, 0) != 0) return;
    load_chime();
    if (chime_loaded()) fssound_play(alert_sound_handle, 0);
}

}  // namespace

void run_alerters() {
    decision_height_alerter();
    altitude_alerter();
}

void GAUGE_CALL altpreselector_callback(GaugeHeader*, int32_t service_code, uintptr_t) {
    switch (service_code) {
    case kBeforeInstall: load_chime(); break;
    case kBeforeUpdate:
        play_if_requested(&alr_alert_pending);
        play_if_requested(&dh_alert_pending);
        break;
    default: break;
    }
}

}  // namespace autoflight
