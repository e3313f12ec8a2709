/*
 * Names each readout line and finds its text element in the loaded gauge by that name, its depth
 * in the chain and the text-string kind. Tests then read the shown text, the raw element record,
 * or all eight texts at once in reading order.
 */
#include "readout_gauge.h"

namespace halann_test {

const char* line_name(Line line) {
    switch (line) {
    case Line::map: return "MAP";
    case Line::tit: return "TIT";
    case Line::oil_temperature: return "oil temperature";
    case Line::cht: return "CHT";
    case Line::rpm: return "RPM";
    case Line::fuel_flow: return "fuel flow";
    case Line::oil_pressure: return "oil pressure";
    case Line::suction: return "suction";
    }
    // Reached only by a Line cast from an integer outside the enumerators.
    return "?";
}

std::ostream& operator<<(std::ostream& out, Line line) { return out << line_name(line); }

// The lines hang in one chain below the face, in reading order: line k is at depth k + 1.
const ElementState& ReadoutPanel::state(Line line) const {
    return element({.name = line_name(line),
                    .depth = static_cast<int>(line) + 1,
                    .kind = panel_abi::kTextString});
}

const panel_abi::TextString& ReadoutPanel::record(Line line) const {
    // The cast relies on the lookup above having asked for a text-string element.
    return *reinterpret_cast<const panel_abi::TextString*>(state(line).element);
}

std::vector<std::string> ReadoutPanel::texts() const {
    std::vector<std::string> all;
    // kAllLines lists the enumerators in declaration order, so a line's text sits at index
    // static_cast<size_t>(line).
    for (Line line : kAllLines) all.push_back(text(line));
    return all;
}

}  // namespace halann_test
