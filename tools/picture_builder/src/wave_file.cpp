/*
 * Builds a RIFF WAVE file in memory from a PCM format and raw sample bytes. Little-endian writers
 * fill the "fmt " record and the "fact" frame count, and put_chunk frames each chunk. The RIFF
 * header is written last because its size is known only once the chunks exist.
 */
#include "wave_file.h"

#include <string_view>

namespace picture_builder {

namespace {

constexpr uint16_t kPcmFormatTag = 1;

// Low byte first, so 0x1234 is written as 34 12.
void put_u16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void put_u32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void put_id(std::vector<uint8_t>& out, std::string_view id) {
    for (char c : id) out.push_back(static_cast<uint8_t>(c));
}

// The size field holds the unpadded body length. An odd body gets one zero byte after it so that
// the next chunk starts on an even offset.
void put_chunk(std::vector<uint8_t>& out, std::string_view id, std::span<const uint8_t> body) {
    put_id(out, id);
    put_u32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2 != 0) out.push_back(0);
}

}  // namespace

std::vector<uint8_t> wave_file(const PcmFormat& format, std::span<const uint8_t> samples) {
    // This is the number of bytes per sample frame: mono 16-bit gives 1 * 16 / 8 = 2, which also
    // sets the byte rate below (22050 * 2 = 44100).
    const uint16_t block_align = static_cast<uint16_t>(format.channels * format.bits_per_sample / 8);
    std::vector<uint8_t> fmt;
    put_u16(fmt, kPcmFormatTag);
    put_u16(fmt, format.channels);
    put_u32(fmt, format.samples_per_second);
    put_u32(fmt, format.samples_per_second * block_align);
    put_u16(fmt, block_align);
    put_u16(fmt, format.bits_per_sample);

    std::vector<uint8_t> fact;
    put_u32(fact, block_align == 0 ? 0 : static_cast<uint32_t>(samples.size() / block_align));

    std::vector<uint8_t> chunks;
    put_id(chunks, "WAVE");
    put_chunk(chunks, "fmt ", fmt);
    put_chunk(chunks, "fact", fact);
    put_chunk(chunks, "data", samples);

    std::vector<uint8_t> file;
    put_id(file, "RIFF");
    put_u32(file, static_cast<uint32_t>(chunks.size()));
    file.insert(file.end(), chunks.begin(), chunks.end());
    return file;
}

}  // namespace picture_builder
