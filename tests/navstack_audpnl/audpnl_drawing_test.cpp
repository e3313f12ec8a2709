// The audio panel as the host draws it: the marker case lights the matching segment of the
// strip, which stands out of the dim unlit strip of the face, and a lit lamp covers its
// button's unlit bar with pure green.
#include <array>
#include <utility>

#include "audpnl_gauge.h"
#include "gauge_drawing.h"

namespace navstack_audpnl_test {
namespace {

struct Rgb {
    int r, g, b;
};

Rgb at(const Pixels& pixels, int x, int y) {
    return {pixels.red(x, y), pixels.green(x, y), pixels.blue(x, y)};
}

// A point inside each segment of the strip (top left corner inside the rounded lamp).
constexpr int kSegmentY = 20;
constexpr int kInnerSegmentX = 11;   // A
constexpr int kOuterSegmentX = 31;   // O
constexpr int kMiddleSegmentX = 51;  // M

bool white(Rgb c) { return c.r > 240 && c.g > 240 && c.b > 240; }
bool bright_cyan(Rgb c) { return c.r < 140 && c.g > 200 && c.b > 200; }
bool pale_yellow(Rgb c) { return c.r > 220 && c.g > 220 && c.b < 200; }
bool pure_green(Rgb c) { return c.r < 40 && c.g > 220 && c.b < 40; }
bool pale_green(Rgb c) { return c.r > 120 && c.g > 160 && c.b > 120 && c.g > c.r; }

struct Lit {
    bool inner, outer, middle;
    bool operator==(const Lit&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Lit& lit) {
    return out << "{A " << lit.inner << ", O " << lit.outer << ", M " << lit.middle << "}";
}

struct MarkerDrawing {
    double beacon;
    Lit lit;
};

std::ostream& operator<<(std::ostream& out, const MarkerDrawing& m) {
    return out << "beacon " << m.beacon;
}

class AudpnlMarkerDrawing : public AudpnlPanel,
                            public ::testing::WithParamInterface<MarkerDrawing> {};

TEST_P(AudpnlMarkerDrawing, LightsTheMatchingSegment) {
    set(token::kMarkerBeacon, GetParam().beacon);
    frame();
    GaugeDrawing drawing(*this);
    const Picture picture = drawing.draw(gauge());
    const Pixels pixels(picture.get());
    const Lit lit{white(at(pixels, kInnerSegmentX, kSegmentY)),
                  bright_cyan(at(pixels, kOuterSegmentX, kSegmentY)),
                  pale_yellow(at(pixels, kMiddleSegmentX, kSegmentY))};
    EXPECT_EQ(lit, GetParam().lit);
}

INSTANTIATE_TEST_SUITE_P(Beacons, AudpnlMarkerDrawing,
                         ::testing::Values(MarkerDrawing{0, {false, false, false}},
                                           MarkerDrawing{1, {false, true, false}},
                                           MarkerDrawing{2, {false, false, true}},
                                           MarkerDrawing{3, {true, false, false}}));

double luminance(Rgb c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

// A received marker shows: its segment lit is far brighter than the same segment on the face,
// and the segments not received look just as on the face.
TEST_F(AudpnlPanel, AReceivedMarkerStandsOutOfTheDimStrip) {
    constexpr double kLitOverUnlit = 2.5;
    constexpr int kSameColour = 8;  // each picture has a palette of its own
    // The strip drawn with a beacon received: the colour of segments A, O and M.
    const auto strip_with = [this](double beacon) {
        set(token::kMarkerBeacon, beacon);
        frame();
        GaugeDrawing drawing(*this);
        const Picture picture = drawing.draw(gauge());
        const Pixels pixels(picture.get());
        return std::array<Rgb, 3>{at(pixels, kInnerSegmentX, kSegmentY), at(pixels, kOuterSegmentX, kSegmentY),
                                  at(pixels, kMiddleSegmentX, kSegmentY)};
    };
    const std::array<Rgb, 3> face = strip_with(0);
    // Beacons 1, 2 and 3 light O, M and A.
    const std::pair<double, int> received[] = {{1, 1}, {2, 2}, {3, 0}};
    for (const auto& [beacon, lit_segment] : received) {
        const std::array<Rgb, 3> strip = strip_with(beacon);
        for (int segment = 0; segment < 3; ++segment) {
            SCOPED_TRACE(::testing::Message() << "beacon " << beacon << ", segment " << "AOM"[segment]);
            if (segment == lit_segment) {
                EXPECT_GE(luminance(strip[segment]), kLitOverUnlit * luminance(face[segment]));
            } else {
                EXPECT_NEAR(strip[segment].r, face[segment].r, kSameColour);
                EXPECT_NEAR(strip[segment].g, face[segment].g, kSameColour);
                EXPECT_NEAR(strip[segment].b, face[segment].b, kSameColour);
            }
        }
    }
}

TEST_F(AudpnlPanel, ALitLampCoversItsUnlitBarUntilAFailureBlanksIt) {
    const auto bar_centre = [&](Lamp which) {
        const panel_abi::Point at = lamp(which).element->position;
        return std::pair{at.x + 9, at.y + 2};
    };
    click("ADF");
    frame();
    GaugeDrawing drawing(*this);
    {
        const Picture picture = drawing.draw(gauge());
        const Pixels pixels(picture.get());
        const auto [adf_x, adf_y] = bar_centre(Lamp::adf);
        EXPECT_TRUE(pure_green(at(pixels, adf_x, adf_y)));
        const auto [dme_x, dme_y] = bar_centre(Lamp::dme);
        EXPECT_TRUE(pale_green(at(pixels, dme_x, dme_y))) << "the face's unlit bar";
    }
    fail(failure::kElectrical);
    frame();
    const Picture picture = drawing.draw(gauge());
    const Pixels pixels(picture.get());
    const auto [adf_x, adf_y] = bar_centre(Lamp::adf);
    EXPECT_TRUE(pale_green(at(pixels, adf_x, adf_y)));
}

}  // namespace
}  // namespace navstack_audpnl_test
