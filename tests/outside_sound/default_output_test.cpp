// Without a sink named in PANEL_AUDIO_SINK, FSSound plays on the machine's own output: the
// sound server (pulsesink) or else ALSA's default device (alsasink). Here no sound server
// answers, and ALSA's configuration is one of the test's own: a default device that writes
// what it plays to a wave file, or one that does not exist.
#include <fssound/fssound.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "sound_test_support.h"

namespace sound_test {
namespace {

// The 16-bit samples that are not silent, in order.
std::vector<int16_t> sounding_samples(const sound_core::WaveSound& sound) {
    std::vector<int16_t> sounding;
    for (size_t i = 0; i + 1 < sound.samples.size(); i += 2) {
        const auto sample = static_cast<int16_t>(sound.samples[i] | sound.samples[i + 1] << 8);
        if (sample != 0) sounding.push_back(sample);
    }
    return sounding;
}

class DefaultOutput : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(fssound_wait_quiet(20000), 1); }

    // Makes ALSA's whole configuration the given text.
    void configure_alsa(const std::string& text) {
        const std::string path = fresh_path("asound.conf");
        write_bytes(path, text);
        alsa_.emplace("ALSA_CONFIG_PATH", path);
    }

    ScopedVariable no_named_sink_{"PANEL_AUDIO_SINK", ""};
    ScopedVariable no_sound_server_{"PULSE_SERVER", "unix:/nonexistent/panel-test/native"};
    std::optional<ScopedVariable> alsa_;
};

TEST_F(DefaultOutput, PlaysTheChimeOnAlsasDefaultDevice) {
    const std::string played = fresh_path("alsa_default.wav");
    configure_alsa("pcm.!default { type file slave.pcm \"null\" file \"" + played +
                   "\" format \"wav\" }\n"
                   "pcm.null { type null }\n");
    fssound_handle handle = 0;
    ASSERT_EQ(fssound_load(&handle, kChime.c_str()), 1);
    EXPECT_NE(fssound_play(handle, 0), 0);
    ASSERT_EQ(fssound_wait_quiet(20000), 1);

    // This device has no clock of its own: it takes samples far faster than a sound card, and
    // its buffer fills with silence and drops pieces that then come late. What it shows for
    // sure is that the chime went to it: its first sound is the chime's first piece (the
    // libraries hand samples on in pieces of a fiftieth of a second).
    const sound_core::WaveSound chime = read_wave(kChime);
    const sound_core::WaveSound arrived = read_wave(played);
    ASSERT_EQ(arrived.rate, chime.rate);
    ASSERT_EQ(arrived.channels, chime.channels);
    const std::vector<int16_t> expected = sounding_samples(chime);
    const std::vector<int16_t> got = sounding_samples(arrived);
    const size_t first_piece = static_cast<size_t>(chime.rate / 50) * 9 / 10;  // a few are 0
    ASSERT_GE(got.size(), first_piece);
    EXPECT_TRUE(std::equal(expected.begin(), expected.begin() + first_piece, got.begin()));
}

TEST_F(DefaultOutput, WithoutAnyDevicePlayFailsQuietly) {
    configure_alsa("pcm.!default { type hw card 29 }\n");
    fssound_handle handle = 0;
    ASSERT_EQ(fssound_load(&handle, kChime.c_str()), 1);
    StandardErrorCapture errors;
    EXPECT_EQ(fssound_play(handle, 0), 0);
    EXPECT_EQ(fssound_wait_quiet(0), 1) << "a failed play left a sound behind";
    EXPECT_EQ(errors.text(), "");
}

}  // namespace
}  // namespace sound_test
