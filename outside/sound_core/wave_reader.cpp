// Parsing RIFF WAVE images into the format and samples the sound libraries play.
#include <cstdio>
#include <cstring>

#include "sound_core/wave_sound.h"

namespace sound_core {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xfffe;
constexpr size_t kLargestFile = 64u << 20;

uint16_t read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

uint32_t read32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

struct Chunk {
    const uint8_t* body = nullptr;
    size_t size = 0;  // what the image holds, at most what the chunk claims
    bool found = false;
};

// The format record: the sample format it names, or false when it is one we do not play.
bool read_format(const Chunk& fmt, WaveSound* sound) {
    if (fmt.size < 16) return false;
    uint16_t tag = read16(fmt.body);
    const int channels = read16(fmt.body + 2);
    const uint32_t rate = read32(fmt.body + 4);
    const int block_align = read16(fmt.body + 12);
    const int bits = read16(fmt.body + 14);
    if (tag == kFormatExtensible) {
        // cbSize 22 or more, then valid bits, channel mask and the sub-format identifier,
        // whose first two bytes are the plain format tag.
        if (fmt.size < 40 || read16(fmt.body + 16) < 22) return false;
        tag = read16(fmt.body + 24);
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

bool parse_wave(const uint8_t* bytes, size_t size, WaveSound* sound) {
    if (bytes == nullptr || size < 12) return false;
    if (std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) return false;
    // The chunks end where the RIFF size says, or where the image ends when the size
    // overstates what was written or was never filled in.
    const uint64_t riff_end = static_cast<uint64_t>(read32(bytes + 4)) + 8;
    const size_t end = riff_end >= 12 && riff_end < size ? static_cast<size_t>(riff_end) : size;

    Chunk fmt, data;
    size_t at = 12;
    while (at + 8 <= end) {
        const uint8_t* id = bytes + at;
        const uint64_t claimed = read32(bytes + at + 4);
        const size_t body_at = at + 8;
        const size_t held = claimed < end - body_at ? static_cast<size_t>(claimed) : end - body_at;
        Chunk* chunk = std::memcmp(id, "fmt ", 4) == 0 ? &fmt
                       : std::memcmp(id, "data", 4) == 0 ? &data
                                                         : nullptr;
        if (chunk != nullptr && !chunk->found) *chunk = Chunk{bytes + body_at, held, true};
        const uint64_t next = body_at + claimed + (claimed & 1);
        if (next >= end) break;
        at = static_cast<size_t>(next);
    }
    if (!fmt.found || !data.found) return false;

    WaveSound parsed;
    if (!read_format(fmt, &parsed)) return false;
    const size_t whole = data.size - data.size % parsed.frame_bytes;
    if (whole == 0) return false;
    parsed.samples.assign(data.body, data.body + whole);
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
