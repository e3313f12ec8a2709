/*
 * Parses one comma-separated line of FlightGear's stream into a StreamSample and writes a sample
 * back out in the same layout. Both walk kStreamFields in order: the text field fills
 * gps_waypoint, and each other field is a number stored at its own index in numbers.
 * read_stream_line reports its first fault through problem, which must not be null, and returns
 * nothing.
 */
#include "panel_flightgear/stream_sample.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace panel_flightgear {

std::optional<StreamSample> read_stream_line(std::string_view line, std::string* problem) {
    // Strips one LF and then one CR, so LF and CRLF endings both pass; any other control character
    // rejects the line.
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    for (char c : line) {
        if (static_cast<unsigned char>(c) < 0x20) {
            *problem = "a control character in the line";
            return std::nullopt;
        }
    }
    StreamSample sample;
    size_t field = 0;
    size_t start = 0;
    while (true) {
        const size_t comma = line.find(',', start);
        // The last field runs to the end of the line, so a trailing comma still yields one more,
        // empty field.
        const std::string_view value = line.substr(start, comma == std::string_view::npos ? line.npos : comma - start);
        // Checked before kStreamFields is indexed, so a line with extra commas never reads past
        // the table.
        if (field == kFieldCount) {
            *problem = "more than " + std::to_string(kFieldCount) + " fields";
            return std::nullopt;
        }
        if (kStreamFields[field].kind == FieldKind::text) {
            sample.gps_waypoint = std::string(value);
        } else {
            double number = 0.0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
            // Rejects an empty field, a partial parse such as "1.5x", a leading '+' or space, and
            // infinities or NaN.
            if (value.empty() || error != std::errc() || end != value.data() + value.size() || !std::isfinite(number)) {
                *problem = std::string("field ") + kStreamFields[field].name + " is not a number";
                return std::nullopt;
            }
            sample.numbers[field] = number;
        }
        ++field;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // A line with fewer fields than the table leaves some numbers unset, so it is rejected whole.
    if (field != kFieldCount) {
        *problem = std::to_string(field) + " fields, not " + std::to_string(kFieldCount);
        return std::nullopt;
    }
    return sample;
}

std::string stream_line(const StreamSample& sample) {
    std::string line;
    for (size_t field = 0; field < kFieldCount; ++field) {
        if (field > 0) line += ',';
        if (kStreamFields[field].kind == FieldKind::text) {
            line += sample.gps_waypoint;
        } else {
            char number[64];
            // Four decimals: a value that needs more precision loses it on the way out.
            std::snprintf(number, sizeof number, "%.4f", sample.numbers[field]);
            line += number;
        }
    }
    return line + '\n';
}

}  // namespace panel_flightgear
