// The readout as the pilot meets it: one tooltip over the whole gauge and no clicks; the
// eight lines drawn in white, each on one of the face's grey panels.
#include <string>
#include <vector>

#include "gauge_drawing.h"
#include "readout_gauge.h"

namespace halann_test {
namespace {

TEST_F(ReadoutPanel, TheWholeGaugeHasTheReadoutTooltipAndNoArea) {
    const panel_abi::ImageSize size = design_size();
    ASSERT_EQ(size.width, 640);
    ASSERT_EQ(size.height, 300);
    for (const Spot& spot : kReadoutSpots) {
        const HoverInfo over = hover(spot);
        EXPECT_EQ(over.help_id, help::kEngineMonitor) << "at " << spot.name;
        EXPECT_FALSE(over.over_area) << "at " << spot.name;
        EXPECT_EQ(over.cursor, panel_abi::kCursorNone) << "at " << spot.name;
    }
}

TEST_F(ReadoutPanel, ClicksAndDragsSendNothingAndChangeNoLine) {
    set(token::kEngineSpeed, 16384);
    set(token::kEngineSpeedScale, 10000);
    frame();
    const std::vector<std::string> before = texts();
    for (MouseButton button : {MouseButton::left, MouseButton::right}) {
        press(gauge(), spot("left column").point(), button);
        move(gauge(), spot("lower middle").point());
        release();
        frame();
    }
    EXPECT_TRUE(take_events().empty());
    EXPECT_EQ(texts(), before);
}

constexpr uint32_t kPanelGrey = 0x414141;

bool is_white(uint32_t rgb) {
    return (rgb & 0xff) > 0xe0 && ((rgb >> 8) & 0xff) > 0xe0 && ((rgb >> 16) & 0xff) > 0xe0;
}

// Every line is drawn inside its box in white on the panel grey, and the box sits on a grey
// panel of the face: the one-pixel ring around each box is the same grey.
TEST_F(ReadoutPanel, LinesAreDrawnInWhiteOnTheFacesGreyPanels) {
    set(token::kManifoldPressure, 31200);
    set(token::kTurbineInletTemperature, 1920);
    set(token::kOilTemperature, -1e9);  // the longest text, cut to eight characters
    set(token::kCylinderHeadTemperature, 200);
    set(token::kEngineSpeed, 16384);
    set(token::kEngineSpeedScale, 10000);
    set(token::kFuelFlow, 90);
    set(token::kFuelWeightPerGallon, 6);
    set(token::kOilPressure, 17880);
    set(token::kSuction, 4.97);
    frame();

    GaugeDrawing drawing(*this);
    const Picture picture = drawing.draw(gauge());
    const Pixels pixels(picture.get());
    ASSERT_EQ(pixels.width(), 640);
    ASSERT_EQ(pixels.height(), 300);
    for (Line line : kAllLines) {
        SCOPED_TRACE(line_name(line));
        ASSERT_NE(state(line).element, nullptr);
        const panel_abi::TextString& box = record(line);
        const int left = box.header.position.x;
        const int top = box.header.position.y;
        const int right = left + box.box.width - 1;
        const int bottom = top + box.box.height - 1;
        ASSERT_GT(left, 0);
        ASSERT_GT(top, 0);
        ASSERT_LT(right + 1, pixels.width());
        ASSERT_LT(bottom + 1, pixels.height());

        int off_panel = 0;
        auto off_grey = [&](int x, int y) { return pixels.rgb(x, y) != kPanelGrey ? 1 : 0; };
        for (int x = left - 1; x <= right + 1; ++x)
            off_panel += off_grey(x, top - 1) + off_grey(x, bottom + 1);
        for (int y = top; y <= bottom; ++y)
            off_panel += off_grey(left - 1, y) + off_grey(right + 1, y);
        EXPECT_EQ(off_panel, 0) << "pixels around the box that are not the panel's grey";

        int white = 0, other = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) {
                const uint32_t pixel = pixels.rgb(x, y);
                if (is_white(pixel))
                    ++white;
                else if (pixel != kPanelGrey)
                    ++other;  // the text's anti-aliased edges
            }
        EXPECT_GT(white, 100) << "the text is drawn in white";
        EXPECT_LT(other, white * 3) << "nothing but text on the grey";
    }
}

}  // namespace
}  // namespace halann_test
