// The transponder as its tests see it: where its keys are and which text sits where. The
// fixture stands in for the simulator's one reaction the tests need: a set-code key event
// sets the code token (unless a test turns that off).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "gauge_bench.h"

namespace navstack_xpndr_test {

using namespace gauge_test;

inline constexpr Spot kXpndrSpots[] = {
    {"VFR", 29, 65},    {"FUNC", 432, 33},  {"CLR", 472, 64},
    {"0", 30, 103},     {"1", 75, 103},     {"2", 119, 103},   {"3", 163, 103},
    {"4", 207, 103},    {"5", 262, 103},    {"6", 306, 103},   {"7", 351, 103},
    // Buttons painted on the face that take no clicks.
    {"IDENT", 29, 33},  {"ON", 69, 33},     {"ALT", 105, 33},  {"STBY", 69, 65},
    {"OFF", 105, 65},   {"CRSR", 472, 33},  {"START/STOP", 432, 64},
    {"8", 410, 103},    {"9", 454, 103},
};
inline constexpr Gauge kXpndr{"navstack", "xpndr", kXpndrSpots};

inline constexpr const char* kKeys[] = {"VFR", "FUNC", "CLR", "0", "1", "2",
                                        "3",   "4",    "5",   "6", "7"};
inline constexpr const char* kPaintedButtons[] = {"IDENT", "ON",         "ALT", "STBY", "OFF",
                                                  "CRSR",  "START/STOP", "8",   "9"};

// The texts of the display, by where they sit.
enum class Text { code, page_title, page_value, mode_legend };
inline constexpr Text kAllTexts[] = {Text::code, Text::page_title, Text::page_value,
                                     Text::mode_legend};
const char* text_name(Text text);
std::ostream& operator<<(std::ostream& out, Text text);

// The set-code events for these codes, in order.
Events set_code_events(std::initializer_list<int32_t> codes);

class XpndrPanel : public GaugeTest {
protected:
    XpndrPanel() : GaugeTest(kXpndr) {}
    // Places the transponder, lets the set-code events set the code, runs a first frame.
    void SetUp() override;

    void set_code(int32_t bcd) { set_bcd(token::kTransponderCode, bcd); }
    void set_altitude(double feet) { set(token::kAltitude, feet); }
    void set_tick(double tick) { set(token::kTickCount, tick); }

    // Presses keys by their letters: digits 0-7, C for CLR, V for VFR, F for FUNC; runs a
    // frame after each key and returns the code shown after each.
    std::vector<std::string> key_in(const std::string& keys);

    const ElementState& state(Text which) const { return state(which, gauge()); }
    const ElementState& state(Text which, InstanceId instance) const;
    const std::string& shown(Text which) const { return state(which).text; }
    // The element's text buffer as the gauge last wrote it.
    char* buffer(Text which) const { return text_buffer(state(which)); }

    bool simulator_takes_codes_ = true;
};

}  // namespace navstack_xpndr_test
