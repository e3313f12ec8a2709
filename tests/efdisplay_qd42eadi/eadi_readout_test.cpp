// The radio altitude readout and the marker beacon lights.
#include <limits>
#include <ostream>
#include <string>

#include "eadi_gauge.h"

namespace efdisplay_eadi_test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// metres is set on the radio altitude token; shown is the expected four-character text,
// right-aligned feet or all blanks.
struct AltitudeCase {
    double metres;
    const char* shown;
};

std::ostream& operator<<(std::ostream& out, const AltitudeCase& c) {
    return out << c.metres << " m";
}

class RadioAltitude : public EadiPanel, public ::testing::WithParamInterface<AltitudeCase> {};

// Blanks are four spaces, so the field keeps its width whether a height shows or not.
TEST_P(RadioAltitude, ShowsFeetBelow2500AndBlanksAbove) {
    set(token::kRadioAltitude, GetParam().metres);
    frame();
    EXPECT_EQ(item(Item::radio_altitude).text, GetParam().shown);
}

// Feet are truncated toward zero, so 0.3 m and -0.2 m both show 0 and 100 m shows 328; 2499 is the
// highest shown, and 762.1 m already blanks.
INSTANTIATE_TEST_SUITE_P(
    Heights, RadioAltitude,
    ::testing::Values(AltitudeCase{0.0, "   0"}, AltitudeCase{0.3, "   0"},
                      AltitudeCase{100.0, " 328"}, AltitudeCase{304.8, " 999"},
                      AltitudeCase{762.0, "2499"}, AltitudeCase{762.1, "    "},
                      AltitudeCase{5000.0, "    "},
                      // Negative heights wrap to large unsigned feet and show blanks.
                      AltitudeCase{-1.0, "    "}, AltitudeCase{-0.2, "   0"},
                      // 20000 m is 65616 ft, which wraps past 16 bits to 80 ft.
                      AltitudeCase{20000.0, "  80"},
                      AltitudeCase{1e12, "    "}, AltitudeCase{kNaN, "   0"}));

// Reads the element's own text buffer: STREQ checks the terminator after four characters, and the
// second frame writes blanks into the same buffer.
TEST_F(EadiPanel, RadioAltitudeBufferHoldsOnlyTheFourCharacters) {
    set(token::kRadioAltitude, 100.0);
    frame();
    const auto* text = reinterpret_cast<const panel_abi::TextString*>(
        item(Item::radio_altitude).element);
    ASSERT_NE(text->buffer, nullptr);
    EXPECT_STREQ(text->buffer, " 328");
    set(token::kRadioAltitude, 800.0);
    frame();
    EXPECT_STREQ(text->buffer, "    ");
}

struct MarkerCase {
    double state;
    int light;  // icon case: 0 outer, 1 middle, 2 inner, -1 none
};

std::ostream& operator<<(std::ostream& out, const MarkerCase& c) {
    return out << "marker state " << c.state;
}

class MarkerLights : public EadiPanel, public ::testing::WithParamInterface<MarkerCase> {};

// States 1 to 3 light case state minus one; fractions are truncated, so 0.5 gives none and 2.9 the
// middle light, and 4 lights nothing.
TEST_P(MarkerLights, LightTheMarkerThatIsPassed) {
    set(token::kMarkerBeacon, GetParam().state);
    frame();
    EXPECT_EQ(item(Item::marker_lights).icon_case, GetParam().light);
}

INSTANTIATE_TEST_SUITE_P(States, MarkerLights,
                         ::testing::Values(MarkerCase{0, -1}, MarkerCase{1, 0}, MarkerCase{2, 1},
                                           MarkerCase{3, 2}, MarkerCase{4, -1},
                                           MarkerCase{0.5, -1}, MarkerCase{2.9, 1}));

}  // namespace
}  // namespace efdisplay_eadi_test
