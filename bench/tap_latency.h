// From a finger's tap in a real browser (headless Chromium) on the autopilot's VS button to
// that browser showing the button lit or dark again: the page's own clock at the tap's
// pointerdown, and at the first screen refresh whose picture shows the button's change.
#pragma once

#include <string>
#include <vector>

namespace panel_bench {

struct TapLatency {
    std::vector<double> ms;  // one a tap, in the order tapped
    int missed = 0;          // taps whose change the page never showed
    std::string problem;     // why nothing could be measured
};

// `taps` taps on the default panel's main window, served on loopback, each after the last
// one's change was shown; every tap switches VS the other way.
TapLatency measure_tap_latency(const std::string& module_dir, const std::string& panel_file, int taps);

}  // namespace panel_bench
