// Wave files as the sound libraries hold them: the format and the interleaved samples of a
// RIFF WAVE file, read from a file or written to one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sound_core {

enum class SampleFormat { unsigned8, signed16, signed24, signed32, float32 };

struct WaveSound {
    SampleFormat format = SampleFormat::signed16;
    int channels = 0;     // 1 or 2
    int rate = 0;         // frames per second
    int frame_bytes = 0;  // bytes of one frame, all channels
    std::vector<uint8_t> samples;  // interleaved little-endian frames, whole frames only

    size_t frames() const { return frame_bytes > 0 ? samples.size() / frame_bytes : 0; }
    int bits() const { return channels > 0 ? frame_bytes * 8 / channels : 0; }
};

// Reads a RIFF WAVE image: "RIFF", size, "WAVE", then chunks (bodies padded to an even
// length) of which a "fmt " and a "data" chunk are needed. Accepts PCM of 8, 16, 24 or 32
// bits and 32-bit float (plain or in the extensible format record), mono or stereo. A data
// chunk that claims more bytes than the image holds keeps the whole frames present. False,
// with `sound` untouched, for anything else and for a wave without a single frame.
bool parse_wave(const uint8_t* bytes, size_t size, WaveSound* sound);

// parse_wave on the bytes of a file; false when it cannot be read or is larger than 64 MiB.
bool read_wave_file(const std::string& path, WaveSound* sound);

// The RIFF WAVE image of a sound: "fmt " (the plain 16-byte record, format 1 for PCM and 3 for
// float) and "data".
std::vector<uint8_t> wave_file_bytes(const WaveSound& sound);
bool write_wave_file(const std::string& path, const WaveSound& sound);

}  // namespace sound_core
