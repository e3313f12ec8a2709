// The volume keys: each source keeps its own volume on the grid of 150 steps, down to
// -10100 and up to 100 (past the pointer's scale), whether the player is on or off, and
// repeating while held; the pointer shows the volume of the source selected.
#include "recorded_player.h"

namespace radio_test {
namespace {

class Volume : public RecordedPlayer {
protected:
    void SetUp() override {
        start();
        take_calls();
    }
    // The volume the pointer shows after a frame.
    double shown_volume() {
        frames();
        return pointer_value();
    }
};

struct GridCase {
    const char* name;
    Key source;             // selected first
    const char* call;       // the call that carries each new volume
    int32_t initial;
    Key key;
    int presses;
    int32_t reached;
    int effective_presses;  // presses that changed the volume
};

void PrintTo(const GridCase& c, std::ostream* out) { *out << c.name; }

class VolumeGrid : public Volume, public ::testing::WithParamInterface<GridCase> {};

TEST_P(VolumeGrid, StepsOnTheGridAndStopsAtTheEnd) {
    const GridCase& c = GetParam();
    click(c.source);
    click(kPowerKey);
    EXPECT_EQ(shown_volume(), c.initial);
    take_calls();
    click_times(c.key, c.presses);
    const Calls calls = take_calls();
    ASSERT_EQ(int(calls.size()), c.effective_presses);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), std::string(c.call) + " " + std::to_string(c.reached));
    EXPECT_EQ(shown_volume(), c.reached);
}

INSTANTIATE_TEST_SUITE_P(
    Player, VolumeGrid,
    ::testing::Values(
        GridCase{"file_53_down", kFmKey, "media_set_volume", -2000, kVolumeDownKey, 53, -9950, 53},
        GridCase{"file_54_down", kFmKey, "media_set_volume", -2000, kVolumeDownKey, 54, -10100, 54},
        GridCase{"file_70_down", kAmKey, "media_set_volume", -2000, kVolumeDownKey, 70, -10100, 54},
        GridCase{"file_13_up", kFmKey, "media_set_volume", -2000, kVolumeUpKey, 13, -50, 13},
        GridCase{"file_20_up", kAmKey, "media_set_volume", -2000, kVolumeUpKey, 20, 100, 14},
        GridCase{"cd_13_down", kCdKey, "cd_set_volume", -8000, kVolumeDownKey, 13, -9950, 13},
        GridCase{"cd_20_down", kCdKey, "cd_set_volume", -8000, kVolumeDownKey, 20, -10100, 14},
        GridCase{"cd_60_up", kCdKey, "cd_set_volume", -8000, kVolumeUpKey, 60, 100, 54}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Volume, FromTheBottomUpTheVolumeStopsAtOneHundred) {
    click(kFmKey);
    click(kPowerKey);
    click_times(kVolumeDownKey, 60);
    EXPECT_EQ(shown_volume(), -10100);
    take_calls();
    click_times(kVolumeUpKey, 68);
    EXPECT_EQ(shown_volume(), 100);
    EXPECT_EQ(take_calls().back(), "media_set_volume 100");
    click(kVolumeUpKey);
    EXPECT_EQ(take_calls(), Calls{});
}

TEST_F(Volume, EachSourceKeepsItsOwnVolume) {
    click(kPowerKey);
    click_times(kVolumeDownKey, 2);  // the CD
    click(kFmKey);
    EXPECT_EQ(shown_volume(), -2000);
    click_times(kVolumeUpKey, 3);
    EXPECT_EQ(shown_volume(), -1550);
    click(kAmKey);
    EXPECT_EQ(shown_volume(), -1550);  // FM and AM play the same songs
    click(kCdKey);
    EXPECT_EQ(shown_volume(), -8300);
}

TEST_F(Volume, TheKeysWorkWhileThePlayerIsOff) {
    EXPECT_EQ(calls_of(kVolumeDownKey), (Calls{"cd_set_volume -8150"}));
    click(kFmKey);
    EXPECT_EQ(calls_of(kVolumeUpKey), (Calls{"media_set_volume -1850"}));
    EXPECT_EQ(shown_volume(), -15000);  // the pointer rests while the player is off
    click(kPowerKey);
    EXPECT_EQ(shown_volume(), -1850);
    click(kCdKey);
    EXPECT_EQ(shown_volume(), -8150);
}

// The next song starts at the volume set before it: the back-ends keep the applied volume,
// so a source or preset key sends none.
TEST_F(Volume, ChangingSourceOrPresetSendsNoVolume) {
    click(kPowerKey);
    for (const Key& key : {kFmKey, preset(2), kAmKey, kCdKey})
        for (const std::string& call : calls_of(key))
            EXPECT_EQ(call.find("volume"), std::string::npos) << key.name << ": " << call;
}

TEST_F(Volume, AHeldKeyRepeatsWithoutClicking) {
    click(kFmKey);
    click(kPowerKey);
    take_calls();
    hold(kVolumeDownKey, 30);
    const Calls calls = take_calls();
    EXPECT_GT(calls.size(), 3u);
    for (const std::string& call : calls) EXPECT_EQ(call.rfind("media_set_volume", 0), 0u) << call;
    EXPECT_EQ(shown_volume(), -2000 - 150 * int(calls.size()));
}

}  // namespace
}  // namespace radio_test
