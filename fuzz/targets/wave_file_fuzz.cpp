// Any bytes as a click sound: the chunks found lie inside the bytes given.
#include <cstddef>
#include <cstdint>

#include "radio_backends/wave_file.h"

namespace {

bool inside(const uint8_t* data, size_t size, const unsigned char* part, uint32_t part_size) {
    return part >= data && part_size <= size && part - data <= static_cast<ptrdiff_t>(size - part_size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WaveChunks chunks;
    if (!wave_parse(size == 0 ? nullptr : data, size, &chunks)) return 0;
    if (!inside(data, size, chunks.format, chunks.format_size) ||
        !inside(data, size, chunks.samples, chunks.samples_size) || chunks.format_size < 14)
        __builtin_trap();
    WaveFormat format;
    wave_format_read(&chunks, &format);
    return 0;
}
