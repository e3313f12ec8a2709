// Both situation displays as their tests see them: qd42ehsi, and qd41cdu, the same display
// in a bezel with the controls that make the navigation selections.
#pragma once

#include <cstdint>
#include <string>

#include "gauge_bench.h"

namespace efdisplay_test {

using namespace gauge_test;

inline constexpr Gauge kEhsi{"efdisplay", "qd42ehsi"};

inline constexpr Spot kBezelSpots[] = {
    {"NAV", 26, 217},
    {"single arrow", 134, 392},
    {"double arrow", 294, 392},
    {"TST/REF", 400, 80},
    {"HSI", 26, 292},
    {"ARC", 400, 292},
    {"up triangle", 403, 140},
    {"down triangle", 403, 216},
    {"DIR centre", 50, 378},
    {"DIR left", 13, 380},
    {"DIR right", 86, 380},
    {"SYNC centre", 377, 378},
    {"SYNC left", 336, 380},
    {"SYNC right", 417, 380},
    {"1 2", 26, 142},
    {"BRT", 214, 396},
};
inline constexpr Gauge kCdu{"efdisplay", "qd41cdu", kBezelSpots};

// The receiver flag bits of the VOR flag tokens.
inline constexpr int32_t kGlideslopeBit = 0x40;
inline constexpr int32_t kLocalizerBit = 0x80;

// The display's elements by their place in the chain.
enum Part : int {
    kBackground = 0,
    kCompassCard = 1,
    kDeviationBar = 2,
    kCoursePointer = 3,
    kBearing1Pointer = 4,
    kBearing2Pointer = 5,
    kHeadingBug = 6,
    kGlideslopeScale = 7,
    kGlideslopePointer = 8,
    kWindArrow = 9,
    kHeadingReadout = 10,
    kWindSpeedReadout = 11,
    kSelectedHeadingReadout = 12,
    kCourseReadout = 13,
    kSpeedTimeReadout = 14,
    kNavigationDistance = 15,
    kBearing1Distance = 16,
    kBearing2Distance = 17,
    kBearing2Label = 18,
    kBearing1Label = 19,
    kAnnunciator = 20,
    kPartCount = 21,
};

// Navigation sources, as the selections number them.
enum Source : int { kOff = 0, kVor1 = 1, kVor2 = 2, kGps = 3, kAdf = 4 };
const char* source_name(int source);

class SituationPanel : public GaugeTest {
protected:
    SituationPanel() : GaugeTest(kEhsi) {}
    // Places qd42ehsi, then qd41cdu, and runs a first frame.
    void SetUp() override;

    void click_bezel(std::string_view spot) { click(cdu_, spot); }
    // Click the bezel until the selection has the value (each click steps it once), then
    // run a frame.
    void select_navigation(int source);
    void select_bearing1(int source);
    void select_bearing2(int source);
    void show_time_to_go();

    const ElementState& part(Part which) const { return part(which, gauge()); }
    const ElementState& part(Part which, InstanceId instance) const;
    const std::string& text(Part which) const { return part(which).text; }

    InstanceId cdu_ = kNoInstance;

private:
    void step_until(std::string_view button, int* selection, int first, int choices,
                    int source);

    int navigation_ = kVor1;
    int bearing1_ = kOff;
    int bearing2_ = kOff;
};

}  // namespace efdisplay_test
