// The click wave the tests play (the tune writer's click): the 184-byte wave the player's
// click loader is made for, read with the sound core's reader.
#include <gtest/gtest.h>

#include "sound_core/wave_sound.h"
#include "sound_files.h"

namespace {

TEST(ClickWave, IsThe184ByteEightBitMonoWave) {
    const tune::Bytes click = tune::click_wave();
    ASSERT_EQ(click.size(), 184u);
    sound_core::WaveChunks chunks;
    ASSERT_TRUE(sound_core::find_wave_chunks(click.data(), click.size(), &chunks));
    EXPECT_EQ(chunks.format_size, 16u);
    EXPECT_EQ(chunks.data - click.data(), 56);  // after the fmt and fact chunks
    EXPECT_EQ(chunks.data_size, 127u);
    sound_core::WaveSound sound;
    ASSERT_TRUE(sound_core::parse_wave(click.data(), click.size(), &sound));
    EXPECT_EQ(sound.format, sound_core::SampleFormat::unsigned8);
    EXPECT_EQ(sound.channels, 1);
    EXPECT_EQ(sound.rate, 22050);
    EXPECT_EQ(sound.frame_bytes, 1);
    EXPECT_EQ(sound.frames(), 127u);
}

}  // namespace
