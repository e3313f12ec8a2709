/*
 * Reports a running panel's start-up to the terminal and hooks its later events to standard
 * output, faults to standard error. A returned status means the caller should exit with it;
 * nullopt means the panel runs.
 */
#include "terminal_reports.h"

#include <cstdio>

namespace panel_apps {

std::optional<int> report_to_terminal(RunningPanel& running) {
    if (const std::string problem = running.session().aircraft_problem(); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        // An unreachable aircraft stops everything before any other line is printed.
        return 1;
    }
    if (const panel_flightgear::FlightGearLink* link = running.session().flightgear())
        std::printf("waiting for FlightGear on UDP port %u (start it with scripts/flightgear)\n", link->port());
    // Start-up problems are printed whether or not a panel came up; only the lack of a panel
    // returns 2.
    for (const std::string& problem : running.problems()) std::fprintf(stderr, "%s\n", problem.c_str());
    if (!running.has_panel()) return 2;
    running.on_gauge_fault([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    running.on_key_event([](const panel_abi::KeyEvent& event) {
        std::printf("key event 0x%x value %d\n", event.id, event.value);
        // Flushing after each event makes the line appear at once even when standard output is a
        // pipe.
        std::fflush(stdout);
    });
    running.host().on_window_toggle([](uint32_t window, bool visible) {
        std::printf("window %u %s\n", window, visible ? "shown" : "hidden");
        std::fflush(stdout);
    });
    running.session().on_aircraft_report([](const std::string& text) {
        std::printf("%s\n", text.c_str());
        std::fflush(stdout);
    });
    return std::nullopt;
}

}  // namespace panel_apps
