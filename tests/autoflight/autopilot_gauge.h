// The autopilot head as its tests see it: where its buttons are, its annunciation legends,
// and the key events an engage and a disengage send.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "gauge_bench.h"

namespace autoflight_test {

using namespace gauge_test;

inline constexpr Spot kAutopilotSpots[] = {
    {"HDG", 48, 86},        {"NAV", 113, 86},       {"APR", 179, 86},
    {"REV", 244, 86},       {"ALT", 310, 86},       {"capture", 344, 86},
    {"VS", 377, 86},        {"knob left", 431, 89}, {"knob right", 473, 89},
};
inline constexpr Gauge kAutopilot{"autoflight", "autopilot", kAutopilotSpots};

// The annunciation legends, named by their picture.
enum class Legend : int32_t {
    rdy = 4118,
    hdg = 4099,
    nav = 4102,
    apr = 4105,
    rev = 4106,
    alt = 4109,
    gs = 4112,
    gpss = 4121,
    vs = 4115,
};
inline constexpr Legend kAllLegends[] = {Legend::rdy, Legend::hdg, Legend::nav,
                                         Legend::apr, Legend::rev, Legend::alt,
                                         Legend::gs,  Legend::gpss, Legend::vs};
const char* legend_name(Legend legend);
std::ostream& operator<<(std::ostream& out, Legend legend);

// The key events of an engage: vertical-speed target, altitude target, the engage pair.
Events engage_events(int32_t vertical_speed_target, int32_t altitude_target);
Events disengage_events();

// The raw token value for a vertical speed in feet per minute, chosen so that the gauge's
// conversion back gives at least that magnitude (no rounding down across a whole foot).
double raw_vertical_speed(double feet_per_minute);

class AutopilotPanel : public GaugeTest {
protected:
    AutopilotPanel() : GaugeTest(kAutopilot) {}
    // The module's state lives as long as the loaded library: each test checks it starts
    // from a fresh load, with no vertical mode engaged.
    void SetUp() override;

    void set_vertical_speed_fpm(double feet_per_minute) {
        set(token::kVerticalSpeed, raw_vertical_speed(feet_per_minute));
    }

    const ElementState& legend(Legend which) const { return legend(which, gauge()); }
    const ElementState& legend(Legend which, InstanceId instance) const;
    bool lit(Legend which) const { return lit(which, gauge()); }
    bool lit(Legend which, InstanceId instance) const {
        return legend(which, instance).icon_case == 0;
    }
    const ElementState& readout() const;
    // The legends lit after the last frame.
    std::vector<Legend> lit_legends() const;
};

}  // namespace autoflight_test
