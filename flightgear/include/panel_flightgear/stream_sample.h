// One line of FlightGear's stream read into its values, or the reason it is not a line of ours.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "panel_flightgear/stream_fields.h"

namespace panel_flightgear {

struct StreamSample {
    std::array<double, kFieldCount> numbers{};  // a text field's place holds 0
    std::string gps_waypoint;

    double operator[](Field field) const { return numbers[static_cast<size_t>(field)]; }
    double& operator[](Field field) { return numbers[static_cast<size_t>(field)]; }
};

// A line as FlightGear sends it: every field in order, separated by commas, ended by a line
// feed (a carriage return before it is allowed). Null, with the reason in `problem`, for a
// line with too few or too many fields, a number field that is not a finite number, or a
// control character anywhere.
std::optional<StreamSample> read_stream_line(std::string_view line, std::string* problem);

// The line FlightGear would send for `sample` (the recordings and the tests write lines).
std::string stream_line(const StreamSample& sample);

}  // namespace panel_flightgear
