// The panel served to browsers from a machine without a screen: the default panel (or another
// panel configuration) with the simulated aircraft behind it, running at its frame rate until
// it is stopped (Ctrl+C), shown and worked in any number of browsers.
//
//   panel_server [--panel FILE] [--listen [ADDR:]PORT] [--token T] [--view-token T]
//                [--aircraft NAME] [--modules DIR] [--sound-root DIR] [--page DIR] [--frames N]
#include <atomic>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "aircraft_option.h"
#include "command_line.h"
#include "default_panel.h"
#include "panel_view/renderer.h"
#include "running_panel.h"
#include "terminal_reports.h"
#include "serve_options.h"
#include "served_panel.h"
#include "server_loop.h"
#include "sound_root.h"

namespace {

// Printed with command-line faults; the same two usage lines open kHelpTop.
constexpr const char* kUsage =
    "usage: panel_server [--panel FILE] [--listen [ADDR:]PORT] [--token T] [--view-token T]\n"
    "                    [--aircraft NAME] [--modules DIR] [--sound-root DIR] [--page DIR] [--frames N]\n";

constexpr const char* kHelpTop =
    "usage: panel_server [--panel FILE] [--listen [ADDR:]PORT] [--token T] [--view-token T]\n"
    "                    [--aircraft NAME] [--modules DIR] [--sound-root DIR] [--page DIR] [--frames N]\n"
    "Runs the panel with the simulated aircraft (or FlightGear) behind it and serves it to browsers: / lists the\n"
    "panel's windows and gauges, /window/<ident> shows a window, /gauge/<name> one gauge alone.\n"
    "  --panel FILE       the panel configuration (default: panels/default/panel.cfg of the source\n"
    "                     tree or installation the program belongs to)\n"
    "  --listen [ADDR:]PORT\n"
    "                     where to listen (default 127.0.0.1:8470, this machine only); any other\n"
    "                     address, such as 0.0.0.0:8470 for a tablet on the network, asks for a token\n";

// --help prints kHelpTop, then the shared token and aircraft help, then this, so the options
// described elsewhere fall between the two halves.
constexpr const char* kHelpBottom =
    "  --modules DIR      find modules in DIR (default: the modules folder beside the program)\n"
    "  --sound-root DIR   run from DIR, whose Sound folder holds the gauges' sounds\n"
    "  --page DIR         the page files to serve (default: those installed with the program)\n"
    "  --frames N         stop after N frames (default: run until stopped)\n"
    "  --help             print this help and exit\n"
    "  --version          print the version and exit\n";

// Rules for read_command_line. --frames takes only counts from 1 to 100000000, and the aircraft
// option comes from a shared rule.
const std::vector<panel_apps::OptionRule> kOptions = {
    {"--panel", panel_apps::OptionValue::file},
    {"--listen", panel_apps::OptionValue::word},
    {"--token", panel_apps::OptionValue::word},
    {"--view-token", panel_apps::OptionValue::word},
    panel_apps::kAircraftOption,
    {"--modules", panel_apps::OptionValue::folder},
    {"--sound-root", panel_apps::OptionValue::folder},
    {"--page", panel_apps::OptionValue::folder},
    {"--frames", panel_apps::OptionValue::count, 1, 100000000},
};

// Written by the signal handler and read by the frame loop; being std::atomic lets the loop see
// the handler's write.
std::atomic<bool> stop_requested{false};

// Installed for SIGINT and SIGTERM. It only sets the flag, and the loop checks that flag before
// each frame, so the current frame finishes.
void request_stop(int) { stop_requested = true; }

int serve(const std::string& modules, const std::string& panel_file, const panel_apps::AircraftChoice& aircraft,
          panel_apps::ServeOptions options, int frames) {
    panel_apps::RunningPanel running(modules, panel_file, aircraft.flightgear);
    // When report_to_terminal returns a status, that status becomes the exit status and nothing is
    // served.
    if (const std::optional<int> status = panel_apps::report_to_terminal(running)) return *status;
    panel_apps::ServedPanel served(running, std::move(options));
    std::string why;
    // start fills why on failure; the reason goes to stderr and the exit status is 1.
    if (!served.start(&why)) {
        std::fprintf(stderr, "cannot serve the panel: %s\n", why.c_str());
        return 1;
    }
    std::printf("%s", served.addresses().c_str());
    // Flushed at once so that a process reading stdout through a pipe sees the addresses before
    // the loop starts.
    std::fflush(stdout);
    // The handlers are installed only after serving has started, so a Ctrl+C before that takes the
    // default action.
    std::signal(SIGINT, request_stop);
    std::signal(SIGTERM, request_stop);
    // Blocks until the given number of frames has run or a signal sets stop_requested; 0 frames
    // means no limit.
    panel_server::run_frames(running, served, frames, stop_requested);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const panel_apps::CommandLine line = panel_apps::read_command_line(argc, argv, kOptions, 0);
    // Faults in the command line are checked before --help and --version are honoured.
    if (!line.fault.empty()) return panel_apps::command_line_fault(line.fault, kUsage);
    if (line.help) {
        std::fputs(kHelpTop, stdout);
        std::fputs(panel_apps::kTokenHelp, stdout);
        std::fputs(panel_apps::kAircraftHelp, stdout);
        std::fputs(kHelpBottom, stdout);
        return 0;
    }
    if (line.version) return panel_apps::print_version("panel_server");
    const panel_apps::AircraftChoice aircraft = panel_apps::read_aircraft_option(line);
    if (!aircraft.fault.empty()) return panel_apps::command_line_fault(aircraft.fault, kUsage);
    panel_apps::ServeOptions options;
    std::string fault;
    // The default listen address is loopback at kDefaultServePort. read_serve_options fills
    // options, or fault when it fails.
    if (!panel_apps::read_serve_options(line, "--listen", "127.0.0.1:" + std::to_string(panel_apps::kDefaultServePort),
                                        options, fault))
        return panel_apps::command_line_fault(fault, kUsage);
    // --sound-root runs the program from another folder, so these paths are resolved from the
    // start folder before the sound root is entered.
    options.page_folder = panel_apps::from_start(line.text("--page"));
    // Without --panel the default panel file is used, also resolved through from_start.
    const std::string panel = panel_apps::from_start(line.text("--panel", panel_apps::default_panel()));
    const std::string modules = panel_apps::from_start(line.text("--modules"));
    panel_apps::SoundRoot root;
    std::string problem;
    // A sound root that cannot be entered prints the problem and exits with status 2.
    if (!panel_apps::enter_sound_root(line.text("--sound-root"), &root, &problem)) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 2;
    }
    // An absent --frames reads as 0, which run_frames takes as running until stopped.
    const int status = serve(modules, panel, aircraft, std::move(options), static_cast<int>(line.count("--frames", 0)));
    // Called after serve has returned, by which time its ServedPanel and RunningPanel have been
    // destroyed.
    panel_view::release_drawing_caches();
    return status;
}
