// The default panel with its aircraft, drawn frame after frame on a kept canvas that only
// redraws what changed, and from scratch beside it: both must agree on every pixel.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "panel_abi/vocabulary.h"
#include "running_panel.h"

namespace {

namespace token = panel_abi::token;
namespace event = panel_abi::event;

using panel_apps::RunningPanel;
using panel_view::PixelRect;

struct Surface {
    cairo_surface_t* surface;
    Surface(int width, int height) : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}
    ~Surface() { cairo_surface_destroy(surface); }
};

// The first row and column where the two pictures differ, or an empty text.
std::string first_difference(cairo_surface_t* a, cairo_surface_t* b) {
    const int width = cairo_image_surface_get_width(a);
    const int height = cairo_image_surface_get_height(a);
    const int stride = cairo_image_surface_get_stride(a);
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    for (int y = 0; y < height; ++y) {
        if (std::memcmp(pa + y * stride, pb + y * stride, size_t(width) * 4) == 0) continue;
        for (int x = 0; x < width; ++x)
            if (std::memcmp(pa + y * stride + x * 4, pb + y * stride + x * 4, 4) != 0)
                return "pixel " + std::to_string(x) + "," + std::to_string(y);
    }
    return {};
}

long area(const std::vector<PixelRect>& rects) {
    long total = 0;
    for (const PixelRect& rect : rects) total += long(rect.width) * rect.height;
    return total;
}

class ChangeDrivenDrawing : public ::testing::Test {
protected:
    explicit ChangeDrivenDrawing(const std::string& panel_file = DEFAULT_PANEL)
        : panel(PANEL_MODULE_DIR, panel_file), compositor(panel.compositor()),
          kept(compositor.canvas_width(), compositor.canvas_height()),
          whole(compositor.canvas_width(), compositor.canvas_height()) {}

    // Runs frames, `before_frame` acting on the panel before each; after each the kept canvas
    // must equal the whole redraw. Returns the area drawn again over those frames.
    long run_and_compare(int frames, const std::function<void(int)>& before_frame) {
        long drawn = 0;
        for (int frame = 0; frame < frames; ++frame) {
            before_frame(frame);
            panel.advance_frame();
            drawn += area(compositor.draw_changes(kept.surface));
            cairo_t* cr = cairo_create(whole.surface);
            compositor.draw(cr);
            cairo_destroy(cr);
            cairo_surface_flush(whole.surface);
            const std::string difference = first_difference(kept.surface, whole.surface);
            EXPECT_EQ(difference, "") << "frame " << frame;
            if (!difference.empty()) break;
        }
        return drawn;
    }

    long canvas_area() const { return long(compositor.canvas_width()) * compositor.canvas_height(); }

    RunningPanel panel;
    panel_view::Compositor& compositor;
    Surface kept;
    Surface whole;
};

TEST_F(ChangeDrivenDrawing, LevelCruiseMatchesWholeRedrawAndDrawsLittle) {
    ASSERT_TRUE(panel.has_panel());
    run_and_compare(18, [](int) {});
    const long drawn = run_and_compare(36, [](int) {});
    // In level cruise most of the panel stands still: far less than the whole panel is
    // drawn again each frame.
    EXPECT_LT(drawn, canvas_area() * 36 / 4);
}

TEST_F(ChangeDrivenDrawing, ClimbingTurnMatchesWholeRedraw) {
    ASSERT_TRUE(panel.has_panel());
    run_and_compare(2, [](int) {});
    auto& session = panel.session();
    session.send_key_event({event::kSetAltitudeTarget, 25000});
    session.send_key_event({event::kSetVerticalSpeedTarget, 1500});  // feet a minute
    session.send_key_event({event::kVerticalAutopilotFirstOn, 0});
    session.send_key_event({event::kVerticalAutopilotSecondOn, 0});
    const auto& store = session.store();
    const double heading_at_start = store.number(token::kHeading);
    const long drawn = run_and_compare(54, [&](int) {
        // Keep turning right: the selected heading a quarter turn ahead.
        session.set_number(token::kSelectedHeading, std::fmod(store.number(token::kHeading) + 90.0, 360.0));
    });
    EXPECT_NE(store.number(token::kHeading), heading_at_start);
    EXPECT_GT(drawn, 0);
}

TEST_F(ChangeDrivenDrawing, ShownAndHiddenWindowsAndClicksMatchWholeRedraw) {
    ASSERT_TRUE(panel.has_panel());
    run_and_compare(3, [](int) {});
    panel_host::PanelHost& host = panel.host();
    run_and_compare(4, [&](int frame) {
        if (frame == 0 || frame == 2) host.toggle_window(225);
    });
    // Clicks over a grid across the panel, pressed on one frame and let go on the next.
    const auto gauge_points = [&] {
        std::vector<std::pair<int, int>> points;
        for (int y = 20; y < compositor.canvas_height(); y += 197)
            for (int x = 20; x < compositor.canvas_width(); x += 263) points.emplace_back(x, y);
        return points;
    }();
    run_and_compare(int(gauge_points.size()) * 2, [&](int frame) {
        const auto [x, y] = gauge_points[size_t(frame / 2)];
        if (frame % 2 == 1) {
            host.mouse_release();
            return;
        }
        if (const auto point = compositor.gauge_at(x, y))
            host.mouse_press(point->instance, point->x, point->y, panel_host::MouseButton::left);
    });
}

// The kept layers of what stands still give, pixel for pixel, the picture that drawing every
// element of every gauge gives: in cruise, through a climbing turn, and with a window opened.
TEST_F(ChangeDrivenDrawing, LayersShowWhatDrawingEveryElementShows) {
    ASSERT_TRUE(panel.has_panel());
    auto& session = panel.session();
    const auto& store = session.store();
    const auto compare = [&](const char* when) {
        cairo_t* cr = cairo_create(kept.surface);
        compositor.draw(cr);
        cairo_destroy(cr);
        cr = cairo_create(whole.surface);
        compositor.draw_unlayered(cr);
        cairo_destroy(cr);
        cairo_surface_flush(kept.surface);
        cairo_surface_flush(whole.surface);
        EXPECT_EQ(first_difference(kept.surface, whole.surface), "") << when;
    };
    for (int frame = 0; frame < 20; ++frame) panel.advance_frame();
    compare("cruise");
    session.send_key_event({event::kSetVerticalSpeedTarget, 1500});
    session.send_key_event({event::kSetAltitudeTarget, 25000});
    session.send_key_event({event::kVerticalAutopilotFirstOn, 0});
    session.send_key_event({event::kVerticalAutopilotSecondOn, 0});
    for (int frame = 0; frame < 40; ++frame) {
        session.set_number(token::kSelectedHeading, std::fmod(store.number(token::kHeading) + 90.0, 360.0));
        panel.advance_frame();
        if (frame % 10 == 9) compare("turn");
    }
    panel.host().toggle_window(225);
    panel.advance_frame();
    compare("window");
}

TEST_F(ChangeDrivenDrawing, ExtraRectanglesAreDrawnAgain) {
    ASSERT_TRUE(panel.has_panel());
    run_and_compare(2, [](int) {});
    // Something else (a tooltip) drew over the kept canvas; the rectangle handed back is
    // restored to the panel as a whole redraw shows it.
    cairo_t* cr = cairo_create(kept.surface);
    cairo_set_source_rgb(cr, 1, 1, 0.5);
    cairo_rectangle(cr, 100, 100, 200, 30);
    cairo_fill(cr);
    cairo_destroy(cr);
    panel.advance_frame();
    compositor.draw_changes(kept.surface, {{99, 99, 202, 32}});
    cr = cairo_create(whole.surface);
    compositor.draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(whole.surface);
    EXPECT_EQ(first_difference(kept.surface, whole.surface), "");
}

// A panel of the drawing fixture alone, whose slider's height comes straight from a token.
class FarPlacedSlider : public ChangeDrivenDrawing {
protected:
    FarPlacedSlider() : ChangeDrivenDrawing(write_panel()) {}

    static std::string write_panel() {
        const std::string path = ::testing::TempDir() + "far_placed_slider.cfg";
        std::ofstream(path) << "[Window00]\nsize_mm=400,400\nvisible=1\ngauge00=fixture_drawing!drawing, 0, 0\n";
        return path;
    }

    static constexpr uint32_t kSliderY = 0x903;  // the fixture's slider height, in track units
};

// A module that drives its slider with a wild value: the slider lies beyond every pixel, and
// what is drawn again around it still matches the whole redraw.
TEST_F(FarPlacedSlider, LiesBeyondTheCanvasAndChangesMatchWholeRedraw) {
    ASSERT_TRUE(panel.has_panel());
    const std::vector<double> heights = {0, 1e300, 0, -1e300, 2.5e9 + 0.25, -3e10 - 0.5, 0};
    run_and_compare(int(heights.size()), [&](int frame) { panel.session().set_number(kSliderY, heights[frame]); });
}

}  // namespace
