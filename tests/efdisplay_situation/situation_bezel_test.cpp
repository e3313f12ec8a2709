// qd41cdu against qd42ehsi: the same display 10 pixels lower with its own pictures, its own
// failure list on the compass card, and the bezel controls.
#include "situation_gauge.h"

namespace efdisplay_test {
namespace {

using panel_host::ElementState;

// Each depth of qd42ehsi is compared with the same depth of the cdu_ instance: same kind, x,
// offset x and flags, y 10 pixels lower except at the background, and picture ids 4096 for the
// background and otherwise 12288 below qd42ehsi's, with no picture staying no picture.
TEST_F(SituationPanel, BezelDisplayIsTheSameDisplayTenPixelsLowerWithItsOwnPictures) {
    for (int depth = 0; depth < kPartCount; ++depth) {
        SCOPED_TRACE(depth);
        const panel_abi::Element& ehsi = *part(static_cast<Part>(depth)).element;
        const panel_abi::Element& cdu = *part(static_cast<Part>(depth), cdu_).element;
        const int shift = depth == kBackground ? 0 : 10;
        EXPECT_EQ(cdu.kind, ehsi.kind);
        EXPECT_EQ(cdu.position.x, ehsi.position.x);
        EXPECT_EQ(cdu.position.y, ehsi.position.y + shift);
        // Only the sprite's offset is a point of the gauge; a needle's lies in its picture.
        const int offset_shift = depth == kDeviationBar ? 10 : 0;
        EXPECT_EQ(cdu.offset.x, ehsi.offset.x);
        EXPECT_EQ(cdu.offset.y, ehsi.offset.y + offset_shift);
        EXPECT_EQ(cdu.image_flags, ehsi.image_flags);
        if (depth == kBackground)
            EXPECT_EQ(cdu.image_id, 4096);
        else if (ehsi.image_id != panel_abi::kNoImage)
            EXPECT_EQ(cdu.image_id, ehsi.image_id - 12288);
        else
            EXPECT_EQ(cdu.image_id, panel_abi::kNoImage);
    }
}

// Whether one failure key fails each display's compass card and the screen parts of both.
struct FailureCase {
    uint32_t key;
    bool ehsi_card_fails;
    bool cdu_card_fails;
    bool screens_fail;
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) {
    return out << "failure key " << c.key;
}

class SituationFailure : public SituationPanel,
                         public ::testing::WithParamInterface<FailureCase> {};

// The background is drawn on both displays under every key; clearing the key must bring the
// compass card back failed-free and drawn at the next frame.
TEST_P(SituationFailure, BlanksTheScreenButNeverTheBezel) {
    const FailureCase& c = GetParam();
    fail(c.key);
    frame();
    EXPECT_TRUE(part(kBackground).drawn);
    EXPECT_TRUE(part(kBackground, cdu_).drawn);
    EXPECT_EQ(part(kCompassCard).failed, c.ehsi_card_fails);
    EXPECT_EQ(part(kCompassCard, cdu_).failed, c.cdu_card_fails);
    // The screen parts must fail alike on both displays.
    for (Part screen_part : {kCoursePointer, kHeadingReadout, kAnnunciator}) {
        EXPECT_EQ(part(screen_part).failed, c.screens_fail) << screen_part;
        EXPECT_EQ(part(screen_part, cdu_).failed, c.screens_fail) << screen_part;
    }
    fail(c.key, false);
    frame();
    EXPECT_FALSE(part(kCompassCard).failed);
    EXPECT_TRUE(part(kCompassCard).drawn);
}

// Electrical and avionics fail both cards and all screens; the compass key fails only qd42ehsi's
// card.
INSTANTIATE_TEST_SUITE_P(Cases, SituationFailure,
                         ::testing::Values(FailureCase{failure::kElectrical, true, true, true},
                                           FailureCase{failure::kAvionics, true, true, true},
                                           FailureCase{failure::kCompass, true, false, false},
                                           // A key that no element lists.
                                           FailureCase{6, false, false, false}));

// Everything both displays show, to see that a click changed nothing.
std::vector<std::string> snapshot(const GaugeBench& bench,
                                  std::initializer_list<InstanceId> displays) {
    // One string per element joining text, value, icon case, hidden and sprite x, in each
    // display's element order, so any change to any element makes the vectors differ.
    std::vector<std::string> shown;
    for (InstanceId display : displays)
        for (const ElementState& state : bench.elements(display))
            shown.push_back(state.text + "|" + std::to_string(state.value) + "|" +
                            std::to_string(state.icon_case) + "|" +
                            std::to_string(state.hidden) + "|" +
                            std::to_string(state.sprite_x));
    return shown;
}

class SituationInertButton : public SituationPanel,
                             public ::testing::WithParamInterface<const char*> {};

// The signal, ground speed and bearing pointer give the displays shown state that a click could
// change.
TEST_P(SituationInertButton, ChangesNoDisplayAndSendsNothing) {
    set(token::kVor1Flags, kGlideslopeBit | kLocalizerBit);
    set(token::kGpsGroundSpeed, 20.0);
    select_bearing1(kVor1);
    const auto before = snapshot(*this, {gauge(), cdu_});
    // Events from the setup are dropped so only the click's own events are checked.
    take_events();
    click_bezel(GetParam());
    frame();
    EXPECT_EQ(snapshot(*this, {gauge(), cdu_}), before);
    EXPECT_TRUE(take_events().empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, SituationInertButton,
                         ::testing::Values("HSI", "ARC", "1 2", "BRT"),
                         [](const auto& info) {
                             // Characters other than letters and digits become underscores, so "1
                             // 2" names its case "1_2".
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// HSI and ARC take the click with the push cursor even though the inert test sees no change from
// them, while "1 2" lies in no mouse area.
TEST_F(SituationPanel, HsiAndArcButtonsTakeTheClickWithAHand) {
    for (const char* spot : {"HSI", "ARC"}) {
        const HoverInfo over = hover(cdu_, spot);
        EXPECT_TRUE(over.over_area) << spot;
        EXPECT_EQ(over.cursor, panel_abi::kCursorPush) << spot;
    }
    EXPECT_FALSE(hover(cdu_, "1 2").over_area);
}

// The bezel controls that send key events: the knob halves step, the triangles send their
// own events, and the knob centres send the course and heading they compute.
struct KeyCase {
    // A bezel spot, the navigation source selected first and the exact events its click must send.
    const char* spot;
    int source;
    Events sent;
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c) {
    return out << c.spot << " with " << source_name(c.source);
}

class SituationBezelKey : public SituationPanel, public ::testing::WithParamInterface<KeyCase> {};

// Heading 20 and the two VOR bearings feed the knob centres' computed course and heading.
TEST_P(SituationBezelKey, SendsItsKeyEvents) {
    set(token::kHeading, 20.0);
    set(token::kVor1RelativeBearing, 350.2);
    set(token::kVor2RelativeBearing, 10.0);
    select_navigation(GetParam().source);  // refreshes the heading through the compass card
    take_events();
    click_bezel(GetParam().spot);
    EXPECT_EQ(take_events(), GetParam().sent);
}

// SYNC centre sends the refreshed heading 20; DIR centre with VOR 2 sends 10 + 20 + 1 = 31 as the
// VOR 2 course.
INSTANTIATE_TEST_SUITE_P(
    Cases, SituationBezelKey,
    ::testing::Values(KeyCase{"up triangle", kVor1, {{event::kBezelTriangleUp, 0}}},
                      KeyCase{"down triangle", kVor1, {{event::kBezelTriangleDown, 0}}},
                      KeyCase{"SYNC left", kVor1, {{event::kSelectedHeadingDown, 0}}},
                      KeyCase{"SYNC right", kVor1, {{event::kSelectedHeadingUp, 0}}},
                      KeyCase{"SYNC centre", kVor1, {{event::kSetSelectedHeading, 20}}},
                      KeyCase{"DIR left", kVor1, {{event::kVor1CourseDown, 0}}},
                      KeyCase{"DIR right", kVor1, {{event::kVor1CourseUp, 0}}},
                      KeyCase{"DIR left", kVor2, {{event::kVor2CourseDown, 0}}},
                      KeyCase{"DIR right", kVor2, {{event::kVor2CourseUp, 0}}},
                      // 350.2 + 20 + 1 = 371.2: 371, less 360.
                      KeyCase{"DIR centre", kVor1, {{event::kSetVor1Course, 11}}},
                      KeyCase{"DIR centre", kVor2, {{event::kSetVor2Course, 31}}}));

}  // namespace
}  // namespace efdisplay_test
