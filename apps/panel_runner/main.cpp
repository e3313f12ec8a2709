// panel_runner: runs a scenario script against gauge modules without a window and prints
// what the gauges did as JSON lines.
//
//   panel_runner [--bare] [--modules DIR] [--sound-root DIR] SCRIPT   (SCRIPT "-": standard input)
//
// Exit status 0 when the whole script ran, 2 for any fault in the arguments or the script;
// a fault prints one line on standard error (one in the arguments, the usage after it). Each
// output line is written as soon as it is produced, so the lines made before a fault stay on
// standard output.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "aircraft_option.h"
#include "command_line.h"
#include "panel_view/renderer.h"
#include "scenario_runner.h"
#include "script.h"
#include "sound_root.h"

namespace {

constexpr int kFault = 2;

constexpr const char* kUsage =
    "usage: panel_runner [--bare] [--aircraft NAME] [--modules DIR] [--sound-root DIR] SCRIPT  (SCRIPT - reads "
    "standard input)\n";

constexpr const char* kHelp =
    "usage: panel_runner [--bare] [--aircraft NAME] [--modules DIR] [--sound-root DIR] SCRIPT\n"
    "Runs a scenario script against the gauge modules and prints what the gauges did as JSON lines.\n"
    "  SCRIPT             the scenario script; - reads it from standard input\n"
    "  --bare             run without the simulated aircraft: tokens hold only what the script sets\n"
    "  --modules DIR      find modules in DIR (default: the modules folder of the build or\n"
    "                     installation the program belongs to)\n"
    "  --sound-root DIR   run from DIR, whose Sound folder holds the gauges' sounds (the chime,\n"
    "                     the player's songs); default: the working directory if it has a Sound\n"
    "                     folder, else the program's own folder (a build's bin folder), else the\n"
    "                     installation's data folder. Files the script names are still taken\n"
    "                     from where the runner was started\n"
    "%s"
    "  --help             print this help and exit\n"
    "  --version          print the version and exit\n";

constexpr panel_apps::OptionRule kOptions[] = {
    {"--bare"},
    panel_apps::kAircraftOption,
    {"--modules", panel_apps::OptionValue::folder},
    {"--sound-root", panel_apps::OptionValue::folder},
};

// The whole script, or a reason why it cannot be read.
std::optional<std::string> read_script(const std::string& name, std::string* reason) {
    if (name == "-") {
        std::ostringstream text;
        text << std::cin.rdbuf();
        return text.str();
    }
    if (std::filesystem::is_directory(name)) {
        *reason = "is a directory";
        return std::nullopt;
    }
    std::ifstream file(name, std::ios::binary);
    if (!file) {
        *reason = std::strerror(errno);
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        *reason = "read error";
        return std::nullopt;
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    panel_apps::CommandLine line = panel_apps::read_command_line(argc, argv, kOptions, 1);
    if (line.fault.empty() && !line.help && !line.version && line.operands.empty())
        line.fault = "no script given";
    if (!line.fault.empty()) return panel_apps::command_line_fault(line.fault, kUsage);
    const panel_apps::AircraftChoice aircraft = panel_apps::read_aircraft_option(line);
    if (!aircraft.fault.empty()) return panel_apps::command_line_fault(aircraft.fault, kUsage);
    if (line.help) {
        std::printf(kHelp, panel_apps::kAircraftHelp);
        return 0;
    }
    if (line.version) return panel_apps::print_version("panel_runner");
    const std::string script_name = line.operands.front();
    const std::string sound_root = line.text("--sound-root");  // empty: chosen as sound_root.h says
    const std::string shown_name = script_name == "-" ? "<stdin>" : script_name;

    std::string reason;
    const std::optional<std::string> text = read_script(script_name, &reason);
    if (!text) {
        std::cerr << shown_name << ": cannot open: " << reason << '\n';
        return kFault;
    }

    const panel_runner::ParsedScript script = panel_runner::parse_script(*text);
    if (script.fault) {
        std::cerr << shown_name << ':' << script.fault->line << ": " << script.fault->message << '\n';
        return kFault;
    }

    // Files named on the command line and in the script are the user's, from where the runner
    // started; the gauges' sounds are found from the folder the panel runs from.
    panel_runner::RunnerOptions options;
    options.bare = line.has_switch("--bare");
    options.flightgear = aircraft.flightgear;
    options.module_dir = panel_apps::from_start(line.text("--modules"));
    options.start_dir = panel_apps::from_start(".");
    panel_apps::SoundRoot root;
    std::string problem;
    if (!panel_apps::enter_sound_root(sound_root, &root, &problem)) {
        std::cerr << problem << '\n';
        return kFault;
    }
    if (!sound_root.empty() && !root.has_sounds)
        std::cerr << "--sound-root " << sound_root
                  << ": no Sound folder there; the gauges' sounds stay silent\n";

    const auto fault = panel_runner::run_script(script.commands, options, std::cout);
    panel_view::release_drawing_caches();
    if (fault) {
        // Line 0: the script never ran (the aircraft could not fly).
        if (fault->line == 0)
            std::cerr << fault->message << '\n';
        else
            std::cerr << shown_name << ':' << fault->line << ": " << fault->message << '\n';
        return kFault;
    }
    std::cout << std::flush;
    return std::cout ? 0 : 1;
}
