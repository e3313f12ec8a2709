// Walks the chunks of a RIFF WAVE file in memory without reading past its last byte.
#include "radio_backends/wave_file.h"

#include <string.h>

namespace {

uint32_t read_u32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t read_u16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

bool has_id(const unsigned char* p, const char* id) { return memcmp(p, id, 4) == 0; }

constexpr size_t kHeaderSize = 12;      // "RIFF", size, "WAVE"
constexpr size_t kChunkHeaderSize = 8;  // identifier, size
constexpr uint32_t kMinFormatSize = 14;

}  // namespace

extern "C" int wave_parse(const void* bytes, size_t size, WaveChunks* chunks) {
    *chunks = WaveChunks{};
    const auto* data = static_cast<const unsigned char*>(bytes);
    if (data == nullptr || size < kHeaderSize) return 0;
    if (!has_id(data, "RIFF") || !has_id(data + 8, "WAVE")) return 0;

    // The chunks run to byte 8 + s, but never past the bytes we hold.
    const uint64_t riff_end = uint64_t(8) + read_u32(data + 4);
    const size_t end = riff_end < size ? size_t(riff_end) : size;

    WaveChunks found{};
    size_t at = kHeaderSize;
    while (end >= kChunkHeaderSize && at <= end - kChunkHeaderSize) {
        const unsigned char* header = data + at;
        const uint32_t body_size = read_u32(header + 4);
        const size_t body_at = at + kChunkHeaderSize;
        if (body_size > end - body_at) break;  // the body runs past the end
        const unsigned char* body = data + body_at;
        if (has_id(header, "fmt ") && found.format == nullptr) {
            if (body_size < kMinFormatSize) return 0;
            found.format = body;
            found.format_size = body_size;
        } else if (has_id(header, "data") && found.samples == nullptr) {
            found.samples = body;
            found.samples_size = body_size;
        }
        // Next chunk after the body and its pad byte; a missing last pad byte ends the walk.
        const uint64_t next = uint64_t(body_at) + body_size + (body_size & 1u);
        if (next >= end) break;
        at = size_t(next);
    }
    if (found.format == nullptr || found.samples == nullptr) return 0;
    *chunks = found;
    return 1;
}

extern "C" void wave_format_read(const WaveChunks* chunks, WaveFormat* format) {
    *format = WaveFormat{};
    if (chunks->format == nullptr || chunks->format_size < kMinFormatSize) return;
    const unsigned char* p = chunks->format;
    format->format_tag = read_u16(p);
    format->channels = read_u16(p + 2);
    format->samples_per_second = read_u32(p + 4);
    format->bytes_per_second = read_u32(p + 8);
    format->block_align = read_u16(p + 12);
    if (chunks->format_size >= 16) format->bits_per_sample = read_u16(p + 14);
}
