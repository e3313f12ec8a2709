#include "server_loop.h"

#include <chrono>
#include <cstdio>

#include "panel_sim/simulated_aircraft.h"
#include "panel_view/pixel_memory.h"

namespace panel_server {

void run_frames(panel_apps::RunningPanel& panel, panel_apps::ServedPanel& served, int frames,
                const std::atomic<bool>& stop) {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::microseconds(1000000 / panel_sim::kFramesPerSecond);
    panel_view::Compositor& compositor = panel.compositor();
    cairo_surface_t* canvas =
        panel_view::new_image_surface(CAIRO_FORMAT_ARGB32, compositor.canvas_width(), compositor.canvas_height());
    auto next = Clock::now();
    for (int frame = 0; !stop && (frames == 0 || frame < frames); ++frame) {
        served.before_frame();
        panel.advance_frame();
        served.after_draw(canvas, compositor.draw_changes(canvas));
        // The browsers of the gauge's window show its notices; the server's terminal too.
        for (const panel_host::HostMessage& notice : panel.take_notices())
            std::fprintf(stderr, "%s: %s\n", notice.gauge.c_str(), notice.text.c_str());
        // A steady frame rate: wait for the next frame's time, never catching up in bursts. A
        // browser's press brings the next frame forward, and the frames go on from there.
        next += period;
        const auto now = Clock::now();
        if (next <= now || served.wait_for_frame(next)) next = Clock::now();
    }
    cairo_surface_destroy(canvas);
}

}  // namespace panel_server
