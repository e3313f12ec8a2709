// The real player sounding through GStreamer into file sinks: the song a key selects plays,
// starts again at its end, and gets louder and softer with the volume keys; the click comes
// with every key but the volume keys; and only what really decodes counts as installed.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "module_path.h"
#include "player_panel.h"

namespace radio_test {
namespace {

constexpr int kRate = 22050;
constexpr size_t kClickSamples = 127;  // the click's data chunk: 127 one-byte samples

class Sound : public PlayerPanel {
protected:
    void SetUp() override {
        sink("RADIO_MEDIA_SINK", "song.raw");
        sink("RADIO_CLICK_SINK", "click.raw");
        setenv("RADIO_CD_SINK", "fakesink", 1);
    }
    void TearDown() override {
        if (host_.has_instance(player_)) host_.remove(player_);
        for (int fd : raw_files_) close(fd);
        unsetenv("RADIO_MEDIA_SINK");
        unsetenv("RADIO_CLICK_SINK");
        unsetenv("RADIO_CD_SINK");
    }

    void place() { ASSERT_TRUE(place_player(module_path("radio"))); }

    // The sink the variable names writes what arrives, as 16-bit mono samples at 22050 a
    // second in real time, to the end of the raw file (opened for appending, since a song
    // started again would empty a file a file sink opened).
    void sink(const char* variable, const std::string& raw_name) {
        const int fd = open(folder_.path(raw_name).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        raw_files_.push_back(fd);
        const std::string description =
            "audioconvert ! audioresample ! audio/x-raw,format=S16LE,channels=1,rate=22050 ! "
            "fdsink sync=true fd=" + std::to_string(fd);
        setenv(variable, description.c_str(), 1);
    }

    std::vector<int16_t> samples_of(const std::string& raw_name) const {
        std::ifstream in(folder_.path(raw_name), std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<int16_t> samples(bytes.size() / 2);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = int16_t(uint8_t(bytes[2 * i]) | uint8_t(bytes[2 * i + 1]) << 8);
        return samples;
    }

    // Panel frames for that long, one every 10 ms.
    void run_for(double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // Frames until the raw file holds at least that many samples, or the time is up.
    size_t run_until_samples(const std::string& raw_name, size_t count, double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (samples_of(raw_name).size() < count && std::chrono::steady_clock::now() < end) {
            frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return samples_of(raw_name).size();
    }

    std::vector<int> raw_files_;
};

int peak_of(const std::vector<int16_t>& samples, size_t first, size_t last) {
    int peak = 0;
    for (size_t i = first; i < last && i < samples.size(); ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
}

// How often the samples go from at least `quiet` samples of silence to sound.
int sound_onsets(const std::vector<int16_t>& samples, size_t quiet) {
    int onsets = 0;
    size_t silent_run = quiet;  // the start counts as after silence
    for (int16_t sample : samples) {
        if (std::abs(int(sample)) <= 2) {
            ++silent_run;
        } else {
            if (silent_run >= quiet) ++onsets;
            silent_run = 0;
        }
    }
    return onsets;
}

double amplitude(int32_t hundredths_of_db) { return std::pow(10.0, hundredths_of_db / 2000.0); }

TEST_F(Sound, TheSelectedSongPlaysAtTheFileVolumeAndStartsAgainAtItsEnd) {
    constexpr int kPeak = 16000;
    folder_.write("Sound/song0.wav", tone_song(0.05, 2.0, 1000));
    folder_.write("Sound/song3.wav", tone_song(0.3, 0.4, kPeak));
    place();
    click(kFmKey);
    click(preset(4));
    click(kPowerKey);
    run_for(2.6);
    click(kPowerKey);
    const std::vector<int16_t> samples = samples_of("song.raw");
    ASSERT_GT(samples.size(), size_t(kRate));
    // 0.7 s a round: at least three rounds in 2.6 s, each starting after its lead-in.
    EXPECT_GE(sound_onsets(samples, size_t(0.2 * kRate)), 3);
    EXPECT_NEAR(peak_of(samples, 0, samples.size()), kPeak * amplitude(-2000), 120);
}

TEST_F(Sound, TheVolumeKeysMakeThePlayingSongSofterAndLouder) {
    constexpr int kPeak = 20000;
    folder_.write("Sound/song0.wav", tone_song(0.0, 8.0, kPeak));
    place();
    click(kAmKey);
    click(kPowerKey);
    run_until_samples("song.raw", size_t(0.8 * kRate), 5.0);
    const size_t at_minus_20 = samples_of("song.raw").size();

    click_times(kVolumeDownKey, 10);  // -3500
    run_until_samples("song.raw", at_minus_20 + size_t(0.8 * kRate), 5.0);
    const size_t at_minus_35 = samples_of("song.raw").size();

    click_times(kVolumeUpKey, 20);  // -500
    run_until_samples("song.raw", at_minus_35 + size_t(0.8 * kRate), 5.0);
    click(kPowerKey);

    // The last 0.3 s of each stretch, well after the change took effect.
    const std::vector<int16_t> samples = samples_of("song.raw");
    const size_t tail = size_t(0.3 * kRate);
    ASSERT_GE(samples.size(), at_minus_35 + size_t(0.8 * kRate));
    EXPECT_NEAR(peak_of(samples, at_minus_20 - tail, at_minus_20), kPeak * amplitude(-2000), 120);
    EXPECT_NEAR(peak_of(samples, at_minus_35 - tail, at_minus_35), kPeak * amplitude(-3500), 60);
    EXPECT_NEAR(peak_of(samples, samples.size() - tail, samples.size()), kPeak * amplitude(-500), 400);
}

TEST_F(Sound, EveryKeyButTheVolumeKeysClicks) {
    folder_.write("Sound/song0.wav", tone_song(0.0, 1.0, 1000));
    place();
    const Key keys[] = {kDoorKey, kCdKey, kFmKey, kAmKey, preset(1), preset(2),
                        preset(3), preset(4), preset(5), preset(6), kPowerKey, kDoorKey,
                        kPowerKey};
    for (const Key& key : keys) {
        click(key);
        run_for(0.02);
    }
    const size_t expected = std::size(keys) * kClickSamples;
    EXPECT_EQ(run_until_samples("click.raw", expected, 5.0), expected);

    click_times(kVolumeDownKey, 5);
    click_times(kVolumeUpKey, 5);
    click(kPowerKey);
    click_times(kVolumeDownKey, 5);
    click_times(kVolumeUpKey, 5);
    run_for(0.5);
    EXPECT_EQ(samples_of("click.raw").size(), expected + kClickSamples);  // the power key's
}

// A song file that is there but does not decode is not installed.
TEST_F(Sound, OnlySongsThatDecodeCountAsInstalled) {
    folder_.write("Sound/song0.wav", tone_song(0.0, 0.3, 1000));
    folder_.write("Sound/song1.wav", tune::Bytes{'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'n', 'g'});
    folder_.write("Sound/song1.mid", tune::Bytes{'M', 'T', 'h', 'd'});
    folder_.write("Sound/song2.mp3", tune::Bytes(4000, 0));
    folder_.write("Sound/song2.wav", tone_song(0.0, 0.3, 1000));
    place();
    EXPECT_EQ(notices_, (std::vector<std::string>{"song1 not installed", "song3 not installed",
                                                  "song4 not installed", "song5 not installed"}));
}

// The demo songs the build installs beside the programs are all found from there.
TEST_F(Sound, TheDemoSongsAreAllInstalled) {
    std::filesystem::current_path(std::string(PANEL_MODULE_DIR) + "/../bin");
    place();
    EXPECT_EQ(notices_, std::vector<std::string>{});
    host_.remove(player_);
    std::filesystem::current_path(folder_.path());
}

}  // namespace
}  // namespace radio_test
