// Wave files: the one reader and the one writer of RIFF WAVE files, for the player's click,
// the outside sound libraries and the build tools that make the sounds.
//
// Layout: bytes 0..3 "RIFF", 4..7 the RIFF size s (little-endian), 8..11 "WAVE", then chunks
// up to byte 8 + s, each a 4-byte identifier, a 4-byte little-endian size and the body, every
// body padded to an even length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sound_core {

// The "fmt " and "data" chunks of a wave, pointing into the bytes they were found in.
struct WaveChunks {
    const uint8_t* format = nullptr;  // body of "fmt ": the wave format record
    uint32_t format_size = 0;         // at least 14
    const uint8_t* data = nullptr;    // body of "data": the samples
    uint32_t data_size = 0;
};

// Finds the first "fmt " and the first "data" chunk; every other chunk is skipped. True when
// both are there and the format record has at least 14 bytes; false (and *chunks cleared)
// otherwise. `bytes` may be null when `size` is 0.
//
// Nothing is read outside the given bytes. The chunks end at the RIFF size, or where the bytes
// end when the RIFF size claims more than they hold or is too small to hold even "WAVE" (a
// size never filled in). A chunk that claims more bytes than remain is taken as far as the
// bytes go: a wave cut short keeps the samples it still holds. A chunk header cut short, or a
// missing pad byte after the last body, ends the walk.
bool find_wave_chunks(const uint8_t* bytes, size_t size, WaveChunks* chunks);

enum class SampleFormat { unsigned8, signed16, signed24, signed32, float32 };

// A wave's format and samples, as the sound libraries play them and the tools write them.
struct WaveSound {
    SampleFormat format = SampleFormat::signed16;
    int channels = 0;     // 1 or 2
    int rate = 0;         // frames per second
    int frame_bytes = 0;  // bytes of one frame, all channels
    std::vector<uint8_t> samples;  // interleaved little-endian frames, whole frames only

    size_t frames() const { return frame_bytes > 0 ? samples.size() / frame_bytes : 0; }
    int bits() const { return channels > 0 ? frame_bytes * 8 / channels : 0; }
};

// A sound of this sample format, channel count and rate, without samples yet.
inline WaveSound empty_wave_sound(SampleFormat format, int channels, int rate) {
    const int sample_bytes = format == SampleFormat::unsigned8   ? 1
                             : format == SampleFormat::signed16 ? 2
                             : format == SampleFormat::signed24 ? 3
                                                                : 4;
    WaveSound sound;
    sound.format = format;
    sound.channels = channels;
    sound.rate = rate;
    sound.frame_bytes = channels * sample_bytes;
    return sound;
}

// Reads a wave image through find_wave_chunks. Accepts PCM of 8, 16, 24 or 32 bits and 32-bit
// float (plain or in the extensible format record, which needs the 16 bytes that name the
// sample size), mono or stereo; keeps the whole frames of the data chunk. False, with `sound`
// untouched, for anything else and for a wave without a single frame.
bool parse_wave(const uint8_t* bytes, size_t size, WaveSound* sound);

// parse_wave on the bytes of a file; false when it cannot be read or is larger than 64 MiB.
bool read_wave_file(const std::string& path, WaveSound* sound);

// Whether a written wave carries a "fact" chunk (the number of frames) between "fmt " and
// "data", as the player's click does.
enum class FactChunk { omitted, frame_count };

// The RIFF WAVE image of a sound: "fmt " (the plain 16-byte record, format 1 for PCM and 3 for
// float), "fact" when asked for, and "data" with its pad byte when its length is odd.
std::vector<uint8_t> wave_file_bytes(const WaveSound& sound,
                                     FactChunk fact = FactChunk::omitted);
bool write_wave_file(const std::string& path, const WaveSound& sound,
                     FactChunk fact = FactChunk::omitted);

}  // namespace sound_core
