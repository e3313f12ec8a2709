// The --aircraft option every program takes: which aircraft flies behind the panel, the
// simulated one (the default) or FlightGear, whose stream comes to a port of this machine.
//
//   --aircraft simulated | flightgear | flightgear:PORT
//
// A program puts kAircraftOption in its table of options and kAircraftHelp in its help, and
// gives the session what read_aircraft_option found.
#pragma once

#include <optional>
#include <string>

#include "command_line.h"
#include "panel_flightgear/flightgear_link.h"

namespace panel_apps {

inline constexpr OptionRule kAircraftOption{"--aircraft", OptionValue::word};

inline constexpr const char* kAircraftHelp =
    "  --aircraft NAME    the aircraft behind the panel: simulated (the default), or flightgear\n"
    "                     or flightgear:PORT for a running FlightGear (scripts/flightgear) whose\n"
    "                     stream comes to UDP PORT (default 5510) and whose telnet interface\n"
    "                     takes the panel's writes on PORT+1, both on this machine\n";

struct AircraftChoice {
    std::optional<panel_flightgear::LinkOptions> flightgear;  // none: the simulated aircraft
    std::string fault;  // "--aircraft takes simulated, flightgear or flightgear:PORT, not x"
};

AircraftChoice read_aircraft_option(const CommandLine& line);

}  // namespace panel_apps
