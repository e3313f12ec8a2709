// FSSound as the altitude preselector uses it: load "Sound\dingdong.wav" into a handle, play
// the handle, and what arrives in the audio sink.
#include <fssound/fssound.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "sound_test_support.h"

namespace sound_test {
namespace {

// The tests run one after another in one process; each leaves nothing playing.
class FsSound : public ::testing::Test {
protected:
    // Every test ends by waiting until nothing plays, so that a sound left by one test cannot
    // reach the sink of the next; 1 means quiet came within the limit.
    void TearDown() override { EXPECT_EQ(fssound_wait_quiet(20000), 1); }

    // Loads a wave and plays it into a fresh file; returns what arrived.
    sound_core::WaveSound play_and_capture(const std::string& wave_path) {
        fssound_handle handle = 0;
        // EXPECT is used because ASSERT cannot be used in a function that returns a value, so a
        // failed load still goes on to play.
        EXPECT_EQ(fssound_load(&handle, wave_path.c_str()), 1) << wave_path;
        const std::string captured = fresh_path("captured.wav");
        // The sink is chosen after the load and stays set through the play and the wait; the
        // capture file is read only once nothing plays, so it is complete.
        CaptureTo sink(captured);
        EXPECT_NE(fssound_play(handle, 0), 0);
        EXPECT_EQ(fssound_wait_quiet(20000), 1);
        return read_wave(captured);
    }
};

TEST_F(FsSound, LoadsTheChimeByItsFullPath) {
    fssound_handle handle = 0;
    EXPECT_EQ(fssound_load(&handle, kChime.c_str()), 1);
    // A failed load leaves 0 in the handle, so a nonzero handle marks success.
    EXPECT_NE(handle, 0u);
}

TEST_F(FsSound, PlayDeliversEveryFrameOfTheChimeToTheSink) {
    const sound_core::WaveSound chime = read_wave(kChime);
    const sound_core::WaveSound arrived = play_and_capture(kChime);
    EXPECT_EQ(arrived.rate, chime.rate);
    EXPECT_EQ(arrived.channels, chime.channels);
    EXPECT_EQ(arrived.frames(), chime.frames());
    // The bytes must match exactly, so the chime passes through unmixed and unconverted.
    EXPECT_TRUE(arrived.samples == chime.samples) << "the samples changed on the way";
    EXPECT_GT(tone_level(arrived, 660, 0.02, 0.4), 0.1) << "the ding did not arrive";
}

// The gauge names the chime relative to the simulator's folder, with a backslash.
TEST_F(FsSound, FindsTheGaugesRelativePathInTheFolderThePanelRunsFrom) {
    // kPanelFolder is PANEL_SOUND_DIR/.., so the chime is its Sound/dingdong.wav.
    WorkingDirectory panel_folder(kPanelFolder);
    // The backslash, slash and leading ".\" spellings must all resolve to the same file.
    for (const char* path : {"Sound\\dingdong.wav", "Sound/dingdong.wav", ".\\Sound\\dingdong.wav"}) {
        fssound_handle handle = 0;
        EXPECT_EQ(fssound_load(&handle, path), 1) << path;
        EXPECT_NE(handle, 0u) << path;
    }
}

TEST_F(FsSound, TakesARelativePathFromTheWorkingDirectoryNotFromTheLibrary) {
    const std::string folder = fresh_path("panel");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    WorkingDirectory elsewhere(folder);
    // The handle starts at 7 so that the check shows a failed load writes 0 into it.
    fssound_handle handle = 7;
    EXPECT_EQ(fssound_load(&handle, "Sound\\dingdong.wav"), 0) << "no Sound folder here";
    EXPECT_EQ(handle, 0u);

    ASSERT_EQ(mkdir((folder + "/Sound").c_str(), 0755), 0);
    // A quarter-second 440 Hz tone (5512 frames) differs in length from the chime, which lasts 0.8
    // to 1.6 s, so the frame count shows which file played.
    ASSERT_TRUE(sound_core::write_wave_file(folder + "/Sound/dingdong.wav", tone(440, 0.25)));
    const sound_core::WaveSound arrived = play_and_capture("Sound\\dingdong.wav");
    EXPECT_EQ(arrived.frames(), tone(440, 0.25).frames()) << "played some other file";
    EXPECT_GT(tone_level(arrived, 440, 0, 0.25), 0.4);
}

struct UnloadableCase {
    const char* name;
    // The parameter type used by the FsSoundUnloadable cases below.
    std::string bytes;  // the file's contents; no file at all when `missing`
    bool missing = false;
};

// Lets googletest print a case by its name.
std::ostream& operator<<(std::ostream& out, const UnloadableCase& c) { return out << c.name; }

// A valid 16-bit mono wave image with one field of its "fmt " record changed.
std::string wave_with(size_t offset, uint16_t value) {
    // The value is written low byte first. The cases use it on the format tag at offset 20, the
    // channel count at 22 and the bits per sample at 34 of the 44-byte header.
    std::vector<uint8_t> bytes = sound_core::wave_file_bytes(tone(440, 0.1));
    bytes[offset] = static_cast<uint8_t>(value);
    bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
    return std::string(bytes.begin(), bytes.end());
}

std::string wave_header_only() {
    std::vector<uint8_t> bytes = sound_core::wave_file_bytes(tone(440, 0.1));
    // 44 bytes keep the RIFF header, the "fmt " chunk and the data chunk header; bytes 40 to 43
    // are the data chunk's size.
    bytes.resize(44);
    bytes[40] = bytes[41] = bytes[42] = bytes[43] = 0;  // data chunk of no bytes
    return std::string(bytes.begin(), bytes.end());
}

std::string wave_without_data() {
    std::vector<uint8_t> bytes = sound_core::wave_file_bytes(tone(440, 0.1));
    // 36 bytes are the 12-byte RIFF header and the 24-byte "fmt " chunk, so the RIFF size is 4 +
    // 24 = 28.
    bytes.resize(36);
    bytes[4] = 28;  // RIFF size: "WAVE" and the "fmt " chunk
    bytes[5] = bytes[6] = bytes[7] = 0;
    return std::string(bytes.begin(), bytes.end());
}

// Deriving from FsSound keeps the quiet check of its TearDown.
class FsSoundUnloadable : public FsSound, public ::testing::WithParamInterface<UnloadableCase> {};

TEST_P(FsSoundUnloadable, LoadReportsFailureAndNoHandle) {
    const std::string path = fresh_path("unloadable.wav");
    if (!GetParam().missing) write_bytes(path, GetParam().bytes);
    // Starting at 12 shows that a failed load clears the handle.
    fssound_handle handle = 12;
    // Any result but 1 counts as failure here.
    EXPECT_NE(fssound_load(&handle, path.c_str()), 1);
    EXPECT_EQ(handle, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FsSoundUnloadable,
    ::testing::Values(UnloadableCase{"missing", "", true}, UnloadableCase{"empty", ""},
                      UnloadableCase{"text", "Sound\\dingdong.wav is not here\n"},
                      UnloadableCase{"no data chunk", wave_without_data()},
                      UnloadableCase{"no frames", wave_header_only()},
                      UnloadableCase{"ADPCM", wave_with(20, 2)},
                      UnloadableCase{"six channels", wave_with(22, 6)},
                      UnloadableCase{"12 bits", wave_with(34, 12)}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "no data chunk" becomes
        // "no_data_chunk". The cast avoids passing a negative char to isalnum.
        std::string name = info.param.name;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST_F(FsSound, LoadWithoutAHandleWordOrPathReportsFailure) {
    EXPECT_EQ(fssound_load(nullptr, kChime.c_str()), 0);
    fssound_handle handle = 5;
    // Even with no path, the load writes 0 into the handle it was given.
    EXPECT_EQ(fssound_load(&handle, nullptr), 0);
    EXPECT_EQ(handle, 0u);
}

// The gauge loads the chime again whenever a play fails; that must never run out of handles.
TEST_F(FsSound, LoadingTheSamePathAgainKeepsItsHandle) {
    fssound_handle first = 0;
    ASSERT_EQ(fssound_load(&first, kChime.c_str()), 1);
    // 200 loads are more than the 64 slots the handle values run to, so handing out a new handle
    // per load would fail partway.
    for (int i = 0; i < 200; ++i) {
        fssound_handle again = 0;
        ASSERT_EQ(fssound_load(&again, kChime.c_str()), 1) << "load " << i;
        ASSERT_EQ(again, first);
    }
}

TEST_F(FsSound, EachHandlePlaysItsOwnSound) {
    const std::string low = fresh_path("low.wav");
    const std::string high = fresh_path("high.wav");
    ASSERT_TRUE(sound_core::write_wave_file(low, tone(300, 0.2)));
    ASSERT_TRUE(sound_core::write_wave_file(high, tone(1200, 0.3)));
    fssound_handle low_handle = 0, high_handle = 0;
    ASSERT_EQ(fssound_load(&low_handle, low.c_str()), 1);
    ASSERT_EQ(fssound_load(&high_handle, high.c_str()), 1);
    EXPECT_NE(low_handle, high_handle);

    const std::string low_out = fresh_path("low_out.wav");
    const std::string high_out = fresh_path("high_out.wav");
    {
        CaptureTo sink(high_out);
        EXPECT_NE(fssound_play(high_handle, 0), 0);
    }
    {
        CaptureTo sink(low_out);
        EXPECT_NE(fssound_play(low_handle, 0), 0);
    }
    ASSERT_EQ(fssound_wait_quiet(20000), 1);
    EXPECT_GT(tone_level(read_wave(high_out), 1200, 0, 0.3), 0.4);
    // The high output must hold no trace of the low tone, and the low output must be exactly 0.2 s
    // long (4410 frames).
    EXPECT_LT(tone_level(read_wave(high_out), 300, 0, 0.3), 0.01);
    EXPECT_GT(tone_level(read_wave(low_out), 300, 0, 0.2), 0.4);
    EXPECT_EQ(read_wave(low_out).frames(), tone(300, 0.2).frames());
}

// Playing must not hold up the panel frame until the chime has rung out.
TEST_F(FsSound, PlayReturnsWhileTheChimeGoesOn) {
    fssound_handle handle = 0;
    ASSERT_EQ(fssound_load(&handle, kChime.c_str()), 1);
    const std::string captured = fresh_path("real_time.wav");
    // A real-time sink makes the chime take about its own length to play.
    CaptureTo sink(captured, /*real_time=*/true);
    EXPECT_NE(fssound_play(handle, 0), 0);
    // wait_quiet(0) returns 0 while a sound is still playing.
    EXPECT_EQ(fssound_wait_quiet(0), 0) << "the chime had already played out when play returned";
    ASSERT_EQ(fssound_wait_quiet(20000), 1);
    EXPECT_EQ(read_wave(captured).frames(), read_wave(kChime).frames());
}

// Alerts of both alerters in one frame play two chimes at once.
TEST_F(FsSound, TwoChimesInOneFrameBothPlayInFull) {
    fssound_handle handle = 0;
    ASSERT_EQ(fssound_load(&handle, kChime.c_str()), 1);
    const std::string first = fresh_path("first.wav");
    const std::string second = fresh_path("second.wav");
    {
        // The second play starts while the first still plays at a sound card's pace, so both run
        // at once.
        CaptureTo sink(first, /*real_time=*/true);
        EXPECT_NE(fssound_play(handle, 0), 0);
    }
    {
        CaptureTo sink(second, /*real_time=*/true);
        EXPECT_NE(fssound_play(handle, 0), 0);
    }
    ASSERT_EQ(fssound_wait_quiet(20000), 1);
    const sound_core::WaveSound chime = read_wave(kChime);
    EXPECT_TRUE(read_wave(first).samples == chime.samples);
    EXPECT_TRUE(read_wave(second).samples == chime.samples);
}

class FsSoundBadHandle : public FsSound, public ::testing::WithParamInterface<fssound_handle> {};

TEST_P(FsSoundBadHandle, PlayReportsZeroAndNothingArrives) {
    fssound_handle loaded = 0;
    ASSERT_EQ(fssound_load(&loaded, kChime.c_str()), 1);
    // A bad handle value must not be the one the chime loaded into.
    ASSERT_NE(loaded, GetParam());
    const std::string captured = fresh_path("bad_handle.wav");
    CaptureTo sink(captured);
    EXPECT_EQ(fssound_play(GetParam(), 0), 0);
    EXPECT_EQ(fssound_wait_quiet(20000), 1);
    // With a bad handle no sink is opened, so no capture file appears.
    EXPECT_FALSE(file_exists(captured));
}

// 64 is the last slot, which these tests never fill.
INSTANTIATE_TEST_SUITE_P(Handles, FsSoundBadHandle,
                         ::testing::Values(0u, 64u, 65u, 12345u, 0xffffffffu));

struct NoDeviceCase {
    const char* name;
    std::string sink;
};

std::ostream& operator<<(std::ostream& out, const NoDeviceCase& c) { return out << c.name; }

class FsSoundNoDevice : public FsSound, public ::testing::WithParamInterface<NoDeviceCase> {};

// Without a way to play, play reports 0 at once, says nothing, and leaves nothing behind.
TEST_P(FsSoundNoDevice, PlayFailsQuietly) {
    fssound_handle handle = 0;
    ASSERT_EQ(fssound_load(&handle, kChime.c_str()), 1);
    // The sink is set after the load, so only the play meets the missing device.
    ScopedVariable sink("PANEL_AUDIO_SINK", GetParam().sink);
    // The capture starts before the play, so anything the failed play prints is caught.
    StandardErrorCapture errors;
    EXPECT_EQ(fssound_play(handle, 0), 0);
    EXPECT_EQ(fssound_wait_quiet(0), 1) << "a failed play left a sound behind";
    EXPECT_EQ(errors.text(), "");
}

// The cases are an ALSA device that does not exist, an element name that does not exist, and a
// file in a folder that does not exist.
INSTANTIATE_TEST_SUITE_P(
    Sinks, FsSoundNoDevice,
    ::testing::Values(NoDeviceCase{"MissingAlsaDevice", "alsasink device=panel_test_no_such_pcm"},
                      NoDeviceCase{"UnknownElement", "panel_test_no_such_sink"},
                      NoDeviceCase{"UnwritableFile",
                                   "wavenc ! filesink location=/nonexistent/panel/out.wav"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sound_test
