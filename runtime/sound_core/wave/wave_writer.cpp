// Writing sounds as RIFF WAVE files: the chime, the demo songs and the player's click are
// made with it at build time.
#include <cstdio>

#include "sound_core/wave_sound.h"

namespace sound_core {
namespace {

// Writes the low 16 bits of v, least significant byte first.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Writes little-endian: the low half goes first.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// Writes exactly four bytes, with no terminator.
void put_id(std::vector<uint8_t>& out, const char* id) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(id[i]));
}

}  // namespace

std::vector<uint8_t> wave_file_bytes(const WaveSound& sound, FactChunk fact) {
    const uint32_t data_size = static_cast<uint32_t>(sound.samples.size());
    // RIFF chunks have even lengths, so an odd data body gets one zero pad byte.
    const uint32_t padding = data_size & 1;
    const uint32_t fact_chunk_size = fact == FactChunk::frame_count ? 8 + 4 : 0;
    std::vector<uint8_t> out;
    // 44 is the 12-byte RIFF header, plus the 24-byte fmt chunk, plus the 8-byte data chunk
    // header.
    out.reserve(44 + fact_chunk_size + data_size + padding);
    put_id(out, "RIFF");
    // This counts everything after the first 8 bytes. For 1000 data bytes and no fact chunk: 4 +
    // 24 + 0 + 1008 = 1036, in a 1044-byte file.
    put32(out, 4 + (8 + 16) + fact_chunk_size + (8 + data_size + padding));
    put_id(out, "WAVE");
    put_id(out, "fmt ");
    put32(out, 16);
    put16(out, sound.format == SampleFormat::float32 ? 3 : 1);
    put16(out, static_cast<uint32_t>(sound.channels));
    put32(out, static_cast<uint32_t>(sound.rate));
    put32(out, static_cast<uint32_t>(sound.rate * sound.frame_bytes));
    put16(out, static_cast<uint32_t>(sound.frame_bytes));
    put16(out, static_cast<uint32_t>(sound.bits()));
    if (fact == FactChunk::frame_count) {
        put_id(out, "fact");
        put32(out, 4);
        put32(out, static_cast<uint32_t>(sound.frames()));
    }
    put_id(out, "data");
    // The chunk size excludes the pad byte.
    put32(out, data_size);
    out.insert(out.end(), sound.samples.begin(), sound.samples.end());
    if (padding) out.push_back(0);
    return out;
}

bool write_wave_file(const std::string& path, const WaveSound& sound, FactChunk fact) {
    const std::vector<uint8_t> bytes = wave_file_bytes(sound, fact);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose is checked because buffered bytes can fail to reach the file only at close.
    return std::fclose(file) == 0 && written;
}

}  // namespace sound_core
