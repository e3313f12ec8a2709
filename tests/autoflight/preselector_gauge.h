// The altitude preselectors as their tests see them: where the buttons and the knob are, the
// seven annunciations, the two readouts, and the FSSound stand-in the chime goes to.
//
// The gauges come from a copy of the autoflight module that finds a stand-in FSSound
// (fssound_double.h) instead of the real one, so that every load and play the preselector
// makes is written down and each can be made to fail.
#pragma once

#include <string>
#include <vector>

#include "gauge_bench.h"
#include "preselector_spots.h"

namespace autoflight_test {

inline constexpr Gauge kAltPreselector{AUTOFLIGHT_BESIDE_FSSOUND_DOUBLE, "altpreselector",
                                       kPreselectorSpots};
inline constexpr Gauge kAltPreselectorNoSound{AUTOFLIGHT_BESIDE_FSSOUND_DOUBLE,
                                              "altpreselectornosnd", kPreselectorSpots};
inline constexpr Gauge kVcAltPreselector{AUTOFLIGHT_BESIDE_FSSOUND_DOUBLE, "vcaltpreselector",
                                         kPreselectorSpots};

// The chime as the gauge names it.
inline const std::string kChimePath = "Sound\\dingdong.wav";

// One step of a flight: the aircraft's altitude, then frames, and the chimes those frames play.
struct FlightStep {
    double altitude;
    int frames;
    int chimes;
};

// A bench for the preselectors with the FSSound stand-in opened and scripted (every load and
// play succeeds) before any gauge is placed.
class PreselectorTest : public ::testing::Test, public GaugeBench {
protected:
    void SetUp() override;
    void TearDown() override;

    // Places the gauge; the test fails when it cannot.
    InstanceId place_gauge(const Gauge& gauge);

    // Clicks the spots in turn on the instance (the bench's first gauge by default).
    void click_all(const std::vector<const char*>& spots) { click_all(gauge(), spots); }
    void click_all(InstanceId instance, const std::vector<const char*>& spots);

    // What the stand-in's next loads and plays give (then 1 for each); forgets the calls.
    void script_sound(const std::vector<int>& loads, const std::vector<int>& plays);
    // The calls the stand-in received since the last script or take, one a line.
    std::vector<std::string> take_sound_calls();
    // How many plays the stand-in received since the last script or take.
    int take_chimes();
    // Flies the steps in turn, checking the chimes of each.
    void fly(const std::vector<FlightStep>& steps);

    // The lit annunciations after the last frame, in the window's order ENT ALT BARO SEL ALR DH
    // VS, separated by spaces ("" for none).
    std::string lit() const { return lit(gauge()); }
    std::string lit(InstanceId instance) const;
    std::string altitude_text() const { return altitude_text(gauge()); }
    std::string altitude_text(InstanceId instance) const;
    std::string vertical_speed_text() const { return vertical_speed_text(gauge()); }
    std::string vertical_speed_text(InstanceId instance) const;

private:
    void* sound_library_ = nullptr;
    void (*script_)(const int*, int, const int*, int) = nullptr;
    const char* (*calls_)() = nullptr;
    size_t calls_taken_ = 0;
};

}  // namespace autoflight_test
