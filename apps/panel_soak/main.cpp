// The soak: the panel brought up from its configuration with the simulated aircraft behind
// it, driven for many frames by seeded random input (soak_driver.h), drawn now and then through
// the compositor onto a kept canvas as the window draws it, with the resident memory measured
// at the start, after a warm-up and at the end. Built with the sanitizers, it shows any memory
// fault or undefined behaviour the input reaches, and memory that grows with time.
//
//   panel_soak FRAMES [--seed N] [--panel FILE] [--modules DIR] [--draw-every N]
//                     [--warm-up N] [--margin-mb N]
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include "command_line.h"
#include "default_panel.h"
#include "panel_layout/panel.h"
#include "panel_view/pixel_memory.h"
#include "panel_view/renderer.h"
#include "resident_memory.h"
#include "running_panel.h"
#include "soak_driver.h"

namespace {

constexpr const char* kUsage =
    "usage: panel_soak FRAMES [--seed N] [--panel FILE] [--modules DIR] [--draw-every N] [--warm-up N] "
    "[--margin-mb N]\n";

constexpr const char* kHelp =
    "usage: panel_soak FRAMES [--seed N] [--panel FILE] [--modules DIR] [--draw-every N] [--warm-up N] "
    "[--margin-mb N]\n"
    "Drives the panel with seeded random input for FRAMES frames and checks that no gauge faults and\n"
    "that memory stays flat after a warm-up.\n"
    "  FRAMES             frames to run, 1 or more\n"
    "  --seed N           seed of the random input (default: 1)\n"
    "  --panel FILE       the panel configuration (default: panels/default/panel.cfg of the source\n"
    "                     tree or installation the program belongs to, else of the working directory)\n"
    "  --modules DIR      find modules in DIR (default: the modules folder of the build or\n"
    "                     installation the program belongs to)\n"
    "  --draw-every N     draw the panel every N frames, 0 never (default: 100)\n"
    "  --warm-up N        frames before memory is measured (default: 0, a quarter of FRAMES, at most\n"
    "                     20000)\n"
    "  --margin-mb N      growth allowed after the warm-up besides 5 %, in MiB (default: 8)\n"
    "  --help             print this help and exit\n"
    "  --version          print the version and exit\n";

constexpr uint64_t kAnyCount = std::numeric_limits<uint64_t>::max();

constexpr panel_apps::OptionRule kOptions[] = {
    {"--seed", panel_apps::OptionValue::count, 0, kAnyCount},
    {"--panel", panel_apps::OptionValue::file},
    {"--modules", panel_apps::OptionValue::folder},
    {"--draw-every", panel_apps::OptionValue::count, 0, kAnyCount},
    {"--warm-up", panel_apps::OptionValue::count, 0, kAnyCount},
    {"--margin-mb", panel_apps::OptionValue::count, 0, kAnyCount},
};

struct Options {
    uint64_t frames = 0;
    uint64_t seed = 1;
    std::string panel;
    std::string modules;     // empty: the modules folder beside the program
    uint64_t draw_every = 100;  // 0: never draw
    uint64_t warm_up = 0;      // 0: a quarter of the frames, at most 20000
    double margin_mb = 8;      // allowed growth after the warm-up, besides 5 %
};

// The options of a command line read without fault.
Options options_of(const panel_apps::CommandLine& line, uint64_t frames) {
    Options options;
    options.frames = frames;
    options.seed = line.count("--seed", options.seed);
    options.panel = line.text("--panel", panel_apps::default_panel());
    options.modules = line.text("--modules");
    options.draw_every = line.count("--draw-every", options.draw_every);
    options.warm_up = line.count("--warm-up", options.warm_up);
    options.margin_mb = double(line.count("--margin-mb", uint64_t(options.margin_mb)));
    if (options.warm_up == 0) options.warm_up = std::clamp<uint64_t>(options.frames / 4, 1, 20000);
    options.warm_up = std::min(options.warm_up, options.frames);
    return options;
}

double mib(uint64_t bytes) { return double(bytes) / (1024.0 * 1024.0); }

// Everything the soak keeps: the panel running in its session, and a canvas kept from frame
// to frame that the compositor brings up to date, as the window's is.
int soak(const Options& options) {
    panel_apps::RunningPanel panel(options.modules, options.panel);
    for (const std::string& problem : panel.problems()) std::fprintf(stderr, "%s\n", problem.c_str());
    const panel_layout::Panel& layout = panel.layout();
    if (!panel.has_panel() || layout.gauges().empty()) {
        std::fprintf(stderr, "panel_soak: no gauge placed from %s\n", options.panel.c_str());
        return 2;
    }
    panel.on_gauge_fault([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    uint64_t key_events = 0;
    panel.on_key_event([&key_events](const panel_abi::KeyEvent&) { ++key_events; });

    panel_view::Compositor& compositor = panel.compositor();
    cairo_surface_t* canvas =
        panel_view::new_image_surface(CAIRO_FORMAT_ARGB32, compositor.canvas_width(), compositor.canvas_height());
    uint64_t drawn = 0;
    {
        const auto draw = [&] {
            compositor.draw_changes(canvas);
            ++drawn;
        };

        panel_soak::SoakDriver driver(panel.host(), layout, options.seed);
        const uint64_t start_memory = panel_soak::resident_bytes();
        std::printf("soak: %zu gauges in %zu windows, seed %llu, %llu frames\n", layout.gauges().size(),
                    layout.config().windows.size(), static_cast<unsigned long long>(options.seed),
                    static_cast<unsigned long long>(options.frames));
        std::printf("start: frame 0, resident %.1f MiB, heap in use %.1f MiB\n", mib(start_memory),
                    mib(panel_soak::heap_bytes_in_use()));
        std::fflush(stdout);

        const auto started = std::chrono::steady_clock::now();
        const uint64_t report_every = std::max<uint64_t>(options.frames / 10, 1);
        uint64_t warm_memory = start_memory, peak_after_warm_up = 0;
        uint64_t warm_heap = panel_soak::heap_bytes_in_use(), peak_heap_after_warm_up = 0;
        for (uint64_t frame = 1; frame <= options.frames; ++frame) {
            driver.act();
            panel.advance_frame();
            if (options.draw_every > 0 && frame % options.draw_every == 0) draw();
            if (frame == options.warm_up) {
                warm_memory = panel_soak::resident_bytes();
                warm_heap = panel_soak::heap_bytes_in_use();
                std::printf("warm-up: frame %llu, resident %.1f MiB, heap in use %.1f MiB\n",
                            static_cast<unsigned long long>(frame), mib(warm_memory), mib(warm_heap));
            }
            if (frame > options.warm_up && frame % 100 == 0) {
                peak_after_warm_up = std::max(peak_after_warm_up, panel_soak::resident_bytes());
                peak_heap_after_warm_up = std::max(peak_heap_after_warm_up, panel_soak::heap_bytes_in_use());
            }
            if (frame % report_every == 0 && frame != options.frames) {
                const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
                std::printf("progress: frame %llu, %.0f frames/s, resident %.1f MiB\n",
                            static_cast<unsigned long long>(frame), double(frame) / seconds,
                            mib(panel_soak::resident_bytes()));
                std::fflush(stdout);
            }
        }
        driver.release();
        panel.advance_frame();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const uint64_t end_memory = panel_soak::resident_bytes();
        const uint64_t end_heap = panel_soak::heap_bytes_in_use();

        size_t faults = 0;  // gauges the host no longer runs
        for (const panel_layout::PanelGauge& gauge : layout.gauges())
            if (!panel.host().has_instance(gauge.instance)) ++faults;
        const panel_soak::SoakCounts& counts = driver.counts();
        std::printf("input: %llu clicks, %llu holds, %llu drags, %llu hovers, %llu window toggles, "
                    "%llu failure switches; %zu of %zu gauges pressed; %llu key events; %llu panel drawings\n",
                    static_cast<unsigned long long>(counts.clicks), static_cast<unsigned long long>(counts.holds),
                    static_cast<unsigned long long>(counts.drags), static_cast<unsigned long long>(counts.hovers),
                    static_cast<unsigned long long>(counts.window_toggles),
                    static_cast<unsigned long long>(counts.failure_switches), counts.gauges_pressed.size(),
                    layout.gauges().size(), static_cast<unsigned long long>(key_events), static_cast<unsigned long long>(drawn));
        std::printf("end: frame %llu, %.0f frames/s, gauge faults %zu, resident %.1f MiB, heap in use %.1f MiB\n",
                    static_cast<unsigned long long>(options.frames), double(options.frames) / seconds, faults,
                    mib(end_memory), mib(end_heap));

        // Memory is flat when neither the end nor any point after the warm-up stands more than
        // the margin above what the warm-up left: the resident memory, and the heap in use
        // (which the sanitizers' hold on freed blocks does not blur) within half the margin.
        const double allowed = mib(warm_memory) * 1.05 + options.margin_mb;
        const double highest = mib(std::max(end_memory, peak_after_warm_up));
        const double heap_allowed = mib(warm_heap) * 1.05 + options.margin_mb / 2;
        const double heap_highest = mib(std::max(end_heap, peak_heap_after_warm_up));
        const bool flat = highest <= allowed && heap_highest <= heap_allowed;
        std::printf("memory: resident after warm-up %.1f MiB, highest after it %.1f MiB (limit %.1f MiB); "
                    "heap in use after warm-up %.1f MiB, highest after it %.1f MiB (limit %.1f MiB): %s\n",
                    mib(warm_memory), highest, allowed, mib(warm_heap), heap_highest, heap_allowed,
                    flat ? "flat" : "GROWING");
        std::fflush(stdout);
        cairo_surface_destroy(canvas);
        // Presses that raise no key event at all mean the input never reached the gauges.
        const bool reached = counts.clicks + counts.holds + counts.drags < 100 || key_events > 0;
        if (!reached) std::printf("input: no press raised a key event\n");
        if (!flat || faults > 0 || !reached) return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    panel_apps::CommandLine line = panel_apps::read_command_line(argc, argv, kOptions, 1);
    std::optional<uint64_t> frames;
    if (line.fault.empty() && !line.help && !line.version) {
        if (line.operands.empty())
            line.fault = "no FRAMES given";
        else if (!(frames = panel_apps::whole_number(line.operands.front(), 1, kAnyCount)))
            line.fault = "FRAMES takes " + panel_apps::whole_number_rule(1, kAnyCount) + ", not " + line.operands.front();
    }
    if (!line.fault.empty()) return panel_apps::command_line_fault(line.fault, kUsage);
    if (line.help) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (line.version) return panel_apps::print_version("panel_soak");
    const int status = soak(options_of(line, *frames));
    panel_view::release_drawing_caches();
    return status;
}
