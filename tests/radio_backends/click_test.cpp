// The key click through the GStreamer back-end into a file sink: made from the module's
// "CLICK_RCD" wave (or a file of that name), played once per click_play at -5 dB.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "audio_sandbox.h"
#include "radio_backends/player_audio.h"
#include "radio_backends/player_audio_inspect.h"
#include "radio_backends/volume_rules.h"
#include "sound_core/wave_sound.h"

namespace {

class Click : public testing::Test {
protected:
    void SetUp() override { setenv("RADIO_CLICK_SINK", sandbox.sink_into("click.raw").c_str(), 1); }
    void TearDown() override {
        click_release();
        unsetenv("RADIO_CLICK_SINK");
    }
    PlayerAudioState state() {
        PlayerAudioState s;
        player_audio_state(&s);
        return s;
    }
    void click_times(int n) {
        for (int i = 0; i < n; ++i) {
            click_play();
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
            media_poll();
        }
    }
    // The click's samples as 16-bit values at -5 dB (the conversions on the way may dither
    // by a few steps of 32768).
    static std::vector<int> expected_samples(const tune::Bytes& wave) {
        sound_core::WaveSound sound;
        EXPECT_TRUE(sound_core::parse_wave(wave.data(), wave.size(), &sound));
        std::vector<int> out;
        for (uint8_t sample : sound.samples)
            out.push_back(
                int(std::lround((int(sample) - 128) * 256 * volume_amplitude(kClickVolume))));
        return out;
    }
    // Plays the click n times and checks that each play delivered the wave's samples.
    void expect_clicks_of(const tune::Bytes& wave, int n) {
        click_times(n);
        click_release();
        const std::vector<int16_t> samples = sandbox.samples_of("click.raw");
        const std::vector<int> expected = expected_samples(wave);
        ASSERT_EQ(samples.size(), n * expected.size());
        for (size_t i = 0; i < samples.size(); ++i)
            ASSERT_NEAR(samples[i], expected[i % expected.size()], 16) << "sample " << i;
    }

    AudioSandbox sandbox;
    RawResources resources;
};

TEST_F(Click, EachClickPlaysTheWaveOnceAtMinusFiveDecibels) {
    const tune::Bytes wave = tune::click_wave();
    resources.add("CLICK_RCD", wave);
    click_init(resources.instance());
    ASSERT_TRUE(state().click_ready);
    expect_clicks_of(wave, 3);
    EXPECT_EQ(state().clicks_played, 3);
}

// A wave cut short inside its data chunk still clicks, with the samples it holds.
TEST_F(Click, AWaveCutShortPlaysTheSamplesItHolds) {
    tune::Bytes cut = tune::click_wave();
    cut.resize(120);  // 64 of the 127 samples
    resources.add("CLICK_RCD", cut);
    click_init(resources.instance());
    ASSERT_TRUE(state().click_ready);
    expect_clicks_of(cut, 2);
    EXPECT_EQ(sandbox.samples_of("click.raw").size(), 2 * 64u);
}

TEST_F(Click, ResourceNamesCompareWithoutCase) {
    resources.add("click_rcd", tune::click_wave());
    click_init(resources.instance());
    EXPECT_TRUE(state().click_ready);
}

TEST_F(Click, FileOfTheSameNameStandsInForAMissingResource) {
    sandbox.write("CLICK_RCD", tune::click_wave());
    resources.add("OTHER", tune::Bytes{1, 2, 3});
    click_init(resources.instance());
    ASSERT_TRUE(state().click_ready);
    click_times(1);
    click_release();
    EXPECT_EQ(sandbox.samples_of("click.raw").size(), 127u);
}

TEST_F(Click, FileStandsInForAResourceThatIsNoWave) {
    sandbox.write("CLICK_RCD", tune::click_wave());
    resources.add("CLICK_RCD", tune::Bytes{'R', 'I', 'F', 'F', 0, 0});
    click_init(resources.instance());
    EXPECT_TRUE(state().click_ready);
}

TEST_F(Click, WithoutAUsableWaveEveryClickOperationIsHarmless) {
    tune::Bytes cut = tune::click_wave();
    cut.resize(52);  // the data chunk's header cut short: no samples at all
    resources.add("CLICK_RCD", cut);
    sandbox.write("CLICK_RCD", tune::Bytes{'R', 'I', 'F', 'F'});
    click_init(resources.instance());
    EXPECT_FALSE(state().click_ready);
    click_times(2);
    EXPECT_EQ(state().clicks_played, 0);
    click_release();
    click_release();
}

TEST_F(Click, MissingAudioDeviceLeavesTheClickSilent) {
    setenv("RADIO_CLICK_SINK", "alsasink device=hw:97,0", 1);
    resources.add("CLICK_RCD", tune::click_wave());
    click_init(resources.instance());
    EXPECT_FALSE(state().click_ready);
    click_times(1);
}

}  // namespace
