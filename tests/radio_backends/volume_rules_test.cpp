// The player's volume arithmetic: bounds, the CD mixer rule, decibels to amplitude.
#include <gtest/gtest.h>

#include <cmath>

#include "radio_backends/volume_rules.h"

namespace {

TEST(VolumeBounded, HoldsToSilenceAndFull) {
    struct { int32_t in, out; } cases[] = {
        {0, 0}, {100, 0}, {-50, -50}, {-9950, -9950}, {-10000, -10000}, {-10100, -10000},
        {INT32_MIN, -10000}, {INT32_MAX, 0},
    };
    for (auto c : cases) EXPECT_EQ(volume_bounded(c.in), c.out) << c.in;
}

TEST(MixerLevel, PercentOfTheControlRange) {
    struct { int32_t v; uint32_t min, max, level; } cases[] = {
        {-8000, 0, 65535, 13107},        // 20 percent
        {-10000, 0, 65535, 0},
        {-10100, 0, 65535, 0},           // below the quietest step
        {100, 0, 65535, 65535},          // above full
        {0, 0, 65535, 65535},
        {-2000, 0, 65535, 52428},
        {-5050, 0, 100, 49},             // (4950 / 100) truncated
        {-9950, 0, 65535, 0},            // 0 percent after truncation
        {INT32_MIN, 0, 65535, 0},        // no overflow on the way
        {INT32_MAX, 0, 65535, 65535},
        {-8000, 1000, 2000, 1200},       // a range that does not start at zero
        {0, 0, 0xffffffff, 0xffffffff},  // the widest range: no overflow
        {-5000, 0, 0xffffffff, 0x7fffffff},
        {-5000, 500, 500, 500},          // an empty range
    };
    for (auto c : cases)
        EXPECT_EQ(mixer_level(c.v, c.min, c.max), c.level) << c.v << " in " << c.min << ".." << c.max;
}

TEST(VolumeAmplitude, TwentyDecibelsPerFactorOfTen) {
    EXPECT_DOUBLE_EQ(volume_amplitude(0), 1.0);
    EXPECT_NEAR(volume_amplitude(-2000), 0.1, 1e-12);
    EXPECT_NEAR(volume_amplitude(kClickVolume), 0.56234, 1e-5);
    EXPECT_DOUBLE_EQ(volume_amplitude(-10000), 0.0);
    EXPECT_DOUBLE_EQ(volume_amplitude(-20000), 0.0);
    EXPECT_DOUBLE_EQ(volume_amplitude(500), 1.0);
}

}  // namespace
