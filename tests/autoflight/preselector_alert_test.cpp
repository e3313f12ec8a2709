// The alerters of altpreselector and its chime, through the FSSound stand-in: each frame the
// altitude readout requests chimes, and the next frame plays them before anything else. The
// two other preselector gauges never load or play anything.
#include "preselector_gauge.h"

namespace autoflight_test {
namespace {

const std::string kLoadAtInstall = "load " + kChimePath + " -> 1, handle 41";

// Arming ALR well below the target: the high-side checks hold at once (the aircraft is less
// than 1000 and 300 ft above the target), then the low-side ones as it climbs: four chimes.
const std::vector<FlightStep> kClimbOntoTheTarget = {
    {5000, 1, 0},  // 1000 ft high side latched, a chime requested
    {5000, 1, 1},  // played; 300 ft high side latched, requested
    {5000, 1, 1},  // played
    {5000, 5, 0},  {6900, 3, 0},
    {7000, 1, 0},  // 1000 ft below the target
    {7000, 1, 1},  {7650, 5, 0},
    {7700, 2, 1},  // 300 ft below the target
    {8000, 10, 0}, {9500, 10, 0},
};

TEST_F(PreselectorTest, ClimbingOntoTheSelectedAltitudeChimesFourTimes) {
    set(token::kAltitudeTarget, 8000);
    place_gauge(kAltPreselector);
    EXPECT_EQ(take_sound_calls(), std::vector<std::string>{kLoadAtInstall});
    set(token::kAltitude, 5000);
    click_all({"DTA", "ALR"});
    fly(kClimbOntoTheTarget);
}

TEST_F(PreselectorTest, EachChimePlaysTheLoadedHandleOnce) {
    set(token::kAltitudeTarget, 8000);
    set(token::kAltitude, 7900);
    place_gauge(kAltPreselector);
    take_sound_calls();
    click_all({"DTA", "ALR"});
    frames(2);
    EXPECT_EQ(take_sound_calls(), std::vector<std::string>{"play 41 0 -> 1"});
}

TEST_F(PreselectorTest, ArmingAgainRestartsTheAltitudeAlerts) {
    set(token::kAltitudeTarget, 8000);
    place_gauge(kAltPreselector);
    set(token::kAltitude, 7900);
    click_all({"DTA", "ALR"});
    frames(10);
    EXPECT_EQ(take_chimes(), 4) << "within 300 ft below: all four checks hold, one a frame";
    click_all({"ALR", "ALR"});
    frames(10);
    EXPECT_EQ(take_chimes(), 4);
}

TEST_F(PreselectorTest, NoAltitudeAlertsInEntryModeOrDisarmed) {
    set(token::kAltitudeTarget, 8000);
    set(token::kAltitude, 7900);
    place_gauge(kAltPreselector);
    take_sound_calls();
    click_all({"DTA", "ALR", "DTA"});  // entering disarms
    frames(5);
    click_all({"DTA"});
    frames(5);
    EXPECT_EQ(take_chimes(), 0);
    EXPECT_EQ(lit(), "ALT SEL");
}

// The decision height set to 200 ft in entry mode, DH left armed: descending onto it chimes at
// 50 ft above it and at 50 ft below it.
TEST_F(PreselectorTest, DescendingOntoTheDecisionHeightChimesTwice) {
    set(token::kAltitude, 1000);
    place_gauge(kAltPreselector);
    click_all({"DH", "knob right", "knob right"});
    frames(5);
    EXPECT_EQ(take_chimes(), 0) << "no alert while the decision height is entered";
    click("DTA");
    frame();
    EXPECT_EQ(lit(), "ALT SEL DH");
    fly({{1000, 5, 0}, {251, 5, 0}, {250, 2, 1}, {200, 5, 0}, {151, 5, 0}, {150, 2, 1},
                {100, 5, 0}, {0, 5, 0}, {900, 5, 0}});
}

TEST_F(PreselectorTest, ArmingDhOutsideEntryModeRestartsItsAlerts) {
    set(token::kAltitude, 40);
    place_gauge(kAltPreselector);
    click_all({"DTA", "DH"});  // decision height 0: 40 ft is within 50 ft above it
    fly({{40, 2, 1}, {-60, 2, 1}, {-60, 5, 0}});
    click_all({"DH", "DH"});
    fly({{-60, 5, 2}});
}

TEST_F(PreselectorTest, ArmingDhInEntryModeKeepsTheLatches) {
    set(token::kAltitude, 40);
    place_gauge(kAltPreselector);
    click_all({"DTA", "DH"});
    fly({{40, 2, 1}});
    click_all({"DTA", "DH", "DTA"});  // disarmed entering, armed again in entry mode
    fly({{40, 5, 0}, {-60, 2, 1}});
}

TEST_F(PreselectorTest, BothAlertsInOneFrameChimeTwiceInTheNext) {
    set(token::kAltitudeTarget, 8000);
    set(token::kAltitude, 40);
    place_gauge(kAltPreselector);
    take_sound_calls();
    click_all({"DTA", "ALR", "DH"});
    frame();  // both requested
    EXPECT_EQ(take_chimes(), 0);
    frame();
    EXPECT_EQ(take_sound_calls(), (std::vector<std::string>{"play 41 0 -> 1", "play 41 0 -> 1"}));
}

// The chime is requested by whichever instrument armed the alerter, and played by
// altpreselector alone.
TEST_F(PreselectorTest, OnlyAltpreselectorChimesWhicheverInstrumentWasClicked) {
    set(token::kAltitudeTarget, 8000);
    const InstanceId with_sound = place_gauge(kAltPreselector);
    const InstanceId without_sound = place_gauge(kAltPreselectorNoSound);
    place_gauge(kVcAltPreselector);
    EXPECT_EQ(take_sound_calls(), std::vector<std::string>{kLoadAtInstall});
    set(token::kAltitude, 5000);
    click_all(without_sound, {"DTA", "ALR"});
    fly(kClimbOntoTheTarget);
    EXPECT_EQ(lit(with_sound), lit(without_sound));
}

TEST_F(PreselectorTest, TheSilentGaugesNeverLoadOrPlay) {
    set(token::kAltitudeTarget, 8000);
    const InstanceId without_sound = place_gauge(kAltPreselectorNoSound);
    const InstanceId cockpit = place_gauge(kVcAltPreselector);
    set(token::kAltitude, 5000);
    click_all(without_sound, {"DTA", "ALR", "DH"});
    frame();
    EXPECT_EQ(lit(without_sound), "ALT SEL ALR DH");
    EXPECT_EQ(lit(cockpit), "ALT SEL ALR DH");
    for (double altitude : {5000.0, 7000.0, 7700.0, 8000.0, 30.0, -100.0}) {
        set(token::kAltitude, altitude);
        frames(3);
    }
    click(without_sound, "ALR");
    frame();
    EXPECT_EQ(lit(cockpit), "ALT SEL DH");
    EXPECT_TRUE(take_sound_calls().empty());
}

// What happens to one chime request for the results the stand-in gives: at install (load),
// then for the plays and loads the request makes, and to a second request later.
struct PlayCase {
    const char* name;
    std::vector<int> loads;
    std::vector<int> plays;
    std::vector<std::string> first_request;
    std::vector<std::string> second_request;
};

std::ostream& operator<<(std::ostream& out, const PlayCase& c) { return out << c.name; }

class ChimePlay : public PreselectorTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(ChimePlay, RetriesOnceAndNeverAfterAFailedLoad) {
    script_sound(GetParam().loads, GetParam().plays);
    set(token::kAltitudeTarget, 8000);
    set(token::kAltitude, 5000);
    place_gauge(kAltPreselector);
    take_sound_calls();  // the load at install
    click_all({"DTA", "ALR"});
    frames(2);  // the 1000 ft high-side chime
    EXPECT_EQ(take_sound_calls(), GetParam().first_request);
    frames(1);  // the 300 ft high-side chime
    EXPECT_EQ(take_sound_calls(), GetParam().second_request);
}

INSTANTIATE_TEST_SUITE_P(
    Results, ChimePlay,
    ::testing::Values(
        PlayCase{"PlayedAtOnce", {}, {}, {"play 41 0 -> 1"}, {"play 41 0 -> 1"}},
        PlayCase{"FailedPlayLoadsAgainAndPlaysTheNewHandle",
                 {},
                 {0},
                 {"play 41 0 -> 0", "load " + kChimePath + " -> 1, handle 42", "play 42 0 -> 1"},
                 {"play 42 0 -> 1"}},
        PlayCase{"SecondFailureIsLeftAtThat",
                 {},
                 {0, 0},
                 {"play 41 0 -> 0", "load " + kChimePath + " -> 1, handle 42", "play 42 0 -> 0"},
                 {"play 42 0 -> 1"}},
        PlayCase{"FailedLoadAgainSilencesTheChime",
                 {1, 0},
                 {0},
                 {"play 41 0 -> 0", "load " + kChimePath + " -> 0, handle 0"},
                 {}},
        PlayCase{"FailedLoadAtInstallNeverChimes", {0}, {}, {}, {}},
        // Only 1 reports a loaded chime; any other result is a failure, however it is spelled.
        PlayCase{"OddLoadResultAtInstallNeverChimes", {-1}, {}, {}, {}},
        PlayCase{"OddLoadResultAgainSilencesTheChime",
                 {1, 2},
                 {0},
                 {"play 41 0 -> 0", "load " + kChimePath + " -> 2, handle 0"},
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreselectorTest, AFailedLoadAtInstallKeepsTheAlertersWorking) {
    script_sound({0}, {});
    set(token::kAltitudeTarget, 8000);
    set(token::kAltitude, 5000);
    place_gauge(kAltPreselector);
    EXPECT_EQ(take_sound_calls(), std::vector<std::string>{"load " + kChimePath + " -> 0, handle 0"});
    click_all({"DTA", "ALR", "DH"});
    for (double altitude : {5000.0, 7000.0, 7700.0, 8000.0, 30.0, -100.0}) {
        set(token::kAltitude, altitude);
        frames(3);
    }
    EXPECT_TRUE(take_sound_calls().empty()) << "never loaded again, never played";
    click("DTA");
    frame();
    EXPECT_EQ(lit(), "ENT ALT SEL");
}

}  // namespace
}  // namespace autoflight_test
