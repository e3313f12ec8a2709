// The preselector's two readouts: the altitude readout shows, first match wins, the decision
// height being entered, the barometric setting (entry mode with BARO lit; never on the virtual
// cockpit's copy), the aircraft's altitude, else the selected altitude target; the
// vertical-speed readout shows the autopilot's target in whole hundreds of feet per minute.
#include "preselector_gauge.h"

namespace autoflight_test {
namespace {

// The aircraft at 8500 ft, the target 10000 ft, the barometric setting 29.92; the buttons
// clicked from load; then what the panel instruments and the cockpit copy show.
struct ReadoutCase {
    // Also the instantiation's test-name suffix, and what operator<< prints for a failing case.
    const char* name;
    // Spot names from kPreselectorSpots, clicked in order on the sounding panel instance only.
    std::vector<const char*> clicks;
    // Expected altitude text for both panel instances; the unclicked one must match, so the test
    // expects the clicks to show on every panel instance.
    const char* panel;
    // Differs from panel only where the barometric setting would show, since the cockpit copy
    // skips that rule and falls through to the next.
    const char* cockpit;
};

std::ostream& operator<<(std::ostream& out, const ReadoutCase& c) { return out << c.name; }

class PreselectorAltitudeReadout : public PreselectorTest,
                                   public ::testing::WithParamInterface<ReadoutCase> {};

// Tokens are set before the gauges are placed so their first frame already reads them.
TEST_P(PreselectorAltitudeReadout, ShowsTheFirstThatApplies) {
    set(token::kAltitude, 8500);
    set(token::kAltitudeTarget, 10000);
    set(token::kBarometricSetting, 29.92);
    const InstanceId with_sound = place_gauge(kAltPreselector);
    const InstanceId without_sound = place_gauge(kAltPreselectorNoSound);
    const InstanceId cockpit = place_gauge(kVcAltPreselector);
    click_all(with_sound, GetParam().clicks);
    frame();
    EXPECT_EQ(altitude_text(with_sound), GetParam().panel);
    EXPECT_EQ(altitude_text(without_sound), GetParam().panel);
    EXPECT_EQ(altitude_text(cockpit), GetParam().cockpit);
}

// For BaroBeforeTheAircraftsAltitude the panel shows 29.9 because BARO is lit in entry mode, while
// the cockpit copy skips that rule and shows the next match, the aircraft's 8500 ft as " 8.5".
INSTANTIATE_TEST_SUITE_P(
    Selections, PreselectorAltitudeReadout,
    ::testing::Values(
        ReadoutCase{"AtLoadTheBarometricSetting", {}, "29.9", "10.0"},
        ReadoutCase{"BaroOffTheSelectedAltitude", {"BAR"}, "10.0", "10.0"},
        ReadoutCase{"OutsideEntryModeTheSelectedAltitude", {"DTA"}, "10.0", "10.0"},
        ReadoutCase{"AltOutsideTheAircraftsAltitude", {"DTA", "ALT"}, " 8.5", " 8.5"},
        ReadoutCase{"BaroBeforeTheAircraftsAltitude", {"DTA", "ALT", "DTA", "BAR"}, "29.9", " 8.5"},
        ReadoutCase{"DecisionHeightBeforeEverything", {"DTA", "ALT", "DTA", "DH", "knob right"}, " 0.1",
                    " 0.1"},
        ReadoutCase{"DecisionHeightKeptAfterEntering", {"DH", "knob right", "knob right", "DTA", "DTA", "DH"},
                    " 0.2", " 0.2"},
        ReadoutCase{"AltInEntryModeTheSelectedAltitude", {"DTA", "ALT", "DTA", "ALT"}, "10.0", "10.0"}),
    [](const auto& info) { return std::string(info.param.name); });

// 1013.25 would print as more than four characters; the readout keeps the first four, "1013".
TEST_F(PreselectorTest, ABarometricSettingOfAHundredOrMoreIsCutToFourCharacters) {
    set(token::kBarometricSetting, 1013.25);
    place_gauge(kAltPreselector);
    frame();
    EXPECT_EQ(altitude_text(), "1013");
}

TEST_F(PreselectorTest, AWildValueStaysWithinItsText) {
    set(token::kBarometricSetting, 1e300);
    set(token::kVerticalSpeedTarget, -1e300);
    place_gauge(kAltPreselector);
    frame();
    EXPECT_EQ(altitude_text(), "1000");
    EXPECT_EQ(vertical_speed_text(), "-21");
}

// DTA then ALT puts the readout on the aircraft's altitude, in thousands of feet to one decimal:
// 9960 rounds to "10.0", and -40 rounds to "-0.0" with its sign kept.
TEST_F(PreselectorTest, TheAltitudeReadoutFollowsTheTokensEveryFrame) {
    set(token::kAltitude, 8500);
    place_gauge(kAltPreselector);
    click_all({"DTA", "ALT"});
    const std::pair<double, const char*> cases[] = {
        {8500, " 8.5"}, {9960, "10.0"}, {-40, "-0.0"}, {12345, "12.3"}, {-1500, "-1.5"}};
    for (const auto& [altitude, shown] : cases) {
        set(token::kAltitude, altitude);
        frame();
        EXPECT_EQ(altitude_text(), shown) << altitude;
    }
}

struct TargetCase {
    double target;
    const char* shown;
};

class PreselectorVerticalSpeedReadout
    : public PreselectorTest,
      public ::testing::WithParamInterface<std::tuple<Gauge, TargetCase>> {};

TEST_P(PreselectorVerticalSpeedReadout, ShowsWholeHundredsOfTheTarget) {
    const auto& [gauge, c] = GetParam();
    place_gauge(gauge);
    set(token::kVerticalSpeedTarget, c.target);
    frame();
    EXPECT_EQ(vertical_speed_text(), c.shown);
}

// The target is cut toward zero to whole hundreds: 190 gives "+1", 99.9 and -99 give "+0" (a zero
// shows as plus), and -100 gives "-1".
INSTANTIATE_TEST_SUITE_P(
    Targets, PreselectorVerticalSpeedReadout,
    ::testing::Combine(::testing::Values(kAltPreselector, kAltPreselectorNoSound, kVcAltPreselector),
                       ::testing::Values(TargetCase{0, "+0"}, TargetCase{190, "+1"},
                                         TargetCase{-190, "-1"}, TargetCase{99.9, "+0"},
                                         TargetCase{-99, "+0"}, TargetCase{-100, "-1"},
                                         TargetCase{1600, "+16"}, TargetCase{-1600, "-16"})),
    [](const auto& info) {
        // The name is the gauge's name, the target cut to an int and passed through test_name,
        // then "down" for negative targets and "up" otherwise, so 0 ends in "up".
        const TargetCase& c = std::get<1>(info.param);
        return std::string(std::get<0>(info.param).name) + "_" +
               test_name(std::to_string(static_cast<int>(c.target))) + (c.target < 0 ? "down" : "up");
    });

}  // namespace
}  // namespace autoflight_test
