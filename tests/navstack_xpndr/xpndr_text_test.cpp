// What the gauge writes into its text buffers: never more than each text's character count,
// whatever the simulator reports. And what failures do to the texts.
#include <cstring>
#include <limits>

#include "xpndr_gauge.h"

namespace navstack_xpndr_test {
namespace {

// A code and altitude pair; the code may hold nibbles above 9 or bits above the low sixteen.
struct Extreme {
    const char* name;
    int32_t code;
    double altitude;
};

std::ostream& operator<<(std::ostream& out, const Extreme& e) { return out << e.name; }

class XpndrExtreme : public XpndrPanel, public ::testing::WithParamInterface<Extreme> {};

TEST_P(XpndrExtreme, NoTextIsLongerThanItsCharacterCount) {
    set_code(GetParam().code);
    set_altitude(GetParam().altitude);
    // On the second pass FUNC moves to the flight-time page; ticks 1000 and 2000 are far enough
    // apart that the throttled texts are due again on each pass.
    for (bool flight_time : {false, true}) {
        if (flight_time) click("FUNC");
        set_tick(flight_time ? 2000 : 1000);
        frame();
        for (Text which : kAllTexts) {
            const char* text = buffer(which);
            ASSERT_NE(text, nullptr) << which;
            const panel_abi::TextString* element = text_record(state(which));
            ASSERT_NE(element, nullptr) << which;
            // The limit is the element's own char_count; strlen leaves out the terminator.
            EXPECT_LE(std::strlen(text), static_cast<size_t>(element->char_count))
                << which << ": \"" << text << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, XpndrExtreme,
    ::testing::Values(Extreme{"Ordinary", 0x7700, 4550}, Extreme{"HexDigits", 0xffff, 1e12},
                      Extreme{"AllBitsSet", -1, -1e12},
                      Extreme{"HighBitsBeyondTheCode", 0x7fff1234,
                              std::numeric_limits<double>::infinity()},
                      Extreme{"NoNumber", 0, std::numeric_limits<double>::quiet_NaN()}),
    [](const auto& info) { return std::string(info.param.name); });

// A digit beyond 9 prints as two characters; the code is cut to its four characters.
struct CutCase {
    // The code's low sixteen bits, as four nibbles, each printed in decimal and then cut to four
    // characters.
    int32_t code;
    const char* written;
};

std::ostream& operator<<(std::ostream& out, const CutCase& c) {
    return out << "0x" << std::hex << c.code;
}

class XpndrCodeCut : public XpndrPanel, public ::testing::WithParamInterface<CutCase> {};

TEST_P(XpndrCodeCut, WritesOnlyFourCharacters) {
    set_code(GetParam().code);
    frame();
    ASSERT_NE(buffer(Text::code), nullptr);
    EXPECT_STREQ(buffer(Text::code), GetParam().written);
}

// 0xa123 prints 10, 1, 2, 3 as "10123", cut to "1012"; -1 has low nibbles ffff, printed
// "15151515", cut to "1515"; 0x12345 gives "2345", since only its low four nibbles are read.
INSTANTIATE_TEST_SUITE_P(Codes, XpndrCodeCut,
                         ::testing::Values(CutCase{0xffff, "1515"}, CutCase{0xa123, "1012"},
                                           CutCase{0x1a23, "1102"}, CutCase{-1, "1515"},
                                           CutCase{0x12345, "2345"}));

// 1e12 feet is far beyond the integer range, so the level is held at its end and "FL " followed by
// those digits is cut to eight characters.
TEST_F(XpndrPanel, TheFlightLevelOfAHugeAltitudeIsCutToEightCharacters) {
    set_altitude(1e12);
    set_tick(1000);
    frame();
    ASSERT_NE(buffer(Text::page_value), nullptr);
    EXPECT_STREQ(buffer(Text::page_value), "FL 21474");
}

// A failure key, and whether the gauge blanks its texts under it.
struct FailureCase {
    uint32_t key;
    bool blanks_the_texts;
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) {
    return out << "failure 0x" << std::hex << c.key;
}

class XpndrFailure : public XpndrPanel, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(XpndrFailure, BlanksTheTextsOrNotAndTheKeysKeepWorking) {
    set_code(0x1200);
    fail(GetParam().key);
    frame();
    for (Text which : kAllTexts) {
        EXPECT_EQ(state(which).failed, GetParam().blanks_the_texts) << which;
        EXPECT_EQ(state(which).drawn, !GetParam().blanks_the_texts) << which;
    }
    // The first element, the face, stays drawn under every failure tried here.
    const ElementState& face = elements().front();
    EXPECT_FALSE(face.failed);
    EXPECT_TRUE(face.drawn);

    // The keys still act while the texts are blank: 4321 is sent, and the reaction makes it the
    // code, so VFR then sends 1200.
    key_in("4321");
    EXPECT_EQ(take_events(), set_code_events({0x4321}));
    key_in("V");
    EXPECT_EQ(take_events(), set_code_events({0x1200}));

    // Clearing the failure draws the texts again, and the code shows the 1200 that VFR set.
    fail(GetParam().key, false);
    frame();
    for (Text which : kAllTexts) EXPECT_TRUE(state(which).drawn) << which;
    EXPECT_EQ(shown(Text::code), "1200");
}

// The electrical and avionics failures blank the texts; the transponder and compass failures leave
// them drawn.
INSTANTIATE_TEST_SUITE_P(Keys, XpndrFailure,
                         ::testing::Values(FailureCase{failure::kElectrical, true},
                                           FailureCase{failure::kAvionics, true},
                                           // Listed by the texts with no action.
                                           FailureCase{failure::kTransponder, false},
                                           FailureCase{failure::kCompass, false}));

}  // namespace
}  // namespace navstack_xpndr_test
