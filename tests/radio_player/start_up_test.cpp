// The player's start-up, frames and teardown as its gauge callback runs them: the song files
// it looks for and the notices for those it does not find, the pictures shown only while it
// is on, and the audio released when the last player goes.
#include "recorded_player.h"

namespace radio_test {
namespace {

class StartUp : public RecordedPlayer {};

Calls probes_of(int song, std::initializer_list<const char*> formats) {
    Calls calls;
    for (const char* format : formats)
        calls.push_back(std::string(".\\Sound\\song") + std::to_string(song) + "." + format);
    for (std::string& call : calls) call = "media_probe " + call;
    return calls;
}

void append(Calls& calls, const Calls& more) { calls.insert(calls.end(), more.begin(), more.end()); }

TEST_F(StartUp, LooksForEachSongInFormatOrderAndReportsTheMissingOnesInTurn) {
    start({"song0.wma", "song0.wav", "song1.mid", "song3.mp3", "song3.mid", "song5.mid",
           "song5.txt"});
    Calls expected = {"click_init own", "media_init own"};
    append(expected, probes_of(0, {"wma"}));
    append(expected, probes_of(1, {"wma", "mp3", "wav", "mid"}));
    append(expected, probes_of(2, {"wma", "mp3", "wav", "mid"}));
    expected.push_back("notice song2 not installed");
    append(expected, probes_of(3, {"wma", "mp3"}));
    append(expected, probes_of(4, {"wma", "mp3", "wav", "mid"}));
    expected.push_back("notice song4 not installed");
    append(expected, probes_of(5, {"wma", "mp3", "wav", "mid"}));
    append(expected, {"media_set_volume -2000", "cd_open", "mixer_open", "cd_set_volume -8000",
                      "cd_stop"});
    EXPECT_EQ(take_calls(), expected);
    EXPECT_EQ(notices_, (Calls{"song2 not installed", "song4 not installed"}));
}

TEST_F(StartUp, EachPresetPlaysThePathFoundForItsSong) {
    start({"song0.wma", "song0.wav", "song1.mid", "song3.mp3", "song3.mid", "song5.mid"});
    click(kFmKey);
    click(kPowerKey);
    const char* expected[] = {".\\Sound\\song0.wma", ".\\Sound\\song1.mid", "none",
                              ".\\Sound\\song3.mp3", "none", ".\\Sound\\song5.mid"};
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(preset(k).name);
        EXPECT_EQ(calls_of(preset(k)),
                  (Calls{"click_play", std::string("media_play ") + expected[k - 1]}));
    }
}

TEST_F(StartUp, EverySongFoundGivesNoNotice) {
    start();
    EXPECT_EQ(notices_, Calls{});
}

TEST_F(StartUp, NoSongFolderGivesSixNotices) {
    start({});
    EXPECT_EQ(notices_, (Calls{"song0 not installed", "song1 not installed",
                               "song2 not installed", "song3 not installed",
                               "song4 not installed", "song5 not installed"}));
}

TEST_F(StartUp, RemovingThePlayerReleasesItsAudioInOrder) {
    start();
    take_calls();
    remove_player();
    EXPECT_EQ(take_calls(), (Calls{"media_release", "click_release", "cd_close", "mixer_close"}));
}

// The audio belongs to the module: a second player shares it, and only the last one removed
// releases it.
TEST_F(StartUp, APlayerPlacedTwiceStartsItsAudioOnceAndReleasesItWithTheLast) {
    start({});
    take_calls();
    const panel_host::InstanceId second = place_another();
    EXPECT_EQ(take_calls(), Calls{});
    EXPECT_EQ(notices_.size(), 6u);  // not given again

    click(second, kFmKey);
    EXPECT_EQ(take_calls(), (Calls{"click_play", "cd_stop", "media_stop"}));
    remove_player();
    EXPECT_EQ(take_calls(), Calls{});
    click(second, kPowerKey);
    EXPECT_EQ(take_calls(), (Calls{"click_play", "media_stop", "cd_stop", "media_play none"}));
    host_.remove(second);
    EXPECT_EQ(take_calls(), (Calls{"media_release", "click_release", "cd_close", "mixer_close"}));
}

TEST_F(StartUp, AtLoadOnlyTheFaceAndThePointerAtItsOffMarkAreDrawn) {
    start();
    frames();
    for (int depth = kFace; depth <= kVolumePointer; ++depth) {
        const bool drawn = depth == kFace || depth == kVolumePointer;
        EXPECT_EQ(element(depth).drawn, drawn) << "depth " << depth;
        EXPECT_EQ(hidden(depth), !drawn) << "depth " << depth;
    }
    EXPECT_EQ(pointer_value(), -15000);
}

// Switching on shows the lit keys, lamp, display, preset row and source keys from the next
// frame; switching off hides them again.
TEST_F(StartUp, PicturesOfAPlayerThatIsOnShowFromTheNextFrame) {
    start();
    frames();
    click(kPowerKey);
    EXPECT_TRUE(hidden(kDisplay));  // as the last frame left it
    frames();
    for (int depth = kExtraKeys; depth <= kSourceKeys; ++depth)
        EXPECT_FALSE(hidden(depth)) << "depth " << depth;
    EXPECT_EQ(shown_case(kExtraKeys), 0);
    EXPECT_EQ(shown_case(kPowerLamp), 0);
    EXPECT_EQ(shown_case(kDisplay), 0);     // CD
    EXPECT_EQ(shown_case(kPresetRow), 0);   // key 1 marked
    EXPECT_EQ(shown_case(kSourceKeys), 0);  // CD lit
    EXPECT_EQ(pointer_value(), -8000);

    click(kPowerKey);
    frames();
    for (int depth = kExtraKeys; depth <= kSourceKeys; ++depth)
        EXPECT_TRUE(hidden(depth)) << "depth " << depth;
    EXPECT_FALSE(hidden(kFace));
    EXPECT_FALSE(hidden(kVolumePointer));
    EXPECT_EQ(pointer_value(), -15000);
}

TEST_F(StartUp, FramesAskTheAudioForNothing) {
    start();
    take_calls();
    frames(5);
    EXPECT_EQ(take_calls(), Calls{});
}

}  // namespace
}  // namespace radio_test
