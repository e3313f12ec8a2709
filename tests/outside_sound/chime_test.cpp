// The chime the build makes: a 16-bit wave of about a second that rings "ding" (660 Hz) and
// then "dong" (550 Hz), starting and ending in silence and never clipping.
#include <gtest/gtest.h>

#include "sound_test_support.h"

namespace sound_test {
namespace {

TEST(Chime, IsA16BitMonoWaveOfAboutASecond) {
    const sound_core::WaveSound chime = read_wave(kChime);
    EXPECT_EQ(chime.format, sound_core::SampleFormat::signed16);
    EXPECT_EQ(chime.channels, 1);
    const double seconds = static_cast<double>(chime.frames()) / chime.rate;
    EXPECT_GE(seconds, 0.8);
    EXPECT_LE(seconds, 1.6);
}

TEST(Chime, RingsDingThenDong) {
    const sound_core::WaveSound chime = read_wave(kChime);
    // The ding alone, then the dong ringing over the fading ding.
    EXPECT_GT(tone_level(chime, 660, 0.02, 0.4), 0.15);
    EXPECT_LT(tone_level(chime, 550, 0.02, 0.4), 0.02);
    EXPECT_GT(tone_level(chime, 550, 0.45, 0.9), 2 * tone_level(chime, 660, 0.45, 0.9));
    // Nothing else much: a frequency between and one well above.
    EXPECT_LT(tone_level(chime, 605, 0.02, 0.9), 0.02);
    EXPECT_LT(tone_level(chime, 2500, 0.02, 0.9), 0.02);
}

TEST(Chime, StartsAndEndsInSilenceWithoutClipping) {
    const sound_core::WaveSound chime = read_wave(kChime);
    const double length = static_cast<double>(chime.frames()) / chime.rate;
    const double loudest = peak_level(chime, 0, length);
    EXPECT_GT(loudest, 0.5);
    EXPECT_LT(loudest, 0.95);
    EXPECT_LT(peak_level(chime, 0, 0.0005), 0.05) << "a click at the start";
    EXPECT_LT(peak_level(chime, length - 0.005, length), 0.01) << "a click at the end";
    EXPECT_LT(peak_level(chime, length - 0.2, length), loudest / 4) << "it does not ring out";
}

}  // namespace
}  // namespace sound_test
