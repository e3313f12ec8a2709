// The wave writer: the layout of what it writes (the chime and the demo songs without a
// "fact" chunk, the player's click with one), and every sample format read back as written.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "sound_core/wave_sound.h"

namespace {

using Bytes = std::vector<uint8_t>;
using sound_core::FactChunk;
using sound_core::SampleFormat;
using sound_core::WaveSound;

// Reads a little-endian 32-bit field. The top byte is widened to uint32_t before the shift by 24,
// so a byte of 0x80 or more does not shift into the sign bit of int.
uint32_t u32_at(const Bytes& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}
// Reads a little-endian 16-bit field, such as the format tag, channel count, block alignment or
// bit depth.
uint16_t u16_at(const Bytes& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }
// Reads the four bytes of a chunk id as text, so a test can compare it with "RIFF", "fmt ", "fact"
// or "data".
std::string id_at(const Bytes& b, size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

// Fills frames × frame_bytes sample bytes with the low byte of i*13+5 (5, 18, 31, …), so a
// dropped, doubled or shifted byte changes the comparison.
WaveSound sound_of(SampleFormat format, int channels, int rate, size_t frames) {
    WaveSound sound = sound_core::empty_wave_sound(format, channels, rate);
    for (size_t i = 0; i < frames * sound.frame_bytes; ++i) sound.samples.push_back(uint8_t(i * 13 + 5));
    return sound;
}

// Three stereo 16-bit frames are 3 × 4 = 12 data bytes after a 44-byte header: 12 for RIFF/WAVE,
// 8+16 for "fmt " and 8 for the "data" header. The byte rate is 44100 × 4 = 176400, and the block
// alignment is 2 channels × 2 bytes.
TEST(WaveWriter, WritesHeaderFormatAndData) {
    const WaveSound sound = sound_of(SampleFormat::signed16, 2, 44100, 3);
    const Bytes wave = sound_core::wave_file_bytes(sound);
    ASSERT_EQ(wave.size(), 44u + 12);
    EXPECT_EQ(id_at(wave, 0), "RIFF");
    // The RIFF size counts everything after its own 8-byte header: 56 − 8 = 48.
    EXPECT_EQ(u32_at(wave, 4), wave.size() - 8);
    EXPECT_EQ(id_at(wave, 8), "WAVE");
    EXPECT_EQ(id_at(wave, 12), "fmt ");
    EXPECT_EQ(u32_at(wave, 16), 16u);
    EXPECT_EQ(u16_at(wave, 20), 1);  // PCM
    EXPECT_EQ(u16_at(wave, 22), 2);
    EXPECT_EQ(u32_at(wave, 24), 44100u);
    EXPECT_EQ(u32_at(wave, 28), 44100u * 4);
    EXPECT_EQ(u16_at(wave, 32), 4);
    EXPECT_EQ(u16_at(wave, 34), 16);
    EXPECT_EQ(id_at(wave, 36), "data");
    EXPECT_EQ(u32_at(wave, 40), 12u);
    EXPECT_EQ(Bytes(wave.begin() + 44, wave.end()), sound.samples);
}

// The player's click: 184 bytes, the frame count in "fact", an odd data chunk and its pad byte.
TEST(WaveWriter, FactChunkCarriesTheFrameCount) {
    // The 127 mono 8-bit frames are 127 bytes. The layout is 12 + 24 ("fmt ") + 12 ("fact" with a
    // 4-byte count) + 8 ("data" header) + 127 + 1 pad = 184, and 184 − 8 = 176 for the RIFF size.
    const WaveSound click = sound_of(SampleFormat::unsigned8, 1, 22050, 127);
    const Bytes wave = sound_core::wave_file_bytes(click, FactChunk::frame_count);
    ASSERT_EQ(wave.size(), 184u);
    EXPECT_EQ(u32_at(wave, 4), 176u);
    EXPECT_EQ(u16_at(wave, 32), 1);  // block alignment
    EXPECT_EQ(u16_at(wave, 34), 8);
    EXPECT_EQ(id_at(wave, 36), "fact");
    EXPECT_EQ(u32_at(wave, 40), 4u);
    EXPECT_EQ(u32_at(wave, 44), 127u);
    EXPECT_EQ(id_at(wave, 48), "data");
    // The data size field counts only the 127 sample bytes; the pad byte that makes the chunk even
    // is not included.
    EXPECT_EQ(u32_at(wave, 52), 127u);
    // The samples run from the end of the "data" header up to, but not including, the trailing pad
    // byte.
    EXPECT_EQ(Bytes(wave.begin() + 56, wave.end() - 1), click.samples);
    EXPECT_EQ(wave.back(), 0);
}

// Two mono float32 frames: the format tag becomes 3 instead of PCM's 1, with 4-byte blocks of 32
// bits.
TEST(WaveWriter, FloatSamplesAreFormatThree) {
    const Bytes wave = sound_core::wave_file_bytes(sound_of(SampleFormat::float32, 1, 8000, 2));
    EXPECT_EQ(u16_at(wave, 20), 3);
    EXPECT_EQ(u16_at(wave, 32), 4);
    EXPECT_EQ(u16_at(wave, 34), 32);
}

// One round-trip case. Its name serves both as the printed value and as the generated test's name.
struct RoundTrip {
    const char* name;
    WaveSound sound;
    FactChunk fact;
};

// Lets gtest print a failing case by its name instead of dumping the whole sound.
void PrintTo(const RoundTrip& c, std::ostream* out) { *out << c.name; }

class WaveRoundTrip : public testing::TestWithParam<RoundTrip> {};

// Writes the sound with the case's fact-chunk choice, then parses the bytes back. Every header
// field and every sample byte must come back unchanged.
TEST_P(WaveRoundTrip, ReadsBackAsWritten) {
    const WaveSound& written = GetParam().sound;
    const Bytes wave = sound_core::wave_file_bytes(written, GetParam().fact);
    WaveSound read;
    ASSERT_TRUE(sound_core::parse_wave(wave.data(), wave.size(), &read));
    EXPECT_EQ(read.format, written.format);
    EXPECT_EQ(read.channels, written.channels);
    EXPECT_EQ(read.rate, written.rate);
    EXPECT_EQ(read.frame_bytes, written.frame_bytes);
    EXPECT_EQ(read.samples, written.samples);
}

// The cases cover each sample format, mono and stereo, and files with and without "fact". The
// 127-byte click and the 5 × 3 = 15-byte 24-bit data are odd, so both need a pad byte. The lambda
// turns each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Formats, WaveRoundTrip,
    testing::Values(RoundTrip{"u8_mono_click", sound_of(SampleFormat::unsigned8, 1, 22050, 127),
                              FactChunk::frame_count},
                    RoundTrip{"s16_mono", sound_of(SampleFormat::signed16, 1, 22050, 50),
                              FactChunk::omitted},
                    RoundTrip{"s16_stereo", sound_of(SampleFormat::signed16, 2, 48000, 7),
                              FactChunk::omitted},
                    RoundTrip{"s24_mono_odd_data", sound_of(SampleFormat::signed24, 1, 96000, 5),
                              FactChunk::omitted},
                    RoundTrip{"s32_stereo", sound_of(SampleFormat::signed32, 2, 8000, 4),
                              FactChunk::frame_count},
                    RoundTrip{"float_stereo", sound_of(SampleFormat::float32, 2, 44100, 9),
                              FactChunk::omitted}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

// Checks the file path against the in-memory writer byte for byte. Reading must fail once the file
// is removed, and writing must fail under a directory that does not exist.
TEST(WaveFile, WritesTheBytesAndReadsThemBack) {
    const std::string path = testing::TempDir() + "/sound_core_wave_file_test.wav";
    const WaveSound sound = sound_of(SampleFormat::signed16, 1, 11025, 21);
    ASSERT_TRUE(sound_core::write_wave_file(path, sound, FactChunk::frame_count));
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    // 1024 bytes is more than the file holds: 21 mono 16-bit frames give 42 data bytes, 98 bytes
    // in all with "fact". The resize then keeps only what fread returned.
    Bytes on_disk(1024);
    on_disk.resize(std::fread(on_disk.data(), 1, on_disk.size(), file));
    std::fclose(file);
    EXPECT_EQ(on_disk, sound_core::wave_file_bytes(sound, FactChunk::frame_count));
    WaveSound read;
    ASSERT_TRUE(sound_core::read_wave_file(path, &read));
    EXPECT_EQ(read.samples, sound.samples);
    std::remove(path.c_str());
    EXPECT_FALSE(sound_core::read_wave_file(path, &read)) << "no file left to read";
    EXPECT_FALSE(sound_core::write_wave_file(path + ".missing/inside.wav", sound));
}

}  // namespace
