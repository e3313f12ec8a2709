// Reading RIFF WAVE images: their chunks, and the format and samples the sounds play.
#include <cstdio>
#include <cstring>

#include "sound_core/wave_sound.h"

namespace sound_core {
namespace {

constexpr size_t kHeaderSize = 12;      // "RIFF", size, "WAVE"
constexpr size_t kChunkHeaderSize = 8;  // identifier, size
constexpr uint32_t kLeastFormatSize = 14;       // the record up to the block alignment
constexpr uint32_t kPlainFormatSize = 16;       // and the sample size
constexpr uint32_t kExtensibleFormatSize = 40;  // and the extensible record's sub-format
constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xfffe;
constexpr size_t kLargestFile = 64u << 20;

uint16_t read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

uint32_t read32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

bool has_id(const uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

// The format record: the sample format it names, or false when it is one we do not play.
bool read_format(const WaveChunks& chunks, WaveSound* sound) {
    const uint8_t* record = chunks.format;
    if (chunks.format_size < kPlainFormatSize) return false;
    uint16_t tag = read16(record);
    const int channels = read16(record + 2);
    const uint32_t rate = read32(record + 4);
    const int block_align = read16(record + 12);
    const int bits = read16(record + 14);
    if (tag == kFormatExtensible) {
        // cbSize 22 or more, then valid bits, channel mask and the sub-format identifier,
        // whose first two bytes are the plain format tag.
        if (chunks.format_size < kExtensibleFormatSize || read16(record + 16) < 22) return false;
        tag = read16(record + 24);
    }
    if (channels < 1 || channels > 2 || rate < 1 || rate > 384000) return false;
    if (block_align != channels * bits / 8 || bits % 8 != 0) return false;
    if (tag == kFormatPcm) {
        switch (bits) {
            case 8: sound->format = SampleFormat::unsigned8; break;
            case 16: sound->format = SampleFormat::signed16; break;
            case 24: sound->format = SampleFormat::signed24; break;
            case 32: sound->format = SampleFormat::signed32; break;
            default: return false;
        }
    } else if (tag == kFormatFloat && bits == 32) {
        sound->format = SampleFormat::float32;
    } else {
        return false;
    }
    sound->channels = channels;
    sound->rate = static_cast<int>(rate);
    sound->frame_bytes = block_align;
    return true;
}

}  // namespace

bool find_wave_chunks(const uint8_t* bytes, size_t size, WaveChunks* chunks) {
    *chunks = WaveChunks{};
    if (bytes == nullptr || size < kHeaderSize) return false;
    if (!has_id(bytes, "RIFF") || !has_id(bytes + 8, "WAVE")) return false;
    // The chunks end where the RIFF size says, or where the bytes end when the size
    // overstates what was written or was never filled in.
    const uint64_t riff_end = static_cast<uint64_t>(read32(bytes + 4)) + 8;
    const size_t end =
        riff_end >= kHeaderSize && riff_end < size ? static_cast<size_t>(riff_end) : size;

    WaveChunks found;
    size_t at = kHeaderSize;
    while (at + kChunkHeaderSize <= end) {
        const uint8_t* header = bytes + at;
        const uint32_t claimed = read32(header + 4);
        const size_t body_at = at + kChunkHeaderSize;
        // A body that claims more than remains is taken as far as the bytes go.
        const uint32_t held =
            claimed < end - body_at ? claimed : static_cast<uint32_t>(end - body_at);
        if (has_id(header, "fmt ") && found.format == nullptr) {
            found.format = bytes + body_at;
            found.format_size = held;
        } else if (has_id(header, "data") && found.data == nullptr) {
            found.data = bytes + body_at;
            found.data_size = held;
        }
        // The next chunk follows the body and its pad byte.
        const uint64_t next = static_cast<uint64_t>(body_at) + claimed + (claimed & 1);
        if (next >= end) break;
        at = static_cast<size_t>(next);
    }
    if (found.format == nullptr || found.format_size < kLeastFormatSize || found.data == nullptr)
        return false;
    *chunks = found;
    return true;
}

bool parse_wave(const uint8_t* bytes, size_t size, WaveSound* sound) {
    WaveChunks chunks;
    if (!find_wave_chunks(bytes, size, &chunks)) return false;
    WaveSound parsed;
    if (!read_format(chunks, &parsed)) return false;
    const size_t whole = chunks.data_size - chunks.data_size % parsed.frame_bytes;
    if (whole == 0) return false;
    parsed.samples.assign(chunks.data, chunks.data + whole);
    *sound = std::move(parsed);
    return true;
}

bool read_wave_file(const std::string& path, WaveSound* sound) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    std::vector<uint8_t> bytes;
    uint8_t block[16384];
    size_t got;
    bool too_large = false;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) {
        if (bytes.size() + got > kLargestFile) {
            too_large = true;
            break;
        }
        bytes.insert(bytes.end(), block, block + got);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed || too_large) return false;
    return parse_wave(bytes.data(), bytes.size(), sound);
}

}  // namespace sound_core
