// The audio panel as its tests see it: where its buttons and lamps are, and what its marker
// strip shows.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "gauge_bench.h"

namespace navstack_audpnl_test {

using namespace gauge_test;

inline constexpr Spot kAudpnlSpots[] = {
    {"COM1", 137, 28},
    {"COM2", 177, 28},
    {"COM 1/2", 276, 70},
    {"NAV1", 278, 28},
    {"NAV2", 319, 28},
    {"DME", 360, 28},
    {"MKR MUTE", 91, 28},
    {"ADF", 402, 28},
    {"COPILOT knob", 466, 63},
    {"TEST", 466, 23},
    // Controls painted on the face that take no clicks.
    {"COM3", 218, 28},
    {"COM1 MIC", 137, 60},
    {"COM2 MIC", 177, 60},
    {"COM3 MIC", 218, 60},
    {"SENS", 53, 74},
    {"SPKR", 319, 55},
    {"PA", 360, 55},
    {"PILOT", 319, 77},
    {"CREW", 360, 77},
    {"PILOT knob", 21, 64},
    {"marker strip", 37, 26},
};
inline constexpr Gauge kAudpnl{"navstack", "audpnl", kAudpnlSpots};

inline constexpr const char* kLiveControls[] = {"COM1", "COM2", "COM 1/2", "NAV1",
                                                "NAV2", "DME",  "MKR MUTE", "ADF",
                                                "COPILOT knob", "TEST"};
inline constexpr const char* kPaintedControls[] = {
    "COM3", "COM1 MIC", "COM2 MIC", "COM3 MIC", "SENS",       "SPKR",
    "PA",   "PILOT",    "CREW",     "PILOT knob", "marker strip",
};

// The panel window the copilot knob shows and hides.
inline constexpr uint32_t kCopilotWindow = 50;

// The lamps, by where they sit.
enum class Lamp { com1, com2, com_split, nav1, nav2, dme, marker_mute, adf };
inline constexpr Lamp kAllLamps[] = {Lamp::com1, Lamp::com2, Lamp::com_split,   Lamp::nav1,
                                     Lamp::nav2, Lamp::dme,  Lamp::marker_mute, Lamp::adf};
const char* lamp_name(Lamp lamp);
std::ostream& operator<<(std::ostream& out, Lamp lamp);

// What the marker strip shows.
enum class Marker { none, outer, middle, inner };
std::ostream& operator<<(std::ostream& out, Marker marker);

class AudpnlPanel : public GaugeTest {
protected:
    AudpnlPanel() : GaugeTest(kAudpnl) {}
    // Places the panel and runs a first frame.
    void SetUp() override;

    const ElementState& lamp(Lamp which) const { return lamp(which, gauge()); }
    const ElementState& lamp(Lamp which, InstanceId instance) const;
    bool lit(Lamp which) const { return lamp(which).icon_case == 0; }
    bool lit(Lamp which, InstanceId instance) const {
        return lamp(which, instance).icon_case == 0;
    }
    // The lamps lit after the last frame.
    std::vector<Lamp> lit_lamps() const;
    const ElementState& marker_strip() const;
    Marker marker_shown() const;
};

}  // namespace navstack_audpnl_test
