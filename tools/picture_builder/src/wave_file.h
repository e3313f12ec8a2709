// RIFF WAVE files holding PCM samples, as a module carries a sound in a raw-data resource.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace picture_builder {

struct PcmFormat {
    uint16_t channels;
    uint32_t samples_per_second;
    uint16_t bits_per_sample;  // 8 (unsigned samples) or 16 (signed, little-endian)
};

// The whole file: the RIFF header, a 16-byte "fmt " chunk (the PCM wave format record), a
// "fact" chunk with the number of sample frames and the "data" chunk with the samples as
// given, its body padded to an even length.
std::vector<uint8_t> wave_file(const PcmFormat& format, std::span<const uint8_t> samples);

}  // namespace picture_builder
