// The attitude display qd42eadi as its tests see it: its elements by their place in the
// chain, points of its face, and the display control panel whose NAV button selects the
// navigation source it follows.
#pragma once

#include <cstdint>

#include "gauge_bench.h"

namespace efdisplay_eadi_test {

using namespace gauge_test;

// Points all over the display, which has no controls.
inline constexpr Spot kEadiSpots[] = {
    {"top left corner", 0, 0},
    {"centre", 216, 196},
    {"upper left", 229, 54},
    {"upper right", 350, 60},
    {"bottom right corner", 431, 431},
};
inline constexpr Gauge kEadi{"efdisplay", "qd42eadi", kEadiSpots};

inline constexpr Spot kControlPanelSpots[] = {{"NAV", 229, 54}};
inline constexpr Gauge kControlPanel{"efdisplay", "qp48", kControlPanelSpots};

// The receiver flag bits of the VOR flag tokens.
inline constexpr uint32_t kGlideslopeBit = 0x40;
inline constexpr uint32_t kLocalizerBit = 0x80;

// The elements of the display, by their place in the chain.
enum class Item : int {
    background = 0,
    sphere = 1,
    command_bars = 2,
    bank_scale = 3,
    glideslope_scale = 4,
    glideslope_pointer = 5,
    localizer_scale = 6,
    localizer_pointer = 7,
    radio_altitude = 8,
    marker_lights = 9,
};

class EadiPanel : public GaugeTest {
protected:
    EadiPanel() : GaugeTest(kEadi) {}
    // Places the display, runs a first frame and checks it has all its elements.
    void SetUp() override;

    // Clicks NAV on the display control panel until nav_source is `source` (1 to 4); it
    // starts at 1 when the module loads and steps 1, 2, 3, 4, 1.
    void select_nav_source(int source);

    const ElementState& item(Item which) const { return item(which, gauge()); }
    const ElementState& item(Item which, InstanceId instance) const;

private:
    InstanceId control_panel_ = kNoInstance;
    int nav_source_ = 1;
};

}  // namespace efdisplay_eadi_test
