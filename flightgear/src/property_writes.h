// What a new value of one of the panel's tokens is in FlightGear: the property writes that
// give FlightGear that value, in its own units (the telnet interface's "set PATH VALUE").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "panel_variables/variable_store.h"

namespace panel_flightgear {

struct PropertyWrite {
    std::string path;
    std::string value;
    bool operator==(const PropertyWrite&) const = default;
};

// Whether FlightGear takes the token back (a frequency, the transponder code, a course or the
// heading bug, an autopilot mode or target, a lever, an audio or electrical switch, the
// course source).
bool writable(uint32_t token);

// The writes that give FlightGear the token's value as the store holds it now; none for a
// token FlightGear does not take.
std::vector<PropertyWrite> property_writes(uint32_t token, const panel_variables::VariableStore& store);

// Every token FlightGear takes back.
const std::vector<uint32_t>& writable_tokens();

}  // namespace panel_flightgear
