// How soon a value FlightGear sends shows on the panel: a recorded FlightGear stream replayed
// at 60 datagrams a second over UDP on this machine into the default panel, which runs its
// frames at its own 18 a second and draws what changed, as the window does. Prints one JSON
// object:
//
//   flightgear_latency_bench --modules DIR --panel FILE --recording FILE [--seconds N]
//
// Every datagram carries an altitude of its own; the latency of a datagram is the time from
// its sending to the end of the first frame whose drawing shows its altitude. Datagrams that
// a newer one replaced before the next frame are never shown and not counted.
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "panel_abi/vocabulary.h"
#include "panel_flightgear/stream_sample.h"
#include "panel_view/pixel_memory.h"
#include "running_panel.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kStreamHz = 60;
constexpr double kFirstAltitudeFt = 10000.0;

double milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

std::vector<panel_flightgear::StreamSample> recorded_samples(const std::string& path) {
    std::ifstream file(path);
    std::vector<panel_flightgear::StreamSample> samples;
    int milliseconds_since_first = 0;
    std::string line, problem;
    while (file >> milliseconds_since_first && std::getline(file >> std::ws, line))
        if (auto sample = panel_flightgear::read_stream_line(line, &problem)) samples.push_back(*sample);
    return samples;
}

// Sends the recording round and round, datagram n with the altitude 10000 + n ft, noting when
// each went.
class Replay {
public:
    Replay(std::vector<panel_flightgear::StreamSample> samples, uint16_t port)
        : samples_(std::move(samples)), port_(port), socket_(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {}
    ~Replay() { ::close(socket_); }

    void run(Clock::time_point until) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port_);
        ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        auto next = Clock::now();
        for (size_t n = 0; next < until; ++n) {
            std::this_thread::sleep_until(next);
            panel_flightgear::StreamSample sample = samples_[n % samples_.size()];
            sample[panel_flightgear::Field::altitude_ft] = kFirstAltitudeFt + static_cast<double>(n);
            const std::string line = panel_flightgear::stream_line(sample);
            {
                std::lock_guard lock(mutex_);
                sent_.push_back(Clock::now());
            }
            ::sendto(socket_, line.data(), line.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
            next += std::chrono::microseconds(1000000 / kStreamHz);
        }
    }

    Clock::time_point sent(size_t n) {
        std::lock_guard lock(mutex_);
        return sent_.at(n);
    }

private:
    std::vector<panel_flightgear::StreamSample> samples_;
    uint16_t port_;
    int socket_;
    std::mutex mutex_;
    std::vector<Clock::time_point> sent_;
};

}  // namespace

int main(int argc, char** argv) {
    std::string modules, panel_path, recording;
    int seconds = 20;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--modules" && i + 1 < argc) modules = argv[++i];
        else if (argument == "--panel" && i + 1 < argc) panel_path = argv[++i];
        else if (argument == "--recording" && i + 1 < argc) recording = argv[++i];
        else if (argument == "--seconds" && i + 1 < argc) seconds = std::max(1, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr,
                         "usage: flightgear_latency_bench --modules DIR --panel FILE --recording FILE [--seconds N]\n");
            return 2;
        }
    }
    const std::vector<panel_flightgear::StreamSample> samples = recorded_samples(recording);
    if (samples.empty()) {
        std::fprintf(stderr, "no recorded stream in %s\n", recording.c_str());
        return 2;
    }
    panel_flightgear::LinkOptions link;
    link.port = 0;  // any free port
    panel_apps::RunningPanel panel(modules, panel_path, link);
    if (!panel.has_panel() || !panel.session().aircraft_problem().empty()) return 2;
    const int width = panel.compositor().canvas_width();
    const int height = panel.compositor().canvas_height();
    cairo_surface_t* surface = panel_view::new_image_surface(CAIRO_FORMAT_ARGB32, width, height);

    const auto until = Clock::now() + std::chrono::seconds(seconds);
    Replay replay(samples, panel.session().flightgear()->port());
    std::thread sender([&] { replay.run(until); });

    std::vector<double> latencies, frame_costs;
    double shown = -1.0;
    const auto period = std::chrono::microseconds(1000000 / panel_sim::kFramesPerSecond);
    for (auto next = Clock::now(); next < until; next += period) {
        std::this_thread::sleep_until(next);
        const auto start = Clock::now();
        panel.advance_frame();
        panel.compositor().draw_changes(surface);
        const auto end = Clock::now();
        frame_costs.push_back(milliseconds(end - start));
        const double altitude = panel.session().store().number(panel_abi::token::kAltitude);
        if (altitude >= kFirstAltitudeFt && altitude != shown) {
            shown = altitude;
            latencies.push_back(milliseconds(end - replay.sent(static_cast<size_t>(altitude - kFirstAltitudeFt))));
        }
    }
    sender.join();
    cairo_surface_destroy(surface);
    if (latencies.empty()) {
        std::fprintf(stderr, "no datagram reached the panel\n");
        return 1;
    }
    const double frame_ms = milliseconds(period);
    std::sort(latencies.begin(), latencies.end());
    std::sort(frame_costs.begin(), frame_costs.end());
    const double p95 = latencies[latencies.size() * 95 / 100];
    const double within = static_cast<double>(std::count_if(latencies.begin(), latencies.end(),
                                                            [&](double ms) { return ms <= 2 * frame_ms; })) /
                          static_cast<double>(latencies.size());
    std::printf("{\"bench\":\"flightgear_latency_ms\",\"ms\":%.1f,\"frames\":%.2f,\"within_two_frames\":%.3f,"
                "\"median_ms\":%.1f,\"stream_hz\":%d,\"shown\":%zu,\"frame_median_ms\":%.2f}\n",
                p95, p95 / frame_ms, within, latencies[latencies.size() / 2], kStreamHz, latencies.size(),
                frame_costs[frame_costs.size() / 2]);
    return 0;
}
