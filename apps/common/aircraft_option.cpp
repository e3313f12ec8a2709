/*
 * Turns the --aircraft value into an AircraftChoice: an empty choice for the simulated aircraft,
 * FlightGear with default link options, or FlightGear on a given port. Any other value gives only
 * a fault message quoting what was given.
 */
#include "aircraft_option.h"

namespace panel_apps {

namespace {

constexpr const char* kFlightGear = "flightgear";

}  // namespace

AircraftChoice read_aircraft_option(const CommandLine& line) {
    const std::string name = line.text(kAircraftOption.name, "simulated");
    // Returning {} leaves flightgear empty, which the session reads as the simulated aircraft.
    if (name == "simulated") return {};
    const std::string prefix = std::string(kFlightGear) + ":";
    if (name == kFlightGear) return {.flightgear = panel_flightgear::LinkOptions{}, .fault = {}};
    // "flightgear:5600" gives port 5600, while "flightgear:0", "flightgear:65535" and a bare
    // "flightgear:" fall to the fault below.
    if (name.starts_with(prefix)) {
        // The telnet interface is on the next port, so the stream's is at most 65534.
        if (const auto port = whole_number(name.substr(prefix.size()), 1, 65534)) {
            panel_flightgear::LinkOptions options;
            options.port = static_cast<uint16_t>(*port);
            return {.flightgear = options, .fault = {}};
        }
        return {.flightgear = std::nullopt,
                .fault = "--aircraft flightgear:PORT takes a port from 1 to 65534, not " + name.substr(prefix.size())};
    }
    return {.flightgear = std::nullopt,
            .fault = "--aircraft takes simulated, flightgear or flightgear:PORT, not " + name};
}

}  // namespace panel_apps
