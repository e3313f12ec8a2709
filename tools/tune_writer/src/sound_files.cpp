/*
 * Turns a parsed tune into sound data. render synthesises 16-bit samples note by note, wave_file
 * packs them low byte first into a sound_core wave, and midi_file writes a one-track MIDI file.
 * click_wave makes the fixed 8-bit click without any tune.
 */
#include "sound_files.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "sound_core/wave_sound.h"

namespace tune {

namespace {

constexpr double kPi = 3.14159265358979323846;

void put_bytes(Bytes& out, std::initializer_list<uint8_t> bytes) {
    for (uint8_t byte : bytes) out.push_back(byte);
}

void put_id(Bytes& out, const char* id) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(id[i]));
}

void put_u32_big(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back((v >> shift) & 0xff);
}

// A MIDI variable-length quantity.
void put_vlq(Bytes& out, uint32_t v) {
    // Each byte carries seven bits, most significant group first, with 0x80 set on every byte but
    // the last. For example, 480 becomes 0x83 0x60, and zero still writes one byte.
    unsigned char bytes[5];
    int count = 0;
    do {
        bytes[count++] = v & 0x7f;
        v >>= 7;
    } while (v != 0);
    while (count > 1) out.push_back(bytes[--count] | 0x80);
    out.push_back(bytes[0]);
}

}  // namespace

std::vector<int16_t> render(const Tune& tune, int sample_rate) {
    const double seconds_per_beat = 60.0 / tune.tempo;
    std::vector<int16_t> samples;
    samples.reserve(size_t(seconds_of(tune) * sample_rate) + 1);
    // start keeps the exact time in seconds, and each note's sample range is rounded from it, so
    // rounding never builds up over a long tune. At tempo 120 and 22050 samples a second, a
    // one-beat note spans samples 0 to 11025.
    double start = 0;
    for (const Note& note : tune.notes) {
        const double end = start + note.beats * seconds_per_beat;
        const size_t first = size_t(std::llround(start * sample_rate));
        const size_t last = size_t(std::llround(end * sample_rate));
        const double frequency = note.key >= 0 ? frequency_of(note.key) : 0;
        for (size_t i = first; i < last; ++i) {
            double value = 0;
            if (note.key >= 0) {
                const double t = double(i - first) / sample_rate;
                const double left = double(last - i) / sample_rate;
                // The gain is the least of 1, a 10 ms attack ramp and a 20 ms ramp to the note's
                // end, times a decay of exp(-2.5 t).
                const double envelope = std::min({1.0, t / 0.01, left / 0.02}) * std::exp(-2.5 * t);
                value = envelope * (0.8 * std::sin(2 * kPi * frequency * t) +
                                    0.2 * std::sin(4 * kPi * frequency * t));
            }
            // The two harmonic weights add to 1 and the gain never exceeds 1, so the peak stays
            // near 13107. Rests push zeros.
            samples.push_back(int16_t(std::lround(value * 0.4 * 32767)));
        }
        start = end;
    }
    return samples;
}

Bytes wave_file(const std::vector<int16_t>& samples, int sample_rate, int channels) {
    sound_core::WaveSound sound =
        sound_core::empty_wave_sound(sound_core::SampleFormat::signed16, channels, sample_rate);
    sound.samples.reserve(samples.size() * 2);
    for (int16_t sample : samples) {
        sound.samples.push_back(uint16_t(sample) & 0xff);
        sound.samples.push_back(uint16_t(sample) >> 8);
    }
    return sound_core::wave_file_bytes(sound);
}

Bytes midi_file(const Tune& tune) {
    constexpr int kDivision = 480;  // ticks per beat
    Bytes track;
    put_vlq(track, 0);  // tempo in microseconds per beat
    const uint32_t tempo = uint32_t(std::lround(60000000.0 / tune.tempo));
    put_bytes(track, {0xff, 0x51, 0x03, uint8_t(tempo >> 16), uint8_t(tempo >> 8),
                               uint8_t(tempo)});
    put_vlq(track, 0);
    put_bytes(track, {0xc0, uint8_t(tune.program)});
    uint32_t delay = 0;
    for (const Note& note : tune.notes) {
        // Lengths become ticks at 480 per beat, so 0.5 beats is 240 ticks. A rest only adds its
        // ticks to the delta before the next note-on, and trailing rests land on the end-of-track
        // event.
        const uint32_t ticks = uint32_t(std::lround(note.beats * kDivision));
        if (note.key < 0) {
            delay += ticks;
            continue;
        }
        put_vlq(track, delay);
        put_bytes(track, {0x90, uint8_t(note.key), 90});
        put_vlq(track, ticks);
        put_bytes(track, {0x80, uint8_t(note.key), 0});
        delay = 0;
    }
    put_vlq(track, delay);
    put_bytes(track, {0xff, 0x2f, 0x00});

    Bytes out;
    put_id(out, "MThd");
    put_u32_big(out, 6);
    put_bytes(out, {0, 0, 0, 1, uint8_t(kDivision >> 8), uint8_t(kDivision & 0xff)});
    put_id(out, "MTrk");
    put_u32_big(out, uint32_t(track.size()));
    out.insert(out.end(), track.begin(), track.end());
    return out;
}

Bytes click_wave() {
    constexpr int kRate = 22050;
    constexpr int kSamples = 127;
    sound_core::WaveSound click =
        sound_core::empty_wave_sound(sound_core::SampleFormat::unsigned8, 1, kRate);
    for (int i = 0; i < kSamples; ++i) {
        const double t = double(i) / kRate;
        // 127 samples at 22050 last about 5.8 ms. The 3 kHz sine decays with a 1.2 ms time
        // constant, and the unsigned samples stay between 18 and 238 around 128.
        const double value = std::exp(-t / 0.0012) * std::sin(2 * kPi * 3000 * t);
        click.samples.push_back(uint8_t(std::lround(128 + 110 * value)));
    }
    return sound_core::wave_file_bytes(click, sound_core::FactChunk::frame_count);
}

}  // namespace tune
