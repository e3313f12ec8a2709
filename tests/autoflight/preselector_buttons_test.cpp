// The preselector's buttons from load: DTA in and out of entry mode, each button in both modes,
// and what the knob then changes. The two panel instruments behave alike; whatever is clicked
// shows on every placed preselector.
#include "preselector_gauge.h"

namespace autoflight_test {
namespace {

// Buttons clicked in turn from load, and the annunciations lit afterwards.
struct ButtonCase {
    // Joined into the gtest test name by the generator below, so it may hold only letters, digits
    // and underscores.
    const char* name;
    // Spot names clicked in order through click_all.
    std::vector<const char*> clicks;
    // Names space-separated in the window's order, as lit() builds them; an empty string means
    // nothing is lit.
    const char* lit;
};

std::ostream& operator<<(std::ostream& out, const ButtonCase& c) { return out << c.name; }

// Each sequence runs on both panel instruments through the Combine below.
const ButtonCase kButtonCases[] = {
    {"AtLoadEntryModeWithBaro", {}, "ENT BARO"},
    {"DtaLeavesEntryModeOnTheSelectedAltitude", {"DTA"}, "ALT SEL"},
    {"DtaEntersAgainKeepingTheSelection", {"DTA", "DTA"}, "ENT ALT SEL"},
    {"BarInEntryModeTogglesBaro", {"BAR"}, "ENT"},
    {"BarTwiceInEntryMode", {"BAR", "BAR"}, "ENT BARO"},
    {"BarOutsideEntryModeDoesNothing", {"DTA", "BAR"}, "ALT SEL"},
    {"AltInEntryModeSelectsAndDropsBaro", {"ALT"}, "ENT ALT SEL"},
    {"AltOutsideShowsTheAircraftsAltitude", {"DTA", "ALT"}, "ALT"},
    {"AltOutsideTwiceBackToTheSelection", {"DTA", "ALT", "ALT"}, "ALT SEL"},
    {"AlrOutsideArms", {"DTA", "ALR"}, "ALT SEL ALR"},
    {"AlrOutsideTwiceDisarms", {"DTA", "ALR", "ALR"}, "ALT SEL"},
    {"AlrInEntryModeDoesNothing", {"ALR"}, "ENT BARO"},
    {"DhInEntryModeArmsAndDropsBaro", {"DH"}, "ENT DH"},
    {"DhOutsideArms", {"DTA", "DH"}, "ALT SEL DH"},
    {"DhOutsideTwiceDisarms", {"DTA", "DH", "DH"}, "ALT SEL"},
    {"VsOutsideLights", {"DTA", "VS"}, "ALT SEL VS"},
    {"VsOutsideTwiceGoesDark", {"DTA", "VS", "VS"}, "ALT SEL"},
    {"VsInEntryModeDoesNothing", {"VS"}, "ENT BARO"},
    {"VsStaysLitInEntryMode", {"DTA", "VS", "DTA"}, "ENT ALT SEL VS"},
    {"EnteringDisarmsBothAlerters", {"DTA", "ALR", "DH", "DTA"}, "ENT ALT SEL"},
    {"LeavingKeepsAnAlerterArmedInEntryMode", {"DH", "DTA"}, "ALT SEL DH"},
    {"ManChangesNothingInEntryMode", {"MAN"}, "ENT BARO"},
    {"ManChangesNothingOutside", {"DTA", "MAN"}, "ALT SEL"},
    {"KnobCentreLightsNothing", {"knob centre", "DTA", "knob centre"}, "ALT SEL"},
};

class PreselectorButtons
    : public PreselectorTest,
      public ::testing::WithParamInterface<std::tuple<Gauge, ButtonCase>> {};

// A frame runs before the clicks as well as after them. Key events are checked too, because no
// button alone sends any.
TEST_P(PreselectorButtons, LightTheirAnnunciationsAndSendNothing) {
    const auto& [gauge, c] = GetParam();
    place_gauge(gauge);
    frame();
    click_all(c.clicks);
    frame();
    EXPECT_EQ(lit(), c.lit);
    EXPECT_TRUE(take_events().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, PreselectorButtons,
    ::testing::Combine(::testing::Values(kAltPreselector, kAltPreselectorNoSound),
                       ::testing::ValuesIn(kButtonCases)),
    [](const auto& info) {
        // The name is "<gauge name>_<case name>", which is unique because both parts are unique
        // within their lists.
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// Buttons clicked from load, then one turn of the knob, with the autopilot's altitude target at
// 5000 ft: the key events sent and the altitude readout after the next frame.
struct KnobCase {
    // Becomes part of the test name, as in ButtonCase.
    const char* name;
    // Clicked before the turn; they must send nothing themselves.
    std::vector<const char*> clicks;
    // Clicked once after the buttons.
    const char* turn;  // "knob left" or "knob right"
    // Key events the turn alone must send, with their values; empty when it changes only what the
    // gauge shows.
    Events sent;
    // The readout shows thousands of feet with one decimal: 5000 gives " 5.0" and a 100 ft
    // decision height gives " 0.1". At load it shows the baro setting, 29.92 as "29.9". After a
    // 6000 event it still reads " 5.0", so sending the event leaves the bench's target token
    // unchanged.
    const char* altitude_readout;
};

std::ostream& operator<<(std::ostream& out, const KnobCase& c) { return out << c.name; }

// The altitude moves by 1000 ft, or by 100 ft after one knob centre click, and a second centre
// click restores 1000. VS turns send up and down steps with the value 0 instead of a new target.
const KnobCase kKnobCases[] = {
    {"AtLoadNothing", {}, "knob right", {}, "29.9"},
    {"AltitudeUpByThousands", {"ALT"}, "knob right", {{event::kSetAltitudeTarget, 6000}}, " 5.0"},
    {"AltitudeDownByThousands", {"ALT"}, "knob left", {{event::kSetAltitudeTarget, 4000}}, " 5.0"},
    {"PulledByHundreds", {"ALT", "knob centre"}, "knob right", {{event::kSetAltitudeTarget, 5100}}, " 5.0"},
    {"PulledFirstByHundreds", {"knob centre", "ALT"}, "knob left", {{event::kSetAltitudeTarget, 4900}}, " 5.0"},
    {"PulledTwiceByThousands", {"ALT", "knob centre", "knob centre"}, "knob right",
     {{event::kSetAltitudeTarget, 6000}}, " 5.0"},
    {"DecisionHeightUp", {"DH"}, "knob right", {}, " 0.1"},
    {"DecisionHeightBelowZero", {"DH"}, "knob left", {}, "-0.1"},
    {"DecisionHeightBeforeAltitude", {"ALT", "DH"}, "knob right", {}, " 0.1"},
    {"AltitudeAfterDecisionHeight", {"DH", "ALT"}, "knob right", {{event::kSetAltitudeTarget, 6000}}, " 5.0"},
    {"VerticalSpeedStepUp", {"DTA", "VS"}, "knob right", {{event::kVerticalSpeedTargetUp, 0}}, " 5.0"},
    {"VerticalSpeedStepDown", {"DTA", "VS"}, "knob left", {{event::kVerticalSpeedTargetDown, 0}}, " 5.0"},
    {"VerticalSpeedInEntryModeWhenLitBefore", {"DTA", "VS", "DTA"}, "knob right",
     {{event::kVerticalSpeedTargetUp, 0}}, " 5.0"},
    {"AltInEntryModeTakesTheKnobFromVs", {"DTA", "VS", "DTA", "ALT"}, "knob right",
     {{event::kSetAltitudeTarget, 6000}}, " 5.0"},
    {"VsDarkAgainNothing", {"DTA", "VS", "VS"}, "knob right", {}, " 5.0"},
    {"LeavingEntryModeEndsAltitudeSetting", {"ALT", "DTA"}, "knob right", {}, " 5.0"},
    {"LeavingEntryModeEndsDecisionHeightSetting", {"DH", "DTA"}, "knob right", {}, " 5.0"},
};

class PreselectorKnob : public PreselectorTest,
                        public ::testing::WithParamInterface<std::tuple<Gauge, KnobCase>> {};

// Target and baro are set before placing the gauge, so the expected readouts follow from 5000 and
// 29.92.
TEST_P(PreselectorKnob, ChangesWhatTheButtonsChose) {
    const auto& [gauge, c] = GetParam();
    set(token::kAltitudeTarget, 5000);
    set(token::kBarometricSetting, 29.92);
    place_gauge(gauge);
    click_all(c.clicks);
    // Makes sure that every event compared below comes from the turn alone.
    EXPECT_TRUE(take_events().empty()) << "the buttons send nothing";
    click(c.turn);
    EXPECT_EQ(take_events(), c.sent);
    frame();
    // The readout is taken after a frame, like every other drawn state.
    EXPECT_EQ(altitude_text(), c.altitude_readout);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, PreselectorKnob,
    ::testing::Combine(::testing::Values(kAltPreselector, kAltPreselectorNoSound),
                       ::testing::ValuesIn(kKnobCases)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// Each turn starts from the current target token, which is changed between the turns. The left
// turn gives -1200 - 1000 = -2200, so no floor applies. The right turn would give 2147484000, and
// the event is expected to carry 2147483647 instead of a wrapped value.
TEST_F(PreselectorTest, KnobSetsTheAltitudeTargetWithoutLimits) {
    set(token::kAltitudeTarget, -1200);
    place_gauge(kAltPreselector);
    click_all({"ALT", "knob left"});
    set(token::kAltitudeTarget, 2147483000.0);
    click("knob right");
    EXPECT_EQ(take_events(), (Events{{event::kSetAltitudeTarget, -2200},
                                     {event::kSetAltitudeTarget, 2147483647}}));
}

// 25 steps up and one down leave 24 steps of 100 ft, which is 2400 ft and reads " 2.4".
TEST_F(PreselectorTest, TheDecisionHeightStepsByHundredsOfFeet) {
    place_gauge(kAltPreselector);
    click("DH");
    for (int i = 0; i < 25; ++i) click("knob right");
    click("knob left");
    frame();
    EXPECT_EQ(altitude_text(), " 2.4");
}

// ALT is clicked first so that a right click on the knob would have something to change.
TEST_F(PreselectorTest, RightClicksAreNotTaken) {
    set(token::kAltitudeTarget, 5000);
    place_gauge(kAltPreselector);
    click("ALT");
    frame();
    const std::string before = lit();
    for (const Spot& spot : kPreselectorSpots) click(spot, MouseButton::right);
    frame();
    EXPECT_EQ(lit(), before);
    EXPECT_TRUE(take_events().empty());
}

// All three gauges show one state, whichever panel instrument is clicked.
TEST_F(PreselectorTest, AClickOnEitherInstrumentShowsOnAllThree) {
    const InstanceId with_sound = place_gauge(kAltPreselector);
    const InstanceId without_sound = place_gauge(kAltPreselectorNoSound);
    const InstanceId cockpit = place_gauge(kVcAltPreselector);
    click_all(without_sound, {"DTA", "ALR", "VS"});
    click_all(with_sound, {"ALT", "DH"});
    frame();
    for (InstanceId instance : {with_sound, without_sound, cockpit})
        EXPECT_EQ(lit(instance), "ALT ALR DH VS") << "instance " << instance;
}

// No spot is a mouse area on this copy, so it stays at its load state, "ENT BARO".
TEST_F(PreselectorTest, TheVirtualCockpitCopyTakesNoClicks) {
    place_gauge(kVcAltPreselector);
    for (const Spot& spot : kPreselectorSpots) {
        EXPECT_FALSE(hover(spot).over_area) << spot.name;
        click(spot);
    }
    frame();
    EXPECT_EQ(lit(), "ENT BARO");
    EXPECT_TRUE(take_events().empty());
}

// Each failure is raised, DTA is clicked during it, and the failure is cleared before the next key
// is tried.
TEST_F(PreselectorTest, PowerFailuresBlankTheWindowButTheButtonsWork) {
    place_gauge(kAltPreselector);
    for (uint32_t key : {failure::kElectrical, failure::kAvionics}) {
        fail(key);
        click("DTA");
        frame();
        const auto& states = elements();
        // ASSERT stops the test here, so the indexing below stays within the ten elements.
        ASSERT_EQ(states.size(), 10u);
        EXPECT_TRUE(states[0].drawn) << "the face stays";
        for (size_t i = 1; i < states.size(); ++i) {
            EXPECT_TRUE(states[i].failed) << "element " << i;
            EXPECT_FALSE(states[i].drawn) << "element " << i;
        }
        fail(key, false);
        frame();
    }
    // Leaving entry mode and coming back keeps the selection, as in
    // DtaEntersAgainKeepingTheSelection.
    EXPECT_EQ(lit(), "ENT ALT SEL") << "DTA clicked twice during the failures";
}

}  // namespace
}  // namespace autoflight_test
