// Reading a RIFF WAVE file held in memory: the click sound's "fmt " and "data" chunks.
//
// Layout: bytes 0..3 "RIFF", 4..7 the RIFF size s (little-endian), 8..11 "WAVE", then chunks
// up to byte 8 + s, each a 4-byte identifier, a 4-byte little-endian size and the body, every
// body padded to an even length. A wave is accepted when it has a "fmt " chunk of at least 14
// bytes and a "data" chunk; every other chunk is skipped. The first "fmt " and the first
// "data" chunk count.
//
// Nothing is read outside the given bytes: a RIFF size past the end of the bytes ends the
// walk at the last byte, a chunk header cut short ends the walk, and a chunk whose body runs
// past the end is not taken (a wave whose "fmt " or "data" is cut short is refused).
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// The parts of an accepted wave; both point into the bytes given to wave_parse.
typedef struct WaveChunks {
    const unsigned char* format;  // body of "fmt ": the wave format record
    uint32_t format_size;         // at least 14
    const unsigned char* samples; // body of "data"
    uint32_t samples_size;
} WaveChunks;

// 1 and *chunks filled when the bytes are a wave as above; 0 (and *chunks cleared) otherwise.
// bytes may be null when size is 0.
int wave_parse(const void* bytes, size_t size, WaveChunks* chunks);

// The fields of the wave format record (little-endian), read from a format body of at least
// 14 bytes; bits_per_sample is 0 when the body is shorter than 16 bytes.
typedef struct WaveFormat {
    uint16_t format_tag;       // 1 for PCM
    uint16_t channels;
    uint32_t samples_per_second;
    uint32_t bytes_per_second;
    uint16_t block_align;
    uint16_t bits_per_sample;
} WaveFormat;

void wave_format_read(const WaveChunks* chunks, WaveFormat* format);

#ifdef __cplusplus
}
#endif
