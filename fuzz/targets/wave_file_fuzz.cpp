// Any bytes as a wave (the player's click, a sound the outside libraries play): the chunks
// found lie inside the bytes given, and the samples read are whole frames of the data chunk.
#include <cstddef>
#include <cstdint>

#include "sound_core/wave_sound.h"

namespace {

bool inside(const uint8_t* data, size_t size, const uint8_t* part, uint32_t part_size) {
    return part >= data && part_size <= size && part - data <= static_cast<ptrdiff_t>(size - part_size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const uint8_t* bytes = size == 0 ? nullptr : data;
    sound_core::WaveChunks chunks;
    if (!sound_core::find_wave_chunks(bytes, size, &chunks)) return 0;
    if (!inside(data, size, chunks.format, chunks.format_size) ||
        !inside(data, size, chunks.data, chunks.data_size) || chunks.format_size < 14)
        __builtin_trap();
    sound_core::WaveSound sound;
    if (!sound_core::parse_wave(bytes, size, &sound)) return 0;
    if (sound.frames() == 0 || sound.samples.size() % sound.frame_bytes != 0 ||
        sound.samples.size() > chunks.data_size)
        __builtin_trap();
    return 0;
}
