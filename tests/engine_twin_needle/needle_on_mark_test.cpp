// The needle points at the painted mark. For every table row of every dial, the gauge is
// set to the row's value and drawn by the host twice: the face alone (both needles hidden)
// and the needle alone (face and other needle hidden). The needle's tip pixels must lie on
// a bright scale mark of the face, and the mark's centre line must run where the host turned
// the needle. Both are read from the pictures, so a face whose marks drifted from the
// nonlinearity table, or a needle bitmap whose pointer is not where its rotation centre
// says, fails.
//
// And the needle points into the red only where a pilot must read a limit: at the value of
// each dial's red mark it meets red paint on the face, at the value the engine shows in
// normal cruise it meets none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gauge_drawing.h"
#include "needle_values.h"
#include "twin_needle_gauge.h"

namespace twin_needle_test {
namespace {

constexpr double kDegrees = M_PI / 180.0;

// The needle's last pixels: from here to its tip, 99 pixels from the pivot.
constexpr double kTipFrom = 96;
constexpr double kTipTo = 99;
// A needle pixel is one it covers at least this much (alpha of 255).
constexpr int kNeedleCoverage = 128;
// A mark pixel of the face is at least this bright in its brightest channel; the dial is
// nearly black.
constexpr double kMarkBrightness = 0x70;
// How far the mark's centre line may be from the needle's direction: a quarter of a pixel
// at the tip (antialiasing and the 256-colour palette move the drawn centre a little).
constexpr double kLargestOffsetDegrees = 0.15;

// The brightest colour channel of the pixel.
double brightness(const Pixels& pixels, int x, int y) {
    return std::max({pixels.red(x, y), pixels.green(x, y), pixels.blue(x, y)}) * 1.0;
}

// Brightness between pixel centres, at a point in gauge coordinates.
double brightness_at(const Pixels& pixels, double x, double y) {
    const double fx = x - 0.5, fy = y - 0.5;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const double tx = fx - x0, ty = fy - y0;
    return (1 - tx) * (1 - ty) * brightness(pixels, x0, y0) +
           tx * (1 - ty) * brightness(pixels, x0 + 1, y0) +
           (1 - tx) * ty * brightness(pixels, x0, y0 + 1) +
           tx * ty * brightness(pixels, x0 + 1, y0 + 1);
}

struct Pivot {
    double x;
    double y;
};

// The direction (degrees, clockwise from pointing right) of the bright mark that crosses
// the circle of `radius` nearest to `direction`: the brightness-weighted centre of the run
// of bright points around it. NaN when no mark is there.
double mark_direction(const Pixels& face, Pivot pivot, double radius, double direction) {
    constexpr double kStep = 0.02;
    constexpr double kFarthest = 4;  // degrees either way
    auto brightness = [&](double degrees) {
        return brightness_at(face, pivot.x + radius * std::cos(degrees * kDegrees),
                             pivot.y + radius * std::sin(degrees * kDegrees));
    };
    if (brightness(direction) < kMarkBrightness) return NAN;
    double weighted = 0, total = 0;
    for (int side : {-1, 1}) {
        for (double offset = side > 0 ? kStep : 0; offset <= kFarthest; offset += kStep) {
            const double degrees = direction + side * offset;
            const double b = brightness(degrees);
            if (b < kMarkBrightness) break;
            weighted += b * degrees;
            total += b;
        }
    }
    return weighted / total;
}

void set_hidden(const GaugeBench& bench, int index, bool hidden) {
    panel_abi::Element* element = bench.elements().at(index).element;
    if (hidden)
        element->image_flags |= panel_abi::kImageHidden;
    else
        element->image_flags &= ~panel_abi::kImageHidden;
}

struct DialCase {
    const char* member;
    Dial dial;
};

std::ostream& operator<<(std::ostream& out, const DialCase& c) {
    return out << c.member << " " << dial_name(c.dial);
}

class NeedleOnMark : public ::testing::TestWithParam<DialCase> {};

TEST_P(NeedleOnMark, AtEveryTableRow) {
    const std::string member = GetParam().member;
    const Dial dial = GetParam().dial;
    TwinNeedleGauge gauge(member);
    ASSERT_TRUE(gauge.placed()) << gauge.error();
    // Pre-order: face, right needle, left needle, left lamp, right lamp.
    constexpr int kFace = 0, kRightNeedle = 1, kLeftNeedle = 2;
    const int this_needle = dial == Dial::left ? kLeftNeedle : kRightNeedle;
    const int other_needle = dial == Dial::left ? kRightNeedle : kLeftNeedle;
    const panel_abi::Point position = gauge.needle(dial).element->position;
    const Pivot pivot{static_cast<double>(position.x), static_cast<double>(position.y)};

    GaugeDrawing drawing(gauge);
    set_hidden(gauge, kRightNeedle, true);
    set_hidden(gauge, kLeftNeedle, true);
    gauge.frame();
    const Picture face_picture = drawing.draw(gauge.instance());
    const Pixels face(face_picture.get());
    set_hidden(gauge, kFace, true);
    set_hidden(gauge, this_needle, false);
    set_hidden(gauge, other_needle, true);

    for (const twin_needle::DialPoint& row : dial_geometry(member, dial).points) {
        SCOPED_TRACE(::testing::Message() << member << " " << dial_name(dial) << " at "
                                          << row.value);
        gauge.set(tokens_showing(member, dial, row.value));
        gauge.frame();
        const double angle = gauge.needle(dial).needle_angle;
        const Picture needle_picture = drawing.draw(gauge.instance());
        const Pixels needle(needle_picture.get());

        // The face has a mark where the host turned the needle, centred on its direction.
        const double mark = mark_direction(face, pivot, (kTipFrom + kTipTo) / 2, angle);
        ASSERT_FALSE(std::isnan(mark)) << "no mark on the face at " << angle << " degrees";
        EXPECT_NEAR(std::remainder(mark - angle, 360.0), 0.0, kLargestOffsetDegrees);

        // Every pixel the needle's tip covers shows a mark on the face.
        int tip_pixels = 0;
        for (int y = 0; y < needle.height(); ++y) {
            for (int x = 0; x < needle.width(); ++x) {
                const double distance = std::hypot(x + 0.5 - pivot.x, y + 0.5 - pivot.y);
                if (distance < kTipFrom || distance > kTipTo) continue;
                if (needle.alpha(x, y) < kNeedleCoverage) continue;
                ++tip_pixels;
                EXPECT_GE(brightness(face, x, y), kMarkBrightness)
                    << "the needle's tip covers pixel " << x << ", " << y << " off the mark";
            }
        }
        EXPECT_GT(tip_pixels, 0) << "no needle tip drawn";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dials, NeedleOnMark,
    ::testing::Values(DialCase{"halttff", Dial::left}, DialCase{"halttff", Dial::right},
                      DialCase{"halfuel", Dial::left}, DialCase{"halfuel", Dial::right},
                      DialCase{"halchvc", Dial::left}, DialCase{"halchvc", Dial::right},
                      DialCase{"halmprp", Dial::left}, DialCase{"halmprp", Dial::right},
                      DialCase{"halotop", Dial::left}, DialCase{"halotop", Dial::right}),
    [](const ::testing::TestParamInfo<DialCase>& info) {
        return std::string(info.param.member) + "_" + dial_name(info.param.dial);
    });

// A pixel of the red limit paint: red strong, green and blue weak.
bool red(const Pixels& pixels, int x, int y) {
    return pixels.red(x, y) >= 0xb0 && pixels.green(x, y) <= 0x60 && pixels.blue(x, y) <= 0x60;
}

// Whether the face shows red paint where the needle, turned to `direction`, points: along
// the needle's line from well inside its tip out past the scale's red band.
bool red_where_pointing(const Pixels& face, Pivot pivot, double direction) {
    constexpr double kFrom = kTipFrom - 30;
    constexpr double kTo = kTipTo + 15;
    for (double radius = kFrom; radius <= kTo; radius += 0.5) {
        const int x = static_cast<int>(std::floor(pivot.x + radius * std::cos(direction * kDegrees)));
        const int y = static_cast<int>(std::floor(pivot.y + radius * std::sin(direction * kDegrees)));
        if (red(face, x, y)) return true;
    }
    return false;
}

struct LimitCase {
    const char* name;
    const char* member;
    Dial dial;
    double value;
    bool in_the_red;
};

std::ostream& operator<<(std::ostream& out, const LimitCase& c) { return out << c.name; }

class NeedleInTheRed : public ::testing::TestWithParam<LimitCase> {};

TEST_P(NeedleInTheRed, OnlyAtALimit) {
    const LimitCase& limit = GetParam();
    TwinNeedleGauge gauge(limit.member);
    ASSERT_TRUE(gauge.placed()) << gauge.error();
    constexpr int kRightNeedle = 1, kLeftNeedle = 2;
    const panel_abi::Point position = gauge.needle(limit.dial).element->position;
    const Pivot pivot{static_cast<double>(position.x), static_cast<double>(position.y)};

    gauge.set(tokens_showing(limit.member, limit.dial, limit.value));
    GaugeDrawing drawing(gauge);
    set_hidden(gauge, kRightNeedle, true);
    set_hidden(gauge, kLeftNeedle, true);
    gauge.frame();
    const double angle = gauge.needle(limit.dial).needle_angle;
    const Picture face_picture = drawing.draw(gauge.instance());
    const Pixels face(face_picture.get());
    EXPECT_EQ(red_where_pointing(face, pivot, angle), limit.in_the_red)
        << limit.member << " " << dial_name(limit.dial) << " at " << limit.value << " points to " << angle
        << " degrees";
}

INSTANTIATE_TEST_SUITE_P(
    Dials, NeedleInTheRed,
    ::testing::Values(
        // Suction: the vacuum pump holds 5.0 inHg; red means too high.
        LimitCase{"suction_normal", "halchvc", Dial::right, 5.0, false},
        LimitCase{"suction_a_little_high", "halchvc", Dial::right, 5.1, false},
        LimitCase{"suction_too_high", "halchvc", Dial::right, 5.4, true},
        LimitCase{"suction_low", "halchvc", Dial::right, 4.5, false},
        // Cylinder heads as in cruise (the needle's 189, painted 439); red at the scale's end.
        LimitCase{"cht_cruise", "halchvc", Dial::left, 189, false},
        LimitCase{"cht_limit", "halchvc", Dial::left, 400, true},
        // Turbine inlet temperature 1560 F in cruise; red between 1700 and 1800.
        LimitCase{"tit_cruise", "halttff", Dial::left, 15.6, false},
        LimitCase{"tit_limit", "halttff", Dial::left, 17.5, true},
        // Engine speed 2400 RPM in cruise; red at 2500.
        LimitCase{"rpm_cruise", "halmprp", Dial::right, 24, false},
        LimitCase{"rpm_limit", "halmprp", Dial::right, 25, true},
        // Oil temperature about 190 F in cruise; red at 250 F.
        LimitCase{"oil_temperature_cruise", "halotop", Dial::left, 190, false},
        LimitCase{"oil_temperature_limit", "halotop", Dial::left, 250, true},
        // Oil pressure 76 psi in cruise; red at 20 and at 110 psi.
        LimitCase{"oil_pressure_cruise", "halotop", Dial::right, 76, false},
        LimitCase{"oil_pressure_low", "halotop", Dial::right, 20, true},
        LimitCase{"oil_pressure_high", "halotop", Dial::right, 110, true}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace twin_needle_test
