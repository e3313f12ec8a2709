// Writing sounds as RIFF WAVE files. Stands alone (no other part of the sound core) so that
// the build-time chime builder can compile it too.
#include <cstdio>

#include "sound_core/wave_sound.h"

namespace sound_core {
namespace {

// Appends the low 16 bits of v, least significant byte first as RIFF requires; higher bits are
// dropped.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Low half, then high half, so 0x12345678 is written as 78 56 34 12.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

void put_id(std::vector<uint8_t>& out, const char* id) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(id[i]));
}

}  // namespace

std::vector<uint8_t> wave_file_bytes(const WaveSound& sound) {
    const uint32_t data_size = static_cast<uint32_t>(sound.samples.size());
    // RIFF chunks must have even length, so an odd count such as 1001 bytes gets one zero pad byte
    // that the data chunk's own size leaves out.
    const uint32_t padding = data_size & 1;
    std::vector<uint8_t> out;
    out.reserve(44 + data_size + padding);
    put_id(out, "RIFF");
    // Counts everything after the RIFF header: "WAVE" (4), the fmt chunk (8+16) and the padded
    // data chunk; for 1001 sample bytes that is 4+24+1010=1038.
    put32(out, 4 + (8 + 16) + (8 + data_size + padding));
    put_id(out, "WAVE");
    put_id(out, "fmt ");
    put32(out, 16);
    // Format tag 3 marks IEEE float samples, 1 integer PCM.
    put16(out, sound.format == SampleFormat::float32 ? 3 : 1);
    put16(out, static_cast<uint32_t>(sound.channels));
    put32(out, static_cast<uint32_t>(sound.rate));
    put32(out, static_cast<uint32_t>(sound.rate * sound.frame_bytes));
    put16(out, static_cast<uint32_t>(sound.frame_bytes));
    put16(out, static_cast<uint32_t>(sound.bits()));
    put_id(out, "data");
    put32(out, data_size);
    out.insert(out.end(), sound.samples.begin(), sound.samples.end());
    if (padding) out.push_back(0);
    return out;
}

bool write_wave_file(const std::string& path, const WaveSound& sound) {
    const std::vector<uint8_t> bytes = wave_file_bytes(sound);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closes the file even after a short write; returns true only if both the write and the close
    // succeeded.
    return std::fclose(file) == 0 && written;
}

}  // namespace sound_core
