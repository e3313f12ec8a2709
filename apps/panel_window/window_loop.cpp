#include "window_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

#include "cursors.h"
#include "notice_dialog.h"
#include "tooltip.h"
#include "window_picture.h"
#include "panel_view/pixel_memory.h"
#include "panel_sim/simulated_aircraft.h"

namespace panel_window {

using panel_apps::RunningPanel;
using panel_apps::Tooltip;
using panel_apps::draw_tooltip;
using panel_apps::tooltip_at;
using panel_view::PixelRect;

namespace {

constexpr Uint32 kFrameMilliseconds = 1000 / panel_sim::kFramesPerSecond;
// The pointer rests this many frames over a group before its help shows.
constexpr int kTooltipDelayFrames = 9;

struct Pointer {
    int x = 0;
    int y = 0;
    int resting_frames = 0;
    panel_host::InstanceId pressed = panel_host::kNoInstance;  // gauge holding the button
};

// A click on the notice waiting to be read goes to it (OK dismisses it), not to the gauges.
bool notice_takes_click(RunningPanel& panel, int x, int y) {
    const panel_host::HostMessage* notice = panel.notice();
    if (notice == nullptr) return false;
    const NoticeDialog dialog =
        notice_dialog(*notice, panel.compositor().canvas_width(), panel.compositor().canvas_height());
    if (!dialog.frame.contains(x, y)) return false;
    if (dialog.ok_button.contains(x, y)) panel.dismiss_notice();
    return true;
}

bool dismisses_notice(SDL_Keycode key) {
    return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
}

PixelRect clipped_to(const PixelRect& rect, int width, int height) {
    const int left = std::max(rect.x, 0);
    const int top = std::max(rect.y, 0);
    const int right = std::min(rect.x + rect.width, width);
    const int bottom = std::min(rect.y + rect.height, height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

void handle_event(RunningPanel& panel, WindowPicture& picture, const SDL_Event& event, Pointer& pointer,
                  bool& running) {
    switch (event.type) {
    case SDL_QUIT: running = false; break;
    // Resized, uncovered, ...: the window's pixels are had anew and the whole panel sent.
    case SDL_WINDOWEVENT: picture.refresh(); break;
    case SDL_KEYDOWN: {
        const SDL_Keycode key = event.key.keysym.sym;
        if (dismisses_notice(key)) panel.dismiss_notice();
        // Shift+1 ... Shift+9 show and hide the panel's windows in their order in the file.
        if ((event.key.keysym.mod & KMOD_SHIFT) != 0 && key >= SDLK_1 && key <= SDLK_9 && event.key.repeat == 0)
            panel.toggle_window_at(static_cast<size_t>(key - SDLK_1));
        break;
    }
    case SDL_MOUSEBUTTONDOWN: {
        if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) break;
        int x = event.button.x, y = event.button.y;
        picture.to_panel(x, y);
        if (notice_takes_click(panel, x, y)) break;
        const auto point = panel.compositor().gauge_at(x, y);
        if (!point) break;
        pointer.pressed = point->instance;
        panel.host().mouse_press(point->instance, point->x, point->y,
                                   event.button.button == SDL_BUTTON_LEFT ? panel_host::MouseButton::left
                                                                          : panel_host::MouseButton::right);
        break;
    }
    case SDL_MOUSEBUTTONUP:
        panel.host().mouse_release();
        pointer.pressed = panel_host::kNoInstance;
        break;
    case SDL_MOUSEMOTION:
        pointer.x = event.motion.x;
        pointer.y = event.motion.y;
        picture.to_panel(pointer.x, pointer.y);
        pointer.resting_frames = 0;
        if (pointer.pressed != panel_host::kNoInstance) {
            const panel_view::GaugePoint point = panel.compositor().to_gauge(pointer.pressed, pointer.x, pointer.y);
            panel.host().mouse_move(point.instance, point.x, point.y);
        }
        break;
    default: break;
    }
}

}  // namespace

int run_window(RunningPanel& panel, const WindowOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "cannot open the panel window: %s\n", SDL_GetError());
        return 1;
    }
    const int width = panel.compositor().canvas_width();
    const int height = panel.compositor().canvas_height();
    SDL_Window* window = SDL_CreateWindow("Panel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width * options.scale, height * options.scale,
                                          SDL_WINDOW_RESIZABLE);
    std::optional<WindowPicture> picture;
    if (window != nullptr) picture.emplace(window, width, height);
    if (!picture || !picture->ready()) {
        std::fprintf(stderr, "cannot open the panel window: %s\n", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }

    {
        Cursors cursors;
        cairo_surface_t* canvas = panel_view::new_image_surface(CAIRO_FORMAT_ARGB32, width, height);
        Pointer pointer;
        bool running = true;
        // The tooltip is drawn over the kept canvas, so the gauges under it are drawn again
        // on the next frame.
        std::vector<PixelRect> under_tooltip;
        int frames = 0;
        Uint32 next_frame = SDL_GetTicks();
        while (running) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) handle_event(panel, *picture, event, pointer, running);
            if (options.served != nullptr) options.served->before_frame();

            panel.advance_frame();
            ++pointer.resting_frames;
            int32_t cursor = panel_abi::kCursorNone;
            const Tooltip tooltip = tooltip_at(panel, pointer.x, pointer.y, &cursor);
            cursors.show(cursor);

            std::vector<PixelRect> changed = panel.compositor().draw_changes(canvas, under_tooltip);
            under_tooltip.clear();
            // Browsers get the panel as the compositor drew it, before the window's own help
            // and notice are drawn over it.
            if (options.served != nullptr) options.served->after_draw(canvas, changed);
            if (!tooltip.text.empty() && pointer.resting_frames >= kTooltipDelayFrames &&
                pointer.pressed == panel_host::kNoInstance) {
                cairo_t* cr = cairo_create(canvas);
                const PixelRect covered = draw_tooltip(cr, tooltip);
                cairo_destroy(cr);
                cairo_surface_flush(canvas);
                under_tooltip.push_back(covered);
                changed.push_back(clipped_to(covered, width, height));
            }
            // A notice waiting to be read stands over the panel, repaired like the tooltip.
            if (const panel_host::HostMessage* notice = panel.notice()) {
                const NoticeDialog dialog = notice_dialog(*notice, width, height);
                cairo_t* cr = cairo_create(canvas);
                draw_notice(cr, dialog, *notice);
                cairo_destroy(cr);
                cairo_surface_flush(canvas);
                const PixelRect covered{static_cast<int>(dialog.frame.x), static_cast<int>(dialog.frame.y),
                                        static_cast<int>(dialog.frame.width) + 1,
                                        static_cast<int>(dialog.frame.height) + 1};
                under_tooltip.push_back(covered);
                changed.push_back(clipped_to(covered, width, height));
            }
            // A frame in which nothing changed leaves the window as it is.
            picture->show(canvas, changed);

            if (options.quit_after_frames > 0 && ++frames >= options.quit_after_frames) running = false;
            // A steady frame rate: wait for the next frame's time, never catching up in bursts.
            next_frame += kFrameMilliseconds;
            const Uint32 now = SDL_GetTicks();
            if (next_frame <= now) {
                next_frame = now;
            } else if (options.served == nullptr) {
                SDL_Delay(next_frame - now);
            } else if (options.served->wait_for_frame(std::chrono::steady_clock::now() +
                                                      std::chrono::milliseconds(next_frame - now))) {
                next_frame = SDL_GetTicks();  // a browser's press brings the next frame forward
            }
        }
        cairo_surface_destroy(canvas);
    }
    picture.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace panel_window
