// The player's keys: what each asks of the audio, in order, and what the face shows after
// it: power, the CD door (only with the CD playing), the sources, the presets, a key pressed
// again starting its selection over, keys of a player that is off, and the click that every
// key but the volume keys makes.
#include <algorithm>

#include "recorded_player.h"

namespace radio_test {
namespace {

class Keys : public RecordedPlayer {
protected:
    void SetUp() override {
        start();
        take_calls();
    }
    // Clicks the keys one after another, then runs a frame so the face shows the outcome.
    void press(std::initializer_list<Key> keys) {
        for (const Key& key : keys) click(key);
        frames();
    }
};

std::string song_play(int n) {
    static const char* const files[] = {"song0.wav", "song1.mid", "song2.mp3",
                                        "song3.wav", "song4.mid", "song5.wma"};
    return std::string("media_play .\\Sound\\") + files[n];
}

TEST_F(Keys, PowerOnPlaysTheCdTrackOfThePresetAndPowerOffStopsBoth) {
    EXPECT_EQ(calls_of(kPowerKey), (Calls{"click_play", "media_stop", "cd_stop", "cd_play_track 1"}));
    EXPECT_EQ(calls_of(kPowerKey), (Calls{"click_play", "media_stop", "cd_stop"}));
    press({preset(4)});
    EXPECT_EQ(calls_of(kPowerKey), (Calls{"click_play", "media_stop", "cd_stop", "cd_play_track 4"}));
}

TEST_F(Keys, PowerOnWithAFileSourcePlaysThePresetsSong) {
    press({kAmKey, preset(6)});
    take_calls();
    EXPECT_EQ(calls_of(kPowerKey), (Calls{"click_play", "media_stop", "cd_stop", song_play(5)}));
}

struct DoorCase {
    const char* name;
    std::vector<Key> before;  // keys pressed before the door key
    Calls door_calls;         // what the door key then asks
    int door_presses = 1;     // door key presses, the last one's calls compared
};

void PrintTo(const DoorCase& c, std::ostream* out) { *out << c.name; }

class Door : public Keys, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(Door, OpensAndClosesOnlyWhileTheCdPlays) {
    for (const Key& key : GetParam().before) click(key);
    for (int i = 1; i < GetParam().door_presses; ++i) click(kDoorKey);
    EXPECT_EQ(calls_of(kDoorKey), GetParam().door_calls);
}

const Calls kOpens = {"click_play", "cd_pause", "cd_open_door"};
const Calls kCloses = {"click_play", "cd_close_door", "cd_resume"};
const Calls kOnlyClicks = {"click_play"};

INSTANTIATE_TEST_SUITE_P(
    Player, Door,
    ::testing::Values(
        DoorCase{"off", {}, kOnlyClicks},
        DoorCase{"off_after_cd", {kCdKey}, kOnlyClicks},
        DoorCase{"on_with_fm", {kFmKey, kPowerKey}, kOnlyClicks},
        DoorCase{"on_with_am", {kPowerKey, kAmKey}, kOnlyClicks},
        DoorCase{"on_with_cd", {kPowerKey}, kOpens},
        DoorCase{"on_with_cd_again", {kPowerKey}, kCloses, 2},
        DoorCase{"on_with_cd_third_time", {kPowerKey}, kOpens, 3},
        // The door stays open while the source changes or the player is off.
        DoorCase{"open_through_fm_and_back", {kPowerKey, kDoorKey, kFmKey, kCdKey}, kCloses},
        DoorCase{"open_through_power_off_and_on", {kPowerKey, kDoorKey, kPowerKey, kPowerKey}, kCloses},
        DoorCase{"open_then_fm", {kPowerKey, kDoorKey, kFmKey}, kOnlyClicks}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Keys, FmThenPresetThreeShowsFm103AndPlaysSongTwoThenAmStartsItAgain) {
    press({kPowerKey, kFmKey});
    take_calls();
    EXPECT_EQ(calls_of(preset(3)), (Calls{"click_play", song_play(2)}));
    frames();
    EXPECT_EQ(shown_case(kDisplay), 3);    // FM 103
    EXPECT_EQ(shown_case(kPresetRow), 2);  // key 3 marked
    EXPECT_EQ(shown_case(kSourceKeys), 1); // FM lit
    EXPECT_EQ(calls_of(kAmKey), (Calls{"click_play", "cd_stop", "media_stop", song_play(2)}));
    frames();
    EXPECT_EQ(shown_case(kDisplay), 9);    // AM 1130
    EXPECT_EQ(shown_case(kSourceKeys), 2); // AM lit
}

TEST_F(Keys, CdWithPresetFourRestartsTheCdAtTrackFourAndShowsCd) {
    press({kPowerKey});
    EXPECT_EQ(calls_of(preset(4)), (Calls{"click_play", "cd_stop", "cd_play_track 4"}));
    frames();
    EXPECT_EQ(shown_case(kDisplay), 0);
    EXPECT_EQ(shown_case(kPresetRow), 3);
}

TEST_F(Keys, CdKeyStopsTheSongAndPlaysTheCdTrack) {
    press({kPowerKey, kFmKey, preset(2)});
    EXPECT_EQ(calls_of(kCdKey), (Calls{"click_play", "cd_stop", "media_stop", "cd_play_track 2"}));
    frames();
    EXPECT_EQ(shown_case(kDisplay), 0);
    EXPECT_EQ(shown_case(kSourceKeys), 0);
}

// The same key pressed again starts its selection again from the beginning.
TEST_F(Keys, AKeyPressedAgainStartsItsSelectionOver) {
    press({kPowerKey});
    EXPECT_EQ(calls_of(kCdKey), (Calls{"click_play", "cd_stop", "media_stop", "cd_play_track 1"}));
    EXPECT_EQ(calls_of(kCdKey), (Calls{"click_play", "cd_stop", "media_stop", "cd_play_track 1"}));
    EXPECT_EQ(calls_of(preset(1)), (Calls{"click_play", "cd_stop", "cd_play_track 1"}));
    EXPECT_EQ(calls_of(kFmKey), (Calls{"click_play", "cd_stop", "media_stop", song_play(0)}));
    EXPECT_EQ(calls_of(kFmKey), (Calls{"click_play", "cd_stop", "media_stop", song_play(0)}));
    EXPECT_EQ(calls_of(preset(1)), (Calls{"click_play", song_play(0)}));
    EXPECT_EQ(calls_of(preset(1)), (Calls{"click_play", song_play(0)}));
}

// The display case follows the band and the preset for every combination.
TEST_F(Keys, EachBandAndPresetShowsItsStation) {
    press({kPowerKey});
    for (int k = 1; k <= 6; ++k) {
        press({kFmKey, preset(k)});
        EXPECT_EQ(shown_case(kDisplay), k) << "FM, preset " << k;
        press({kAmKey});
        EXPECT_EQ(shown_case(kDisplay), k + 6) << "AM, preset " << k;
        press({kCdKey});
        EXPECT_EQ(shown_case(kDisplay), 0) << "CD, preset " << k;
        EXPECT_EQ(shown_case(kPresetRow), k - 1);
    }
}

// While the player is off the source and preset keys change what it will play, and play
// nothing; switching on then plays the selection.
TEST_F(Keys, KeysOfAPlayerThatIsOffOnlyChangeItsSelection) {
    EXPECT_EQ(calls_of(kFmKey), (Calls{"click_play", "cd_stop", "media_stop"}));
    EXPECT_EQ(calls_of(preset(5)), (Calls{"click_play"}));
    EXPECT_EQ(calls_of(kAmKey), (Calls{"click_play", "cd_stop", "media_stop"}));
    EXPECT_EQ(calls_of(kCdKey), (Calls{"click_play", "cd_stop", "media_stop"}));
    EXPECT_EQ(calls_of(preset(2)), (Calls{"click_play"}));
    EXPECT_EQ(calls_of(kAmKey), (Calls{"click_play", "cd_stop", "media_stop"}));
    frames();
    EXPECT_TRUE(hidden(kDisplay));
    EXPECT_EQ(calls_of(kPowerKey), (Calls{"click_play", "media_stop", "cd_stop", song_play(1)}));
    frames();
    EXPECT_EQ(shown_case(kDisplay), 8);  // AM 1120
    EXPECT_EQ(shown_case(kPresetRow), 1);
    EXPECT_EQ(shown_case(kSourceKeys), 2);
}

TEST_F(Keys, EveryKeyButTheVolumeKeysClicksOnceOnOrOff) {
    const Key keys[] = {kPowerKey, kDoorKey, kCdKey, kFmKey, kAmKey,
                        preset(1), preset(2), preset(3), preset(4), preset(5), preset(6),
                        kVolumeDownKey, kVolumeUpKey};
    for (bool on : {false, true}) {
        if (on) click(kPowerKey);
        for (const Key& key : keys) {
            if (key.x == kPowerKey.x && key.y == kPowerKey.y) continue;  // would switch off
            const Calls calls = calls_of(key);
            const long clicks = std::count(calls.begin(), calls.end(), "click_play");
            const bool volume_key = key.x == kVolumeDownKey.x;
            EXPECT_EQ(clicks, volume_key ? 0 : 1) << key.name << (on ? ", on" : ", off");
            if (!volume_key && !calls.empty()) {
                EXPECT_EQ(calls.front(), "click_play") << key.name;
            }
        }
    }
    EXPECT_EQ(calls_of(kPowerKey).front(), "click_play");
}

TEST_F(Keys, APointOffEveryKeyDoesNothing) {
    for (const Key& spot : {Key{"display", 236, 80}, Key{"knob", 83, 84}, Key{"lamp", 390, 64}})
        EXPECT_EQ(calls_of(spot), Calls{}) << spot.name;
}

}  // namespace
}  // namespace radio_test
