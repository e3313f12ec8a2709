// chime_builder <output.wav>: writes the two-tone chime of the altitude alerter, a bell-like
// "ding" at 660 Hz and, a little later, a "dong" a major third lower at 550 Hz, each a
// fundamental with a few partials that ring out; 1.3 seconds, 22050 frames a second, 16-bit
// PCM mono.
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "sound_core/wave_sound.h"

namespace {

constexpr int kRate = 22050;
constexpr double kLength = 1.3;     // seconds
constexpr double kAttack = 0.004;   // seconds from silence to the strike
constexpr double kFadeOut = 0.06;   // seconds of fade at the very end
constexpr double kPeak = 0.7;       // of full scale

struct Partial {
    double ratio;      // of the tone's frequency
    double amplitude;  // of the fundamental's
    double ring;       // seconds for the partial to fall to 1/e
};

// A small bell: the upper partials fade faster than the fundamental, the last one slightly
// out of tune as a bell's is.
constexpr Partial kPartials[] = {
    {1.0, 1.0, 1.0}, {2.0, 0.45, 0.45}, {3.0, 0.2, 0.25}, {4.2, 0.08, 0.12}};

struct Strike {
    double at;         // seconds
    double frequency;  // Hz
    double ring;       // seconds for the fundamental to fall to 1/e
    double loudness;
};

constexpr Strike kStrikes[] = {{0.0, 660.0, 0.32, 1.0}, {0.42, 550.0, 0.42, 0.95}};

double strike_value(const Strike& strike, double t) {
    const double since = t - strike.at;
    if (since < 0) return 0;
    const double attack = since < kAttack ? since / kAttack : 1.0;
    double value = 0;
    for (const Partial& partial : kPartials) {
        const double decay = std::exp(-since / (strike.ring * partial.ring));
        value += partial.amplitude * decay *
                 std::sin(2 * std::numbers::pi * strike.frequency * partial.ratio * since);
    }
    return strike.loudness * attack * value;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: chime_builder OUTPUT.wav\n");
        return 2;
    }
    const int frames = static_cast<int>(kLength * kRate);
    std::vector<double> wave(frames);
    double peak = 0;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double value = 0;
        for (const Strike& strike : kStrikes) value += strike_value(strike, t);
        const double left = kLength - t;
        if (left < kFadeOut) value *= left / kFadeOut;
        wave[i] = value;
        peak = std::fmax(peak, std::fabs(value));
    }

    sound_core::WaveSound chime =
        sound_core::empty_wave_sound(sound_core::SampleFormat::signed16, 1, kRate);
    chime.samples.reserve(frames * 2);
    for (double value : wave) {
        const auto sample = static_cast<int16_t>(std::lround(value / peak * kPeak * 32767));
        chime.samples.push_back(static_cast<uint8_t>(sample & 0xff));
        chime.samples.push_back(static_cast<uint8_t>((sample >> 8) & 0xff));
    }
    if (!sound_core::write_wave_file(argv[1], chime)) {
        std::fprintf(stderr, "chime_builder: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
