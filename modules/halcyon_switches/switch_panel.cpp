// The switch panel's callbacks: the switch pictures and the gauge callback.
#include "switch_panel.h"

#include "gauge_sound.h"

namespace halcyon_switches {

namespace {

// Gauge callback service codes: each comes just before the host runs the phase of half its
// number.
constexpr int32_t kBeforeFirstFrame = 4;
constexpr int32_t kBeforeUpdate = 6;
constexpr int32_t kBeforeTeardown = 12;

}  // namespace

double GAUGE_CALL switch_case(panel_abi::Element* element) {
    return reinterpret_cast<panel_abi::Icon*>(element)->source.value.number;
}

void GAUGE_CALL switch_panel_callback(panel_abi::GaugeHeader*, int32_t service_code, uintptr_t) {
    switch (service_code) {
    case kBeforeFirstFrame: load_gauge_sound(); break;
    case kBeforeUpdate: keep_gauge_sound(); break;
    case kBeforeTeardown: release_gauge_sound(); break;
    default: break;
    }
}

}  // namespace halcyon_switches
