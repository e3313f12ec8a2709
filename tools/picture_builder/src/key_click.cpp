// The entertainment player's key click: about 6 ms of sound, the snap of a key's contact.
// A short rise, then two damped resonances (the key cap and the front panel) with a little
// noise in the first strike, dying away to silence before the last sample, so that the
// click neither starts nor ends with a step. The noise comes from a fixed-seed generator:
// every build makes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data_generators.h"
#include "sound_core/wave_sound.h"

namespace picture_builder {

namespace {

constexpr int kRate = 22050;  // samples a second, one channel of 8 bits
constexpr int kSamples = 127;
constexpr int kSilence = 128;      // 8-bit PCM is unsigned, centred on 128
constexpr double kPeak = 104;      // of the 127 steps either side of silence
constexpr int kRiseSamples = 3;
constexpr int kFadeSamples = 24;   // a gentle fade to silence over the last samples
constexpr double kDecaySeconds = 0.0013;
constexpr double kCapHertz = 2900;
constexpr double kPanelHertz = 5700;
constexpr double kCapShare = 0.55;
constexpr double kPanelShare = 0.30;
constexpr double kNoiseShare = 0.15;

// A small linear congruential generator, uniform in [-1, 1].
double next_noise(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / double(1u << 24) * 2 - 1;
}

double envelope(int n) {
    const double t = double(n) / kRate;
    double level = std::exp(-t / kDecaySeconds);
    if (n < kRiseSamples) level *= double(n) / kRiseSamples;
    const int left = kSamples - 1 - n;
    if (left < kFadeSamples) level *= double(left) / kFadeSamples;
    return level;
}

}  // namespace

std::vector<uint8_t> make_key_click() {
    sound_core::WaveSound click =
        sound_core::empty_wave_sound(sound_core::SampleFormat::unsigned8, 1, kRate);
    std::vector<uint8_t>& samples = click.samples;
    samples.reserve(kSamples);
    uint32_t noise_state = 0x6b43a9b5u;
    for (int n = 0; n < kSamples; ++n) {
        const double t = double(n) / kRate;
        const double sound = kCapShare * std::sin(2 * M_PI * kCapHertz * t) +
                             kPanelShare * std::sin(2 * M_PI * kPanelHertz * t + 0.6) +
                             kNoiseShare * next_noise(noise_state);
        const long value = kSilence + std::lround(kPeak * envelope(n) * sound);
        samples.push_back(static_cast<uint8_t>(std::clamp(value, 0L, 255L)));
    }
    return sound_core::wave_file_bytes(click, sound_core::FactChunk::frame_count);
}

}  // namespace picture_builder
