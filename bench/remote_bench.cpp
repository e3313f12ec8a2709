// Figures of the panel served to browsers, one JSON object a line (scripts/bench runs it after
// panel_bench): what a browser of the main window is sent in level cruise and in a climbing
// turn, what encoding a busy frame's changes costs against one memcpy of the frame, how soon
// a tap in a real browser shows on its screen, and what eight browsers cost the server.
//
//   remote_bench --modules DIR --panel FILE
//   remote_bench --read-as-browsers PORT COUNT SECONDS   the browsers of clients_8 (run by
//                                                        the benchmark itself)
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "browsers_process.h"
#include "change_encoding.h"
#include "climbing_turn.h"
#include "default_panel.h"
#include "frame_copy.h"
#include "panel_sim/simulated_aircraft.h"
#include "panel_view/renderer.h"
#include "served_run.h"
#include "tap_latency.h"
#include "view_reader.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using panel_bench::ServedRun;
using panel_remote::PictureFormat;
using panel_remote::Rect;

constexpr const char* kMainWindow = "window/0";
constexpr int kFramesPerSecond = panel_sim::kFramesPerSecond;

struct Options {
    std::string modules;
    std::string panel = panel_apps::default_panel();
};

double median(std::vector<double> samples) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const size_t rank = static_cast<size_t>(std::ceil(share * double(samples.size())));
    return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
}

// What one browser of the main window took over a run of frames at the panel's frame rate.
// After each frame that changed the view the run waits (within the frame's time) for the
// browser to have its picture, so that every frame's bytes arrive before the next frame.
struct Traffic {
    int frames = 0;
    int changed_frames = 0;          // frames that drew something in the view
    uint64_t bytes = 0;              // picture bytes the browser took
    uint64_t unchanged_bytes = 0;    // of them, in frames that drew nothing in the view
    int late_frames = 0;
};

Traffic browse(ServedRun& run, panel_bench::ViewReader& browser, const Rect& view, int frames, bool turning) {
    Traffic traffic;
    for (int frame = 0; frame < frames; ++frame) {
        const uint64_t bytes = browser.bytes(), pictures = browser.pictures();
        const bool changed = !panel_bench::within(run.frame(turning), view).empty();
        if (changed) {
            ++traffic.changed_frames;
            browser.wait_for_pictures(pictures + 1, 2s);
        }
        if (!run.wait_for_next_frame()) ++traffic.late_frames;
        const uint64_t taken = browser.bytes() - bytes;
        traffic.bytes += taken;
        if (!changed) traffic.unchanged_bytes += taken;
        ++traffic.frames;
    }
    return traffic;
}

void run_frames(ServedRun& run, int frames, bool turning) {
    for (int frame = 0; frame < frames; ++frame) {
        run.frame(turning);
        run.wait_for_next_frame();
    }
}

// Bytes a browser takes in a frame in which nothing changed: the panel drawn and handed over
// again with nothing run since, then everything that arrives within a third of a second.
uint64_t unchanged_frame_bytes(ServedRun& run, panel_bench::ViewReader& browser, const Rect& view, size_t* drawn) {
    std::this_thread::sleep_for(300ms);  // the last frame's picture has arrived
    const uint64_t bytes = browser.bytes();
    *drawn = panel_bench::within(run.draw_again(), view).size();
    std::this_thread::sleep_for(333ms);
    return browser.bytes() - bytes;
}

double process_cpu_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The server's process (the panel's frames and the network thread) with `count` browsers
// reading the main window in a separate process during a climbing turn of `seconds`.
struct ServerLoad {
    double frames_per_second = 0;
    int late_frames = 0;
    double cpu_share = 0;            // CPU seconds of the process per second
    double slowest_browser_fps = 0;  // pictures a second of the browser that took fewest
    size_t browsers = 0;
};

ServerLoad load_with_browsers(ServedRun& run, int count, int seconds) {
    ServerLoad load;
    panel_bench::BrowsersProcess browsers(run.port(), count, seconds + 4);
    if (!browsers.started()) return load;
    // The climbing turn goes on while the browsers connect.
    for (int frame = 0; frame < 10 * kFramesPerSecond; ++frame) {
        if (run.served().server().counts().browsers_now >= uint64_t(count)) break;
        run.frame(true);
        run.wait_for_next_frame();
    }
    run_frames(run, kFramesPerSecond, true);  // every browser has its whole first picture
    const double cpu_start = process_cpu_seconds();
    const auto start = Clock::now();
    int frames = 0;
    while (Clock::now() - start < std::chrono::seconds(seconds)) {
        run.frame(true);
        if (!run.wait_for_next_frame()) ++load.late_frames;
        ++frames;
    }
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    load.cpu_share = (process_cpu_seconds() - cpu_start) / elapsed;
    load.frames_per_second = frames / elapsed;
    for (int frame = 0; !browsers.finished() && frame < 10 * kFramesPerSecond; ++frame) {
        run.frame(true);
        run.wait_for_next_frame();
    }
    if (!browsers.finished() || browsers.seconds_read() <= 0) return load;
    load.browsers = browsers.browsers().size();
    uint64_t fewest = UINT64_MAX;
    for (const auto& browser : browsers.browsers()) fewest = std::min(fewest, browser.pictures);
    if (load.browsers > 0) load.slowest_browser_fps = double(fewest) / browsers.seconds_read();
    return load;
}

// Busy frames' changes in the main window encoded in each format, and every fourth frame the
// whole view. The formats take turns at going first, so that neither always finds the
// changed pixels already in the cache.
struct EncodingFigures {
    explicit EncodingFigures(PictureFormat encoded_as) : format(encoded_as) {}
    PictureFormat format;
    std::vector<double> changes_us, whole_us;
    double changes_bytes = 0, whole_bytes = 0, rects = 0;
};

void encode_busy_frames(ServedRun& run, const Rect& view, int frames, std::vector<EncodingFigures>& formats) {
    for (int frame = 0; frame < frames; ++frame) {
        const std::vector<Rect> changed = panel_bench::within(run.frame(true), view);
        const panel_remote::PixelBlock canvas = run.canvas();
        for (size_t turn = 0; turn < formats.size(); ++turn) {
            EncodingFigures& figures = formats[(turn + size_t(frame)) % formats.size()];
            const panel_bench::EncodedChanges changes =
                panel_bench::encode_changes(canvas, changed, view, figures.format);
            figures.changes_us.push_back(changes.us);
            figures.changes_bytes += double(changes.bytes) / frames;
            figures.rects += double(changed.size()) / frames;
            if (frame % 4 != 0) continue;
            const panel_bench::EncodedChanges whole = panel_bench::encode_changes(canvas, {view}, view, figures.format);
            figures.whole_us.push_back(whole.us);
            figures.whole_bytes += double(whole.bytes) / ((frames + 3) / 4);
        }
    }
}

double kilobits_a_second(double bytes_a_frame) { return bytes_a_frame * kFramesPerSecond * 8 / 1000; }

void print_load(const char* bench, const ServerLoad& load) {
    std::printf("{\"bench\":\"%s\",\"browsers\":%zu,\"frames_per_second\":%.2f,\"late_frames\":%d,"
                "\"cpu_percent\":%.1f,\"slowest_browser_pictures_per_second\":%.2f}\n",
                bench, load.browsers, load.frames_per_second, load.late_frames, 100 * load.cpu_share,
                load.slowest_browser_fps);
}

int run_served(const Options& options) {
    ServedRun run(options.modules, options.panel);
    std::string why;
    if (!run.serve(&why)) {
        std::fprintf(stderr, "cannot serve the panel: %s\n", why.c_str());
        return 2;
    }
    const Rect view = run.view_rect(kMainWindow);
    const int width = run.panel().compositor().canvas_width(), height = run.panel().compositor().canvas_height();
    // The format the server sends its pictures in unless told otherwise.
    const PictureFormat served_format = panel_apps::ServeOptions{}.format;
    std::printf("{\"remote_view\":\"%s\",\"view_width\":%d,\"view_height\":%d,\"server_format\":\"%s\"}\n",
                kMainWindow, view.width, view.height, std::string(panel_remote::format_name(served_format)).c_str());
    std::fflush(stdout);

    // Level cruise, then the climbing turn, each seen by one browser.
    auto browser = std::make_unique<panel_bench::ViewReader>(run.port(), kMainWindow);
    if (!browser->connected() || !browser->wait_for_pictures(1, 5s)) {
        std::fprintf(stderr, "no browser: %s\n", browser->problem().c_str());
        return 2;
    }
    run_frames(run, 2 * kFramesPerSecond, false);
    const Traffic cruise = browse(run, *browser, view, 10 * kFramesPerSecond, false);
    size_t drawn_again = 0;
    const uint64_t unchanged = unchanged_frame_bytes(run, *browser, view, &drawn_again);
    std::printf("{\"bench\":\"remote_steady_bytes\",\"bytes_per_frame\":%.0f,\"frames\":%d,\"changed_frames\":%d,"
                "\"unchanged_frames_bytes\":%llu,\"nothing_changes_bytes\":%llu,\"nothing_changes_rects\":%zu,"
                "\"late_frames\":%d}\n",
                double(cruise.bytes) / cruise.frames, cruise.frames, cruise.changed_frames,
                static_cast<unsigned long long>(cruise.unchanged_bytes), static_cast<unsigned long long>(unchanged),
                drawn_again, cruise.late_frames);
    std::fflush(stdout);

    panel_bench::start_climbing_turn(run.panel());
    run_frames(run, 2 * kFramesPerSecond, true);
    const Traffic busy = browse(run, *browser, view, 10 * kFramesPerSecond, true);
    browser.reset();

    // Encoding busy frames, with no browser connected: nothing else encodes meanwhile.
    panel_bench::FrameCopy frame_copy(size_t(width) * height * 4);
    std::vector<EncodingFigures> formats = {EncodingFigures(PictureFormat::webp), EncodingFigures(PictureFormat::png)};
    encode_busy_frames(run, view, 72, formats);
    const double memcpy_us = frame_copy.microseconds();

    const double busy_bytes = double(busy.bytes) / busy.frames;
    double whole_bytes = 0;
    for (const EncodingFigures& figures : formats)
        if (figures.format == served_format) whole_bytes = figures.whole_bytes;
    std::printf("{\"bench\":\"remote_busy_kbps\",\"kbps\":%.0f,\"bytes_per_second\":%.0f,\"bytes_per_frame\":%.0f,"
                "\"whole_frames_kbps\":%.0f,\"ratio\":%.4f,\"frames\":%d,\"late_frames\":%d}\n",
                kilobits_a_second(busy_bytes), busy_bytes * kFramesPerSecond, busy_bytes,
                kilobits_a_second(whole_bytes), busy_bytes / whole_bytes, busy.frames, busy.late_frames);
    for (const EncodingFigures& figures : formats) {
        const double us = median(figures.changes_us);
        std::printf("{\"bench\":\"remote_encode\",\"format\":\"%s\",\"us\":%.0f,\"ratio\":%.2f,\"memcpy_us\":%.1f,"
                    "\"bytes\":%.0f,\"rects\":%.1f,\"whole_view_us\":%.0f,\"whole_view_bytes\":%.0f}\n",
                    std::string(panel_remote::format_name(figures.format)).c_str(), us, us / memcpy_us, memcpy_us,
                    figures.changes_bytes, figures.rects, median(figures.whole_us), figures.whole_bytes);
    }
    std::fflush(stdout);

    // One browser, then eight, each for a minute of the climbing turn.
    constexpr int kSeconds = 60;
    const ServerLoad one = load_with_browsers(run, 1, kSeconds);
    print_load("clients_1", one);
    const ServerLoad eight = load_with_browsers(run, 8, kSeconds);
    std::printf("{\"bench\":\"clients_8\",\"browsers\":%zu,\"frames_per_second\":%.2f,\"late_frames\":%d,"
                "\"cpu_percent\":%.1f,\"cpu_percent_one_browser\":%.1f,\"ratio\":%.2f,"
                "\"slowest_browser_pictures_per_second\":%.2f,\"seconds\":%d}\n",
                eight.browsers, eight.frames_per_second, eight.late_frames, 100 * eight.cpu_share,
                100 * one.cpu_share, one.cpu_share > 0 ? eight.cpu_share / one.cpu_share : 0.0,
                eight.slowest_browser_fps, kSeconds);
    std::fflush(stdout);
    return 0;
}

int run_taps(const Options& options) {
    constexpr int kTaps = 50;
    const panel_bench::TapLatency taps = panel_bench::measure_tap_latency(options.modules, options.panel, kTaps);
    if (!taps.problem.empty()) {
        std::printf("{\"bench\":\"tap_to_pixels_ms\",\"problem\":%s}\n",
                    nlohmann::json(taps.problem).dump().c_str());
        return 1;
    }
    std::printf("{\"bench\":\"tap_to_pixels_ms\",\"p50\":%.1f,\"p95\":%.1f,\"max\":%.1f,\"taps\":%zu,\"missed\":%d}\n",
                percentile(taps.ms, 0.5), percentile(taps.ms, 0.95), percentile(taps.ms, 1.0), taps.ms.size(),
                taps.missed);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--modules" && i + 1 < argc) {
            options.modules = argv[++i];
        } else if (argument == "--panel" && i + 1 < argc) {
            options.panel = argv[++i];
        } else if (argument == "--read-as-browsers" && i + 3 < argc) {
            return panel_bench::read_as_browsers(static_cast<uint16_t>(std::stoi(argv[i + 1])), std::stoi(argv[i + 2]),
                                                 std::stoi(argv[i + 3]));
        } else {
            std::fprintf(stderr, "usage: remote_bench [--modules DIR] [--panel FILE]\n");
            return 2;
        }
    }
    const int served = run_served(options);
    const int taps = run_taps(options);
    panel_view::release_drawing_caches();
    return served != 0 ? served : taps;
}
