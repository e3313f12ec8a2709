// Times the default panel's frames against the cheapest thing a frame could cost: one memcpy
// of the frame's bytes from memory not in the cache, measured in the same run. Prints one JSON
// object a line.
//
//   panel_bench --modules DIR --panel FILE            drawing and frame figures
//   panel_bench --modules DIR --panel FILE --process  start-up time and resident memory of a
//                                                     fresh panel after 1000 frames
//   --whole-frames  every frame drawn whole and handed over whole, as a window that
//                   does not follow changes would: the figures to compare with
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "climbing_turn.h"
#include "default_panel.h"
#include "frame_copy.h"
#include "panel_view/pixel_memory.h"
#include "running_panel.h"

namespace {

using panel_bench::FrameCopy;
using panel_bench::keep_turning;
using panel_bench::start_climbing_turn;
using Clock = std::chrono::steady_clock;

double microseconds_since(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

double mean(const std::vector<double>& samples) {
    double sum = 0;
    for (double sample : samples) sum += sample;
    return sum / static_cast<double>(samples.size());
}

// Stands in for the window's own pixels: the changed rectangles are copied into them as the
// window at its own size copies them. Its pixels are had as the panel's own canvases have
// theirs.
struct WindowPixels {
    cairo_surface_t* surface;
    unsigned char* pixels;
    int stride;
    WindowPixels(int w, int h)
        : surface(panel_view::new_image_surface(CAIRO_FORMAT_ARGB32, w, h)),
          pixels(cairo_image_surface_get_data(surface)), stride(cairo_image_surface_get_stride(surface)) {}
    ~WindowPixels() { cairo_surface_destroy(surface); }
    WindowPixels(const WindowPixels&) = delete;
    WindowPixels& operator=(const WindowPixels&) = delete;
    void copy(cairo_surface_t* canvas, const std::vector<panel_view::PixelRect>& rects) {
        const unsigned char* data = cairo_image_surface_get_data(canvas);
        const int canvas_stride = cairo_image_surface_get_stride(canvas);
        for (const auto& rect : rects)
            for (int row = rect.y; row < rect.y + rect.height; ++row)
                std::memcpy(pixels + size_t(row) * stride + rect.x * 4, data + row * canvas_stride + rect.x * 4,
                            size_t(rect.width) * 4);
    }
};

struct Options {
    std::string modules;
    std::string panel = panel_apps::default_panel();
    bool process = false;
};

bool whole_frames = false;

// One frame's drawing and hand-over: what changed, or everything when asked.
void draw_frame(panel_apps::RunningPanel& panel, cairo_surface_t* surface, WindowPixels& window) {
    if (!whole_frames) {
        window.copy(surface, panel.compositor().draw_changes(surface));
        return;
    }
    cairo_t* cr = cairo_create(surface);
    panel.compositor().draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    window.copy(surface, {{0, 0, panel.compositor().canvas_width(), panel.compositor().canvas_height()}});
}

void print_time(const char* bench, const char* unit, double figure, double figure_us, double memcpy_us) {
    std::printf("{\"bench\":\"%s\",\"%s\":%.3f,\"ratio\":%.4f,\"memcpy_us\":%.1f}\n", bench, unit, figure,
                figure_us / memcpy_us, memcpy_us);
}

// Mean time of one whole frame: the aircraft and every gauge, drawing what changed, and the
// changed bytes handed to the window.
double frame_us(panel_apps::RunningPanel& panel, cairo_surface_t* surface, WindowPixels& window, bool busy, int frames) {
    std::vector<double> samples;
    for (int frame = 0; frame < frames; ++frame) {
        if (busy) keep_turning(panel);
        const auto start = Clock::now();
        panel.advance_frame();
        draw_frame(panel, surface, window);
        samples.push_back(microseconds_since(start));
    }
    return mean(samples);
}

// A frame figure measured in rounds, each round's mean frame against a memcpy measured just
// before it: a machine shared with others runs slower or faster for seconds at a time, and
// the round of median ratio is the figure, with its own memcpy.
struct RoundFigure {
    double frame_us;
    double memcpy_us;
};

RoundFigure frame_in_rounds(panel_apps::RunningPanel& panel, cairo_surface_t* surface, WindowPixels& window,
                            bool busy, FrameCopy& frame_copy) {
    constexpr int kRounds = 5, kFramesARound = 72;
    std::vector<RoundFigure> rounds;
    for (int round = 0; round < kRounds; ++round) {
        const double copy_us = frame_copy.microseconds(40);
        rounds.push_back({frame_us(panel, surface, window, busy, kFramesARound), copy_us});
    }
    std::sort(rounds.begin(), rounds.end(), [](const RoundFigure& a, const RoundFigure& b) {
        return a.frame_us / a.memcpy_us < b.frame_us / b.memcpy_us;
    });
    return rounds[rounds.size() / 2];
}

double update_us(panel_apps::RunningPanel& panel, int frames) {
    std::vector<double> samples;
    for (int frame = 0; frame < frames; ++frame) {
        keep_turning(panel);
        const auto start = Clock::now();
        panel.advance_frame();
        samples.push_back(microseconds_since(start));
    }
    return median(samples);
}

int run_frames(const Options& options) {
    panel_apps::RunningPanel panel(options.modules, options.panel);
    if (!panel.has_panel()) return 2;
    const int width = panel.compositor().canvas_width();
    const int height = panel.compositor().canvas_height();
    FrameCopy frame_copy(size_t(width) * height * 4);
    const double memcpy_us = frame_copy.microseconds();
    std::printf("{\"cores\":%u,\"panel_width\":%d,\"panel_height\":%d,\"frame_bytes\":%zu,"
                "\"last_level_cache\":%zu,\"memcpy_buffers\":%zu}\n",
                std::thread::hardware_concurrency(), width, height, size_t(width) * height * 4,
                panel_bench::last_level_cache_bytes(), 2 * frame_copy.buffer_pairs());

    cairo_surface_t* surface = panel_view::new_image_surface(CAIRO_FORMAT_ARGB32, width, height);
    WindowPixels window(width, height);
    if (window.pixels == nullptr) return 2;
    for (int frame = 0; frame < 36; ++frame) {
        panel.advance_frame();
        draw_frame(panel, surface, window);
    }

    std::vector<double> full;
    for (int round = 0; round < 20; ++round) {
        const auto start = Clock::now();
        cairo_t* cr = cairo_create(surface);
        panel.compositor().draw(cr);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        full.push_back(microseconds_since(start));
    }
    const double full_us = median(full);
    print_time("full_redraw", "ms", full_us / 1000, full_us, memcpy_us);

    const RoundFigure steady = frame_in_rounds(panel, surface, window, false, frame_copy);
    print_time("steady_frame", "ms", steady.frame_us / 1000, steady.frame_us, steady.memcpy_us);

    start_climbing_turn(panel);
    frame_us(panel, surface, window, true, 36);  // the climb and the turn under way
    const RoundFigure busy = frame_in_rounds(panel, surface, window, true, frame_copy);
    print_time("busy_frame", "ms", busy.frame_us / 1000, busy.frame_us, busy.memcpy_us);

    const double update = update_us(panel, 360);
    print_time("update_us", "us", update, update, memcpy_us);
    cairo_surface_destroy(surface);
    return 0;
}

double resident_mb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

int run_process(const Options& options) {
    const auto start = Clock::now();
    auto panel = std::make_unique<panel_apps::RunningPanel>(options.modules, options.panel);
    if (!panel->has_panel()) return 2;
    const int width = panel->compositor().canvas_width();
    const int height = panel->compositor().canvas_height();
    cairo_surface_t* surface = panel_view::new_image_surface(CAIRO_FORMAT_ARGB32, width, height);
    WindowPixels window(width, height);
    if (window.pixels == nullptr) return 2;
    panel->advance_frame();
    draw_frame(*panel, surface, window);
    const double startup_us = microseconds_since(start);
    for (int frame = 1; frame < 1000; ++frame) {
        panel->advance_frame();
        draw_frame(*panel, surface, window);
    }
    const double rss = resident_mb();
    const size_t frame_bytes = size_t(width) * height * 4;
    const double memcpy_us = FrameCopy(frame_bytes).microseconds();
    print_time("startup_ms", "ms", startup_us / 1000, startup_us, memcpy_us);
    // Memory has no copy time: its ratio is to the frame's bytes.
    std::printf("{\"bench\":\"rss_mb\",\"mb\":%.1f,\"ratio\":%.2f,\"frame_bytes\":%zu}\n", rss,
                rss * 1024 * 1024 / double(frame_bytes), frame_bytes);
    cairo_surface_destroy(surface);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--modules" && i + 1 < argc) options.modules = argv[++i];
        else if (argument == "--panel" && i + 1 < argc) options.panel = argv[++i];
        else if (argument == "--process") options.process = true;
        else if (argument == "--whole-frames") whole_frames = true;
        else {
            std::fprintf(stderr, "usage: panel_bench [--modules DIR] [--panel FILE] [--process] [--whole-frames]\n");
            return 2;
        }
    }
    return options.process ? run_process(options) : run_frames(options);
}
