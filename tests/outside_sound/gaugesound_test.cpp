// GaugeSound loaded at run time and used through the functions it exports by name, as the
// switch panel does: plays reach the sink, stops and TerminateSounds end them.
#include <dlfcn.h>
#include <gaugesound/gaugesound.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "sound_test_support.h"

namespace sound_test {
namespace {

using WaitQuietFunction = int (*)(int);

// Holds the dlopen handle and the functions found by name; a pointer stays null if its lookup
// failed.
struct GaugeSoundLibrary {
    void* handle = nullptr;
    GaugePlaySoundFunction play = nullptr;
    GaugeStopSoundFunction stop = nullptr;
    TerminateSoundsFunction terminate = nullptr;
    WaitQuietFunction wait_quiet = nullptr;
};

GaugeSoundLibrary open_library() {
    GaugeSoundLibrary library;
    // RTLD_NOW resolves every symbol at open, so missing dependencies fail here; RTLD_LOCAL keeps
    // the library's symbols out of the global scope.
    library.handle = dlopen(GAUGESOUND_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE(library.handle, nullptr) << dlerror();
    // On failure the pointers stay null, and the ASSERTs in SetUp end the test.
    if (library.handle == nullptr) return library;
    library.play = reinterpret_cast<GaugePlaySoundFunction>(dlsym(library.handle, "GaugePlaySound"));
    library.stop = reinterpret_cast<GaugeStopSoundFunction>(dlsym(library.handle, "GaugeStopSound"));
    library.terminate =
        reinterpret_cast<TerminateSoundsFunction>(dlsym(library.handle, "TerminateSounds"));
    library.wait_quiet =
        reinterpret_cast<WaitQuietFunction>(dlsym(library.handle, "gaugesound_wait_quiet"));
    return library;
}

class GaugeSound : public ::testing::Test {
protected:
    void SetUp() override {
        library_ = open_library();
        ASSERT_NE(library_.play, nullptr);
        ASSERT_NE(library_.stop, nullptr);
        ASSERT_NE(library_.terminate, nullptr);
        ASSERT_NE(library_.wait_quiet, nullptr);
    }

    // Terminate comes first, so that repeating sounds end and the wait does not run to its limit;
    // each step checks for null because SetUp may have stopped partway.
    void TearDown() override {
        if (library_.terminate != nullptr) library_.terminate();
        if (library_.wait_quiet != nullptr) {
            EXPECT_EQ(library_.wait_quiet(20000), 1);
        }
        if (library_.handle != nullptr) dlclose(library_.handle);
    }

    // A short tone file that repeats into a sink running at a sound card's pace.
    int play_repeating(const std::string& wave, const std::string& captured) {
        // The CaptureTo ends when this returns, so the sink is fixed when the play starts and the
        // sound keeps writing to `captured`.
        CaptureTo sink(captured, /*real_time=*/true);
        return library_.play(wave.c_str(), nullptr, GAUGESOUND_REPEAT);
    }

    // Waits until a capture file holds at least `bytes`; false after 20 seconds.
    static bool grows_to(const std::string& path, long bytes) {
        // 2000 checks at 10 ms each make the 20 seconds.
        for (int i = 0; i < 2000; ++i) {
            if (file_size(path) >= bytes) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    GaugeSoundLibrary library_;
};

TEST_F(GaugeSound, PlaysTheChimeIntoTheSink) {
    WorkingDirectory panel_folder(kPanelFolder);
    const std::string captured = fresh_path("gauge_chime.wav");
    {
        CaptureTo sink(captured);
        EXPECT_EQ(library_.play("Sound\\dingdong.wav", nullptr, 0), 1);
    }
    ASSERT_EQ(library_.wait_quiet(20000), 1);
    const sound_core::WaveSound chime = read_wave(kChime);
    const sound_core::WaveSound arrived = read_wave(captured);
    EXPECT_EQ(arrived.frames(), chime.frames());
    EXPECT_TRUE(arrived.samples == chime.samples);
}

TEST_F(GaugeSound, AMissingFileDoesNotPlay) {
    const std::string captured = fresh_path("missing.wav");
    CaptureTo sink(captured);
    // Both a path with no file and a null path return 0 and open no sink.
    EXPECT_EQ(library_.play(fresh_path("nothing_here.wav").c_str(), nullptr, 0), 0);
    EXPECT_EQ(library_.play(nullptr, nullptr, 0), 0);
    EXPECT_EQ(library_.wait_quiet(20000), 1);
    EXPECT_FALSE(file_exists(captured));
}

TEST_F(GaugeSound, ARepeatingSoundGoesOnPastItsEnd) {
    const std::string wave = fresh_path("short.wav");
    ASSERT_TRUE(sound_core::write_wave_file(wave, tone(500, 0.1)));
    const std::string captured = fresh_path("repeating.wav");
    ASSERT_EQ(play_repeating(wave, captured), 1);
    // 0.1 s of tone is 2205 frames, or 4410 bytes, so three passes after the 44-byte header make
    // 13274 bytes.
    const long three_passes = 44 + 3 * static_cast<long>(tone(500, 0.1).samples.size());
    EXPECT_TRUE(grows_to(captured, three_passes)) << "size " << file_size(captured);
    EXPECT_EQ(library_.wait_quiet(0), 0) << "it stopped by itself";
}

TEST_F(GaugeSound, TerminateSoundsStopsEverySound) {
    const std::string low = fresh_path("low.wav");
    const std::string high = fresh_path("high.wav");
    ASSERT_TRUE(sound_core::write_wave_file(low, tone(300, 0.1)));
    ASSERT_TRUE(sound_core::write_wave_file(high, tone(900, 0.1)));
    const std::string low_out = fresh_path("low_out.wav");
    const std::string high_out = fresh_path("high_out.wav");
    ASSERT_EQ(play_repeating(low, low_out), 1);
    ASSERT_EQ(play_repeating(high, high_out), 1);
    // Waiting for 1000 bytes in each file shows that both sounds are playing before they are
    // terminated.
    ASSERT_TRUE(grows_to(low_out, 1000));
    ASSERT_TRUE(grows_to(high_out, 1000));

    // TerminateSounds returns how many sounds it stopped.
    EXPECT_EQ(library_.terminate(), 2);
    EXPECT_EQ(library_.wait_quiet(0), 1) << "a sound still plays";
    const long low_size = file_size(low_out), high_size = file_size(high_out);
    // If the file sizes are unchanged after 300 ms, no samples still arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(file_size(low_out), low_size) << "samples still arrive";
    EXPECT_EQ(file_size(high_out), high_size) << "samples still arrive";
    EXPECT_EQ(library_.terminate(), 0) << "nothing was left to stop";
}

TEST_F(GaugeSound, GaugeStopSoundStopsOnlyThatFile) {
    const std::string low = fresh_path("low.wav");
    const std::string high = fresh_path("high.wav");
    ASSERT_TRUE(sound_core::write_wave_file(low, tone(300, 0.1)));
    ASSERT_TRUE(sound_core::write_wave_file(high, tone(900, 0.1)));
    const std::string high_out = fresh_path("high_out.wav");
    ASSERT_EQ(play_repeating(low, fresh_path("low_out.wav")), 1);
    ASSERT_EQ(play_repeating(high, high_out), 1);

    // GaugeStopSound takes the file path and returns 1 only when it stopped a sound.
    EXPECT_EQ(library_.stop(low.c_str()), 1);
    EXPECT_EQ(library_.stop(low.c_str()), 0) << "stopped twice";
    EXPECT_EQ(library_.wait_quiet(0), 0) << "the other sound stopped too";
    const long high_size = file_size(high_out);
    // 4410 more bytes are 0.1 s of 16-bit mono sound at 22050 frames a second.
    EXPECT_TRUE(grows_to(high_out, high_size + 4410)) << "the other sound no longer plays";
    EXPECT_EQ(library_.terminate(), 1);
}

// The switch panel releases the library at teardown; a panel opened again loads it again.
TEST_F(GaugeSound, PlaysAgainAfterTerminateReleaseAndReload) {
    // Nothing is playing yet, so terminate returns 0. library_ is then replaced, so TearDown
    // closes the handle from the second open.
    EXPECT_EQ(library_.terminate(), 0);
    ASSERT_EQ(dlclose(library_.handle), 0);
    library_ = open_library();
    ASSERT_NE(library_.play, nullptr);
    const std::string captured = fresh_path("again.wav");
    {
        CaptureTo sink(captured);
        EXPECT_EQ(library_.play(kChime.c_str(), nullptr, 0), 1);
    }
    ASSERT_EQ(library_.wait_quiet(20000), 1);
    EXPECT_EQ(read_wave(captured).frames(), read_wave(kChime).frames());
}

}  // namespace
}  // namespace sound_test
