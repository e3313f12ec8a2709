// panel_window with a gauge that faults: the panel is drawn all the same, the fault is one
// line on standard error, and the faulty gauge's box is crossed out in red.
#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

#include "runner_process.h"

namespace {

using runner_test::ScratchFolder;

// The red of a pixel and whether it is the failed mark's colour.
bool is_failed_red(cairo_surface_t* picture, int x, int y) {
    const unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    const uint32_t pixel = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
    const int red = (pixel >> 16) & 0xff, green = (pixel >> 8) & 0xff, blue = pixel & 0xff;
    return red > 180 && green < 60 && blue < 60;
}

TEST(WindowWithFaultyGauge, DrawsThePanelAndCrossesTheGaugeOut) {
    const ScratchFolder scratch;
    const std::string panel = scratch.write("panel.cfg",
                                            "[Window00]\n"
                                            "size_mm=200,100\n"
                                            "window_pos=0,0\n"
                                            "visible=1\n"
                                            "gauge00=faulting_gauges!steady, 0, 0, 100, 100\n"
                                            "gauge01=faulting_gauges!bad_memory, 100, 0, 100, 100\n");
    const std::string picture_path = scratch.path() + "/panel.png";
    const runner_test::RunnerResult result =
        runner_test::run_program(PANEL_WINDOW, {"--modules", runner_test::module_dir(), "--panel", panel, "--png",
                                                picture_path, "--frames", "3"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "gauge fault: faulting_gauges!bad_memory (instance 2): needle callback: bad memory access\n");

    cairo_surface_t* picture = cairo_image_surface_create_from_png(picture_path.c_str());
    ASSERT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS);
    cairo_surface_flush(picture);
    // The diagonals cross at the faulty gauge's centre; the steady gauge has no mark.
    EXPECT_TRUE(is_failed_red(picture, 150, 50));
    EXPECT_FALSE(is_failed_red(picture, 50, 50));
    cairo_surface_destroy(picture);
}

}  // namespace
