#include "sound_files.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace tune {

namespace {

constexpr double kPi = 3.14159265358979323846;

void put_u16(Bytes& out, uint32_t v) {
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}

void put_u32(Bytes& out, uint32_t v) {
    put_u16(out, v & 0xffff);
    put_u16(out, v >> 16);
}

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
    unsigned char bytes[5];
    int count = 0;
    do {
        bytes[count++] = v & 0x7f;
        v >>= 7;
    } while (v != 0);
    while (count > 1) out.push_back(bytes[--count] | 0x80);
    out.push_back(bytes[0]);
}

// A RIFF WAVE file around a format record and sample bytes; an odd data chunk gets its pad.
Bytes riff_wave(const Bytes& format, const Bytes* fact, const Bytes& data) {
    Bytes out;
    put_id(out, "RIFF");
    put_u32(out, 0);  // filled in below
    put_id(out, "WAVE");
    put_id(out, "fmt ");
    put_u32(out, uint32_t(format.size()));
    out.insert(out.end(), format.begin(), format.end());
    if (fact != nullptr) {
        put_id(out, "fact");
        put_u32(out, uint32_t(fact->size()));
        out.insert(out.end(), fact->begin(), fact->end());
    }
    put_id(out, "data");
    put_u32(out, uint32_t(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    if (data.size() % 2 == 1) out.push_back(0);
    const uint32_t riff_size = uint32_t(out.size() - 8);
    for (int i = 0; i < 4; ++i) out[4 + i] = (riff_size >> (8 * i)) & 0xff;
    return out;
}

Bytes pcm_format(int channels, int sample_rate, int bits) {
    Bytes format;
    const int block = channels * bits / 8;
    put_u16(format, 1);
    put_u16(format, channels);
    put_u32(format, sample_rate);
    put_u32(format, sample_rate * block);
    put_u16(format, block);
    put_u16(format, bits);
    return format;
}

}  // namespace

std::vector<int16_t> render(const Tune& tune, int sample_rate) {
    const double seconds_per_beat = 60.0 / tune.tempo;
    std::vector<int16_t> samples;
    samples.reserve(size_t(seconds_of(tune) * sample_rate) + 1);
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
                const double envelope = std::min({1.0, t / 0.01, left / 0.02}) * std::exp(-2.5 * t);
                value = envelope * (0.8 * std::sin(2 * kPi * frequency * t) +
                                    0.2 * std::sin(4 * kPi * frequency * t));
            }
            samples.push_back(int16_t(std::lround(value * 0.4 * 32767)));
        }
        start = end;
    }
    return samples;
}

Bytes wave_file(const std::vector<int16_t>& samples, int sample_rate, int channels) {
    Bytes data;
    data.reserve(samples.size() * 2);
    for (int16_t sample : samples) put_u16(data, uint16_t(sample));
    return riff_wave(pcm_format(channels, sample_rate, 16), nullptr, data);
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
    Bytes data;
    for (int i = 0; i < kSamples; ++i) {
        const double t = double(i) / kRate;
        const double value = std::exp(-t / 0.0012) * std::sin(2 * kPi * 3000 * t);
        data.push_back(uint8_t(std::lround(128 + 110 * value)));
    }
    Bytes fact;
    put_u32(fact, kSamples);
    return riff_wave(pcm_format(1, kRate, 8), &fact, data);
}

}  // namespace tune
