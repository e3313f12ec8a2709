// The player as drawn: the amber light and the dark display window of the face while it is
// off, the blue lamp over the light and the lit display while it is on.
#include <cairo.h>

#include <cstdlib>

#include "module_path.h"
#include "panel_view/renderer.h"
#include "player_panel.h"

namespace radio_test {
namespace {

struct Colour {
    int red;
    int green;
    int blue;
};

class Drawing : public PlayerPanel {
protected:
    void SetUp() override {
        for (const char* variable : {"RADIO_MEDIA_SINK", "RADIO_CLICK_SINK", "RADIO_CD_SINK"})
            setenv(variable, "fakesink", 1);
        ASSERT_TRUE(place_player(module_path("radio")));
    }
    void TearDown() override {
        for (const char* variable : {"RADIO_MEDIA_SINK", "RADIO_CLICK_SINK", "RADIO_CD_SINK"})
            unsetenv(variable);
    }

    // The colour at a point of the player drawn alone after the last frame.
    Colour drawn_at(int x, int y) {
        panel_view::GaugeRenderer renderer(host_);
        cairo_surface_t* surface = renderer.draw_alone(player_);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const uint32_t pixel = *reinterpret_cast<const uint32_t*>(data + y * stride + 4 * x);
        cairo_surface_destroy(surface);
        return {int(pixel >> 16 & 0xff), int(pixel >> 8 & 0xff), int(pixel & 0xff)};
    }
};

constexpr int kLampX = 391, kLampY = 65;        // the middle of the light right of the window
constexpr int kDisplayX = 160, kDisplayY = 70;  // the display's left, behind the mode legends

TEST_F(Drawing, OffTheLightIsAmberAndTheDisplayDark) {
    frames();
    const Colour light = drawn_at(kLampX, kLampY);
    EXPECT_GT(light.red, 150);
    EXPECT_GT(light.red, light.blue + 80);
    const Colour display = drawn_at(kDisplayX, kDisplayY);
    EXPECT_LT(display.red + display.green + display.blue, 150);
}

TEST_F(Drawing, OnTheLampIsBlueAndTheDisplayLit) {
    click(kPowerKey);
    frames();
    const Colour lamp = drawn_at(kLampX, kLampY);
    EXPECT_GT(lamp.blue, lamp.red + 60);
    const Colour display = drawn_at(kDisplayX, kDisplayY);
    EXPECT_GT(display.blue, 120);
    EXPECT_GT(display.blue, display.red + 40);
}

// Once every test has run, hand back what cairo and fontconfig keep for the whole process, so
// that a leak checker sees only what the tests lost.
class DrawingCaches : public ::testing::Environment {
public:
    void TearDown() override { panel_view::release_drawing_caches(); }
};

[[maybe_unused]] ::testing::Environment* const kDrawingCaches =
    ::testing::AddGlobalTestEnvironment(new DrawingCaches);

}  // namespace
}  // namespace radio_test
