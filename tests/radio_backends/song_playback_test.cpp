// Song files through the GStreamer back-end, into a file sink: what media_probe accepts, that
// a song repeats from its start when media_poll sees its end, and the file volume in the
// samples that arrive.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gst/gst.h>
#include <string>
#include <thread>
#include <chrono>

#include "audio_sandbox.h"
#include "radio_backends/player_audio.h"
#include "radio_backends/player_audio_inspect.h"
#include "radio_backends/volume_rules.h"

namespace {

// This is the rate sink_into converts to, so a sample count divided by it gives seconds.
constexpr double kRate = 22050;

class SongPlayback : public testing::Test {
protected:
    void SetUp() override {
        // The sink is chosen before any test calls start.
        setenv("RADIO_MEDIA_SINK", sandbox.sink_into("media.raw").c_str(), 1);
        // The short song lasts 0.3 s (0.05 s lead-in and 0.25 s of tone) with a peak of 12000. The
        // long song lasts 3.05 s with a peak of 16000.
        sandbox.write("Sound/short.wav", tone_song(0.05, 0.25, 12000));
        sandbox.write("Sound/long.wav", tone_song(0.05, 3.0, 16000));
    }
    void TearDown() override {
        media_release();
        unsetenv("RADIO_MEDIA_SINK");
    }
    void start(void* instance = nullptr) {
        // With no instance given, the fixture's resource directory is used, so any resources added
        // before start are visible.
        media_init(instance == nullptr ? resources.instance() : instance);
    }
    PlayerAudioState state() {
        PlayerAudioState s;
        player_audio_state(&s);
        return s;
    }
    double pipeline_volume() {
        double volume = -1;
        g_object_get(player_audio_media_pipeline(), "volume", &volume, nullptr);
        return volume;
    }

    AudioSandbox sandbox;
    RawResources resources;
};

TEST_F(SongPlayback, ProbeAcceptsWhatDecodesInThePlayersPathForm) {
    start();
    // The player's path form uses backslashes. An accepted file path comes back with the same
    // text.
    const char* accepted = media_probe(".\\Sound\\short.wav");
    ASSERT_NE(accepted, nullptr);
    EXPECT_STREQ(accepted, ".\\Sound\\short.wav");
    EXPECT_STREQ(media_probe("./Sound/short.wav"), "./Sound/short.wav");
}

TEST_F(SongPlayback, ProbeRefusesWhatDoesNotDecode) {
    sandbox.write("Sound/text.wav", tune::Bytes{'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'n', 'g'});
    tune::Bytes cut = tone_song(0, 0.2, 1000);
    cut.resize(30);  // a wave header cut inside its format chunk
    sandbox.write("Sound/cut.wav", cut);
    start();
    EXPECT_EQ(media_probe(".\\Sound\\missing.wav"), nullptr);
    EXPECT_EQ(media_probe(".\\Sound\\text.wav"), nullptr);
    EXPECT_EQ(media_probe(".\\Sound\\cut.wav"), nullptr);
    // A folder, a null path and a 300-character name are all refused.
    EXPECT_EQ(media_probe(".\\Sound"), nullptr);  // a folder
    EXPECT_EQ(media_probe(nullptr), nullptr);
    EXPECT_EQ(media_probe(std::string(300, 'a').c_str()), nullptr);
}

TEST_F(SongPlayback, ProbeKeepsItsOwnCopyOfTheAcceptedPath) {
    start();
    char buffer[64] = ".\\Sound\\short.wav";
    const char* accepted = media_probe(buffer);
    ASSERT_NE(accepted, nullptr);
    // If the returned pointer were the caller's buffer, this write would show in it.
    buffer[0] = 'X';  // the player may reuse its buffer for the next song
    EXPECT_STREQ(accepted, ".\\Sound\\short.wav");
}

TEST_F(SongPlayback, MidiSongsDecodeThroughTheSynthesizer) {
    tune::Tune tune;
    std::string error;
    // Three one-beat notes at tempo 240.
    ASSERT_TRUE(tune::parse_tune("tempo 240\nC5:1 E5:1 G5:1", tune, error)) << error;
    sandbox.write("Sound/tune.mid", tune::midi_file(tune));
    start();
    EXPECT_NE(media_probe(".\\Sound\\tune.mid"), nullptr);
}

TEST_F(SongPlayback, ResourceSongIsCopiedToATemporaryFileAndDeletedAtRelease) {
    // Resource names use the player's path form; the broken entry holds only a RIFF tag.
    resources.add(".\\Sound\\packed.wav", tone_song(0, 0.2, 8000));
    resources.add(".\\Sound\\broken.wav", tune::Bytes{'R', 'I', 'F', 'F'});
    start();
    const char* copy = media_probe(".\\Sound\\packed.wav");
    ASSERT_NE(copy, nullptr);
    // A different path means the returned name is the temporary copy, not the resource name.
    EXPECT_STRNE(copy, ".\\Sound\\packed.wav");
    const std::string copy_name = copy;
    EXPECT_TRUE(std::filesystem::exists(copy_name));
    EXPECT_EQ(state().temporary_copies, 1);
    // A resource that does not decode leaves no copy behind.
    EXPECT_EQ(media_probe(".\\Sound\\broken.wav"), nullptr);
    EXPECT_EQ(state().temporary_copies, 1);
    // Release deletes every temporary copy and resets the count to 0.
    media_release();
    EXPECT_FALSE(std::filesystem::exists(copy_name));
    EXPECT_EQ(state().temporary_copies, 0);
}

TEST_F(SongPlayback, SongRepeatsFromItsStartWhenPolled) {
    start();
    const char* song = media_probe(".\\Sound\\short.wav");
    ASSERT_NE(song, nullptr);
    // Volume 0 is full amplitude, so the tone keeps its 12000 peak.
    media_set_volume(0);
    media_play(song);
    ASSERT_TRUE(state().playing);
    // Three plays of the 0.3 s song take about a second; a busy machine gets longer.
    for (int i = 0; i < 50 && state().song_restarts < 3; ++i) poll_for(0.1);
    // The extra poll lets the output of the last restart reach the file.
    poll_for(0.1);
    media_stop();
    const std::vector<int16_t> samples = sandbox.samples_of("media.raw");
    // Each start of the 0.3 s song shows as its lead-in silence followed by the tone.
    EXPECT_GE(sound_onsets(samples, size_t(0.04 * kRate)), 3);
    EXPECT_GE(state().song_restarts, 3);
    EXPECT_GT(samples.size(), size_t(0.9 * kRate));
    EXPECT_NEAR(peak_of(samples, 0, samples.size()), 12000, 400);
}

TEST_F(SongPlayback, WithoutPollingTheSongPlaysOnce) {
    start();
    media_set_volume(0);
    media_play(media_probe(".\\Sound\\short.wav"));
    // 900 ms covers three lengths of the song, but without media_poll the end is never acted on.
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    media_stop();
    const std::vector<int16_t> samples = sandbox.samples_of("media.raw");
    EXPECT_EQ(sound_onsets(samples, size_t(0.04 * kRate)), 1);
    // One play is 0.3 s, which is 6615 samples give or take 441.
    EXPECT_NEAR(double(samples.size()), 0.3 * kRate, 0.02 * kRate);
}

TEST_F(SongPlayback, VolumeChangeWhilePlayingReachesTheSamples) {
    start();
    media_set_volume(0);
    media_play(media_probe(".\\Sound\\long.wav"));
    poll_for(0.6);
    media_set_volume(-2000);  // -20 dB: a tenth of the amplitude
    poll_for(0.6);
    media_stop();
    const std::vector<int16_t> samples = sandbox.samples_of("media.raw");
    ASSERT_GT(samples.size(), size_t(1.0 * kRate));
    // This window lies inside the first 0.6 s, which was played at volume 0, so the peak is the
    // full 16000.
    EXPECT_NEAR(peak_of(samples, size_t(0.1 * kRate), size_t(0.45 * kRate)), 16000, 300);
    // The last 0.3 s were played after the change, so the peak is a tenth: 1600.
    EXPECT_NEAR(peak_of(samples, samples.size() - size_t(0.3 * kRate), samples.size()), 1600, 60);
}

TEST_F(SongPlayback, VolumeIsBoundedAndKeptUntilTheNextSong) {
    start();
    media_set_volume(0);
    media_play(media_probe(".\\Sound\\long.wav"));
    media_stop();
    // 500 is clamped to 0, and -20000 is clamped to -10000.
    media_set_volume(500);
    EXPECT_EQ(state().file_volume, 0);
    media_set_volume(-20000);
    EXPECT_EQ(state().file_volume, -10000);
    media_set_volume(-3000);
    EXPECT_EQ(state().file_volume, -3000);
    // Not playing: the stopped song's volume stays where it was.
    EXPECT_DOUBLE_EQ(pipeline_volume(), 1.0);
    media_play(media_probe(".\\Sound\\long.wav"));
    // Starting a song applies the stored volume to its pipeline.
    EXPECT_NEAR(pipeline_volume(), volume_amplitude(-3000), 1e-9);
    poll_for(0.5);
    media_stop();
    const std::vector<int16_t> samples = sandbox.samples_of("media.raw");
    // Starting at 0.1 s skips the lead-in silence.
    EXPECT_NEAR(peak_of(samples, size_t(0.1 * kRate), samples.size()),
                16000 * volume_amplitude(-3000), 30);
}

TEST_F(SongPlayback, NoSongPlaysNothing) {
    start();
    media_play(media_probe(".\\Sound\\long.wav"));
    // A null song stops the one playing and leaves no pipeline.
    media_play(nullptr);
    EXPECT_FALSE(state().playing);
    EXPECT_EQ(player_audio_media_pipeline(), nullptr);
    // Polling with no pipeline must still work.
    poll_for(0.1);
}

TEST_F(SongPlayback, MissingAudioDeviceLeavesThePlayerSilent) {
    // This sink names an audio device that does not exist, so the pipeline cannot play. The volume
    // is still recorded.
    setenv("RADIO_MEDIA_SINK", "alsasink device=hw:97,0", 1);
    start();
    media_play(media_probe(".\\Sound\\long.wav"));
    poll_for(0.2);
    EXPECT_FALSE(state().playing);
    media_set_volume(-1000);
    media_stop();
    EXPECT_EQ(state().file_volume, -1000);
}

}  // namespace
