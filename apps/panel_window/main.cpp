// The panel window: the default panel (or another panel configuration) with the simulated
// aircraft behind it. Without a display it draws the panel once to a PNG instead.
//
//   panel_window [--panel FILE] [--modules DIR] [--sound-root DIR] [--png FILE] [--frames N]
//                [--scale N] [--serve [ADDR:]PORT [--token T] [--view-token T]]
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "aircraft_option.h"
#include "command_line.h"
#include "default_panel.h"
#include "running_panel.h"
#include "terminal_reports.h"
#include "panel_view/renderer.h"
#include "serve_options.h"
#include "served_panel.h"
#include "sound_root.h"
#include "window_loop.h"

namespace {

// Frames run before a headless picture is taken, so that the aircraft and gauges settle.
constexpr int kHeadlessFrames = 36;

// A display counts only when DISPLAY or WAYLAND_DISPLAY is set and non-empty; an empty variable is
// treated as unset.
bool has_display() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// Printed with every command-line fault; kHelp opens with the same two lines.
constexpr const char* kUsage =
    "usage: panel_window [--panel FILE] [--modules DIR] [--sound-root DIR] [--png FILE] [--frames N] [--scale N]\n"
    "                    [--aircraft NAME] [--serve [ADDR:]PORT [--token T] [--view-token T]]\n";

// A printf format: its one %s takes the aircraft option's help, and the token help and kHelpEnd
// are printed after it.
constexpr const char* kHelp =
    "usage: panel_window [--panel FILE] [--modules DIR] [--sound-root DIR] [--png FILE] [--frames N] [--scale N]\n"
    "                    [--aircraft NAME] [--serve [ADDR:]PORT [--token T] [--view-token T]]\n"
    "Shows the panel with the simulated aircraft (or FlightGear) behind it; without a display, draws it to a PNG.\n"
    "  --panel FILE       the panel configuration (default: panels/default/panel.cfg of the source\n"
    "                     tree or installation the program belongs to, else of the working directory)\n"
    "  --modules DIR      find modules in DIR (default: the modules folder of the build or\n"
    "                     installation the program belongs to)\n"
    "  --sound-root DIR   run from DIR, whose Sound folder holds the gauges' sounds (the chime,\n"
    "                     the player's songs); default: the working directory if it has a Sound\n"
    "                     folder, else the program's own folder (a build's bin folder), else the\n"
    "                     installation's data folder\n"
    "  --png FILE         draw the panel once to FILE instead of opening the window\n"
    "  --frames N         run N frames (1 to 1000000), then close the window or take the picture\n"
    "                     (picture: 36)\n"
    "  --scale N          window pixels per panel pixel, 1 to 8; a --png picture is scaled too\n"
    "%s"
    "  --serve [ADDR:]PORT\n"
    "                     also show the panel in browsers: the window and every browser show one\n"
    "                     and the same panel (8470 for this machine only; 0.0.0.0:8470 for a tablet\n"
    "                     on the network, which asks for a token)\n";

constexpr const char* kHelpEnd =
    "  --help             print this help and exit\n"
    "  --version          print the version and exit\n";

// Each rule names an option and the kind of value it takes; the two counts carry inclusive ranges
// that match those given in kHelp.
constexpr panel_apps::OptionRule kOptions[] = {
    panel_apps::kAircraftOption,
    {"--panel", panel_apps::OptionValue::file},
    {"--modules", panel_apps::OptionValue::folder},
    {"--sound-root", panel_apps::OptionValue::folder},
    {"--png", panel_apps::OptionValue::file},
    {"--frames", panel_apps::OptionValue::count, 1, 1000000},
    {"--scale", panel_apps::OptionValue::count, 1, 8},
    {"--serve", panel_apps::OptionValue::word},
    {"--token", panel_apps::OptionValue::word},
    {"--view-token", panel_apps::OptionValue::word},
};

// Without a window the gauges' notices go to standard error, one line each.
void print_notices(panel_apps::RunningPanel& running) {
    // take_notices empties the queue, so calling this before and after the frames prints each
    // notice once.
    for (const panel_host::HostMessage& notice : running.take_notices())
        std::fprintf(stderr, "%s: %s\n", notice.gauge.c_str(), notice.text.c_str());
}

// Bring the panel up and either run its window or draw it once to a PNG.
int run_panel(const std::string& modules, const std::string& panel, std::string png,
              panel_window::WindowOptions options, const panel_apps::AircraftChoice& aircraft,
              const std::optional<panel_apps::ServeOptions>& serve) {
    // The panel is loaded before either the window or the picture is chosen, so load problems are
    // reported the same way in both.
    panel_apps::RunningPanel running(modules, panel, aircraft.flightgear);
    // When report_to_terminal gives a status, the program ends with it and nothing is shown or
    // drawn.
    if (const std::optional<int> status = panel_apps::report_to_terminal(running)) return *status;

    // main has already set png to panel.png when there is no display, so the branch below has a
    // file name to write.
    if (png.empty() && has_display()) {
        // served lives in this scope, so the pointer stored in options.served stays valid for the
        // whole run_window call.
        std::optional<panel_apps::ServedPanel> served;
        if (serve) {
            served.emplace(running, *serve);
            std::string why;
            if (!served->start(&why)) {
                std::fprintf(stderr, "cannot serve the panel: %s\n", why.c_str());
                return 1;
            }
            // The addresses are flushed at once, before run_window takes over the program.
            std::printf("%s", served->addresses().c_str());
            std::fflush(stdout);
            options.served = &*served;
        }
        return panel_window::run_window(running, options);
    }

    // 0 is outside the range of --frames, so a zero here means the option was absent; the picture
    // then waits 36 frames.
    const int frames = options.quit_after_frames > 0 ? options.quit_after_frames : kHeadlessFrames;
    print_notices(running);
    // Notices printed before the frames are those given while loading; those printed after came
    // from the frames themselves.
    for (int frame = 0; frame < frames; ++frame) running.advance_frame();
    print_notices(running);
    // write_png gets the --scale value too, so the picture is scaled as the window would be.
    if (!running.compositor().write_png(png, options.scale)) {
        std::fprintf(stderr, "cannot write the panel picture to %s\n", png.c_str());
        return 1;
    }
    std::printf("wrote the panel picture to %s\n", png.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Faults are checked before --help, so a bad option is reported even when --help is given with
    // it.
    const panel_apps::CommandLine line = panel_apps::read_command_line(argc, argv, kOptions, 0);
    if (!line.fault.empty()) return panel_apps::command_line_fault(line.fault, kUsage);
    const panel_apps::AircraftChoice aircraft = panel_apps::read_aircraft_option(line);
    if (!aircraft.fault.empty()) return panel_apps::command_line_fault(aircraft.fault, kUsage);
    if (line.help) {
        // The help is printed in three parts, so the shared aircraft and token texts fall between
        // this program's options and the closing --help and --version lines.
        std::printf(kHelp, panel_apps::kAircraftHelp);
        std::fputs(panel_apps::kTokenHelp, stdout);
        std::fputs(kHelpEnd, stdout);
        return 0;
    }
    if (line.version) return panel_apps::print_version("panel_window");
    std::optional<panel_apps::ServeOptions> serve;
    // --serve brings in the serve options; --token or --view-token given without it is a
    // command-line fault rather than being ignored.
    if (!line.text("--serve").empty()) {
        serve.emplace();
        std::string fault;
        if (!panel_apps::read_serve_options(line, "--serve", "", *serve, fault))
            return panel_apps::command_line_fault(fault, kUsage);
    } else if (!line.text("--token").empty() || !line.text("--view-token").empty()) {
        return panel_apps::command_line_fault("--token and --view-token go with --serve", kUsage);
    }
    // With no --panel the default path is used, and it passes through from_start below like a path
    // the user gave.
    std::string panel = line.text("--panel", panel_apps::default_panel());
    std::string modules = line.text("--modules");  // empty: the modules folder beside the program
    std::string png = line.text("--png");
    const std::string sound_root = line.text("--sound-root");  // empty: chosen as sound_root.h says
    panel_window::WindowOptions options;
    // 0 means no --frames was given; run_panel then uses kHeadlessFrames for a picture.
    options.quit_after_frames = static_cast<int>(line.count("--frames", 0));
    options.scale = static_cast<int>(line.count("--scale", 1));

    // The files named on the command line are the user's, from where the program started.
    panel = panel_apps::from_start(panel);
    modules = panel_apps::from_start(modules);
    // Serving needs the window, so it is refused both with --png and with no display, before any
    // panel is loaded.
    if (serve && (!png.empty() || !has_display())) {
        std::fprintf(stderr, "--serve needs the window: without a display, serve the panel with panel_server\n");
        return 2;
    }
    // A headless run without --png still writes a picture, to panel.png, resolved from the
    // starting directory like the other paths.
    if (png.empty() && !has_display()) png = "panel.png";
    png = panel_apps::from_start(png);
    panel_apps::SoundRoot root;
    std::string problem;
    // The help says the program runs from the sound root, so every file path is resolved with
    // from_start before this point.
    if (!panel_apps::enter_sound_root(sound_root, &root, &problem)) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 2;
    }
    // A missing Sound folder is only warned about when the user named the root; a root chosen by
    // default stays quiet.
    if (!sound_root.empty() && !root.has_sounds)
        std::fprintf(stderr, "--sound-root %s: no Sound folder there; the gauges' sounds stay silent\n",
                     sound_root.c_str());

    // Drawing caches are released after run_panel returns, once the running panel and any server
    // in it have been destroyed.
    const int status = run_panel(modules, panel, png, options, aircraft, serve);
    panel_view::release_drawing_caches();
    return status;
}
