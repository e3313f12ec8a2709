// The CD operations on a machine without a CD drive, and the CD volume on the mixer rule.
#include <gtest/gtest.h>

#include <unistd.h>

#include "radio_backends/player_audio.h"
#include "radio_backends/player_audio_inspect.h"

namespace {

PlayerAudioState state() {
    PlayerAudioState s;
    player_audio_state(&s);
    return s;
}

// Either common CD device node is enough to treat the machine as having a drive.
bool machine_has_cd_drive() { return access("/dev/cdrom", F_OK) == 0 || access("/dev/sr0", F_OK) == 0; }

TEST(CdWithoutDrive, EveryOperationDoesNothing) {
    // On a machine with a drive these calls would act on real hardware, so the test is skipped
    // there.
    if (machine_has_cd_drive()) GTEST_SKIP() << "this machine has a CD drive";
    cd_open();
    EXPECT_FALSE(state().cd_ready);
    cd_stop();
    cd_play_track(1);
    EXPECT_EQ(state().cd_track, 0);
    cd_pause();
    cd_open_door();
    cd_close_door();
    cd_resume();
    cd_play_track(6);
    media_poll();
    EXPECT_EQ(state().cd_track, 0);
    cd_close();
    EXPECT_FALSE(state().cd_ready);
}

TEST(CdVolume, FollowsTheMixerRuleOnASixteenBitScale) {
    mixer_open();
    ASSERT_TRUE(state().mixer_ready);
    EXPECT_EQ(state().cd_level_min, 0u);
    EXPECT_EQ(state().cd_level_max, 65535u);
    // The expected levels are linear from -10000 (0) to 0 (65535). -8000 is a fifth of the scale,
    // 13107, and -5000 is half, 32767 after truncation. -10100 and 100 lie outside that range and
    // clamp to the ends.
    struct { int32_t v; uint32_t level; } cases[] = {
        {-8000, 13107}, {-10100, 0}, {-10000, 0}, {100, 65535}, {0, 65535}, {-5000, 32767},
    };
    for (auto c : cases) {
        cd_set_volume(c.v);
        EXPECT_EQ(state().cd_level, c.level) << c.v;
    }
    // After the loop this is 32767, the level from the last case, -5000.
    const uint32_t level = state().cd_level;
    mixer_close();
    EXPECT_FALSE(state().mixer_ready);
    cd_set_volume(-8000);  // no mixer: nothing changes
    EXPECT_EQ(state().cd_level, level);
}

}  // namespace
