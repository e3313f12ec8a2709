// panel_runner: runs a scenario script against gauge modules without a window and prints
// what the gauges did as JSON lines.
//
//   panel_runner [--bare] [--modules DIR] [--sound-root DIR] SCRIPT   (SCRIPT "-": standard input)
//
// Exit status 0 when the whole script ran, 2 for any fault in the arguments or the script;
// a fault prints one line on standard error. Each output line is written as soon as it is
// produced, so the lines made before a fault stay on standard output.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "panel_view/renderer.h"
#include "scenario_runner.h"
#include "script.h"
#include "sound_root.h"

namespace {

constexpr int kFault = 2;

constexpr const char* kUsage =
    "usage: panel_runner [--bare] [--modules DIR] [--sound-root DIR] SCRIPT  (SCRIPT - reads standard input)\n";

constexpr const char* kHelp =
    "usage: panel_runner [--bare] [--modules DIR] [--sound-root DIR] SCRIPT\n"
    "Runs a scenario script against the gauge modules and prints what the gauges did as JSON lines.\n"
    "  SCRIPT             the scenario script; - reads it from standard input\n"
    "  --bare             run without the simulated aircraft: tokens hold only what the script sets\n"
    "  --modules DIR      find modules in DIR (default: the modules folder beside the program)\n"
    "  --sound-root DIR   run from DIR, whose Sound folder holds the gauges' sounds (the chime,\n"
    "                     the player's songs); default: the working directory if it has a Sound\n"
    "                     folder, else the program's own folder (a build's bin folder). Files the\n"
    "                     script names are still taken from where the runner was started\n"
    "  --help             print this help and exit\n";

struct Arguments {
    panel_runner::RunnerOptions options;
    std::string script;
    std::string sound_root;  // empty: chosen as sound_root.h says
    bool help = false;
};

std::optional<Arguments> read_arguments(int argc, char** argv) {
    Arguments arguments;
    bool script_given = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            arguments.help = true;
            return arguments;
        } else if (argument == "--bare") {
            arguments.options.bare = true;
        } else if (argument == "--modules" && i + 1 < argc) {
            arguments.options.module_dir = argv[++i];
        } else if (argument == "--sound-root" && i + 1 < argc) {
            arguments.sound_root = argv[++i];
        } else if (!script_given && (argument == "-" || argument.rfind("--", 0) != 0)) {
            arguments.script = argument;
            script_given = true;
        } else {
            return std::nullopt;
        }
    }
    if (!script_given) return std::nullopt;
    return arguments;
}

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
    const std::optional<Arguments> arguments = read_arguments(argc, argv);
    if (!arguments) {
        std::cerr << kUsage;
        return kFault;
    }
    if (arguments->help) {
        std::cout << kHelp;
        return 0;
    }
    const std::string shown_name = arguments->script == "-" ? "<stdin>" : arguments->script;

    std::string reason;
    const std::optional<std::string> text = read_script(arguments->script, &reason);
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
    panel_runner::RunnerOptions options = arguments->options;
    options.module_dir = panel_apps::from_start(options.module_dir);
    options.start_dir = panel_apps::from_start(".");
    panel_apps::SoundRoot root;
    std::string problem;
    if (!panel_apps::enter_sound_root(arguments->sound_root, &root, &problem)) {
        std::cerr << problem << '\n';
        return kFault;
    }
    if (!arguments->sound_root.empty() && !root.has_sounds)
        std::cerr << "--sound-root " << arguments->sound_root
                  << ": no Sound folder there; the gauges' sounds stay silent\n";

    const auto fault = panel_runner::run_script(script.commands, options, std::cout);
    panel_view::release_drawing_caches();
    if (fault) {
        std::cerr << shown_name << ':' << fault->line << ": " << fault->message << '\n';
        return kFault;
    }
    std::cout << std::flush;
    return std::cout ? 0 : 1;
}
