// The digital engine readout halann as its tests see it: its eight lines, and points all
// over its face, which takes no clicks.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "gauge_bench.h"

namespace halann_test {

using namespace gauge_test;

inline constexpr Spot kReadoutSpots[] = {
    {"top left corner", 0, 0},        {"top right corner", 639, 0},
    {"bottom left corner", 0, 299},   {"bottom right corner", 639, 299},
    {"centre", 320, 150},             {"left column", 150, 90},
    {"right column", 460, 200},       {"lower middle", 400, 200},
};
inline constexpr Gauge kReadout{"halann", "halann", kReadoutSpots};

// The readout's lines, in the order the pilot reads them: left column top to bottom, then
// the right column.
enum class Line { map, tit, oil_temperature, cht, rpm, fuel_flow, oil_pressure, suction };
inline constexpr Line kAllLines[] = {Line::map, Line::tit, Line::oil_temperature, Line::cht,
                                     Line::rpm, Line::fuel_flow, Line::oil_pressure,
                                     Line::suction};
const char* line_name(Line line);
std::ostream& operator<<(std::ostream& out, Line line);

class ReadoutPanel : public GaugeTest {
protected:
    ReadoutPanel() : GaugeTest(kReadout) {}

    // The text shown on the line after the last frame (at most its character count).
    const std::string& text(Line line) const { return state(line).text; }
    const ElementState& state(Line line) const;
    // The line's text element.
    const panel_abi::TextString& record(Line line) const;
    // Every line's text after the last frame, in reading order.
    std::vector<std::string> texts() const;
};

}  // namespace halann_test
