/*
 * Holds the helpers shared by the autopilot tests: each legend's name (used both to find its
 * element and to print it), the key-event sequences an engage and a disengage are expected to
 * send, and a vertical-speed encoder that keeps the gauge from reading a value a hair short.
 * AutopilotPanel's setup checks that no vertical mode is still engaged before each test, and
 * leaves the master off. lit_legends reads each legend's state after the last frame.
 */
#include "autopilot_gauge.h"

#include <cmath>
#include <limits>

namespace autoflight_test {

const char* legend_name(Legend legend) {
    switch (legend) {
    case Legend::rdy: return "RDY";
    case Legend::hdg: return "HDG";
    case Legend::nav: return "NAV";
    case Legend::apr: return "APR";
    case Legend::rev: return "REV";
    case Legend::alt: return "ALT";
    case Legend::gs: return "GS";
    case Legend::gpss: return "GPSS";
    case Legend::vs: return "VS";
    }
    // Reached only by a value outside the listed enumerators, such as an integer cast to Legend,
    // so printing never gets a null name.
    return "?";
}

std::ostream& operator<<(std::ostream& out, Legend legend) { return out << legend_name(legend); }

Events engage_events(int32_t vertical_speed_target, int32_t altitude_target) {
    return {{event::kSetVerticalSpeedTarget, vertical_speed_target},
            {event::kSetAltitudeTarget, altitude_target},
            {event::kVerticalAutopilotFirstOn, 0},
            {event::kVerticalAutopilotSecondOn, 0}};
}

Events disengage_events() {
    return {{event::kVerticalAutopilotFirstOff, 0}, {event::kVerticalAutopilotSecondOff, 0}};
}

// Multiplies, then steps raw one representable double at a time away from zero until dividing back
// reaches the asked magnitude, so 700 fpm never reads back as 699.99…. Zero returns at once, and
// NaN or infinity fails isfinite and comes back unchanged.
double raw_vertical_speed(double feet_per_minute) {
    constexpr double kUnitsPerFpm = units::kVerticalSpeedUnitsPerFpm;
    double raw = feet_per_minute * kUnitsPerFpm;
    const double away_from_zero = raw < 0 ? -std::numeric_limits<double>::infinity()
                                          : std::numeric_limits<double>::infinity();
    while (std::isfinite(raw) && std::fabs(raw / kUnitsPerFpm) < std::fabs(feet_per_minute))
        raw = std::nextafter(raw, away_from_zero);
    return raw;
}

void AutopilotPanel::SetUp() {
    GaugeTest::SetUp();
    // Stops if the base setup failed, so nothing is set or framed on a gauge that was never
    // placed.
    if (HasFatalFailure()) return;
    set(token::kAutopilotMaster, 1);
    frame();
    ASSERT_FALSE(lit(Legend::alt) || lit(Legend::vs))
        << "the module kept a vertical mode from an earlier test";
    set(token::kAutopilotMaster, 0);
    frame();
}

const ElementState& AutopilotPanel::legend(Legend which, InstanceId instance) const {
    // The enumerator's value is the picture number, so the lookup needs no separate table.
    return element(instance, {.name = legend_name(which),
                              .kind = panel_abi::kIcon,
                              .picture = static_cast<int32_t>(which)});
}

const ElementState& AutopilotPanel::readout() const {
    return element({.name = "vertical-speed readout", .kind = panel_abi::kTextString});
}

std::vector<Legend> AutopilotPanel::lit_legends() const {
    // The result follows the order of kAllLegends, with RDY first, so tests can compare it with a
    // literal vector.
    std::vector<Legend> lit_now;
    for (Legend which : kAllLegends)
        if (lit(which)) lit_now.push_back(which);
    return lit_now;
}

}  // namespace autoflight_test
