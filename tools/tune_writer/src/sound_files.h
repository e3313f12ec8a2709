// The files made from a tune: 16-bit PCM waves, standard MIDI files, and the player's short
// key click (an 8-bit wave of 184 bytes).
#pragma once

#include <cstdint>
#include <vector>

#include "tune.h"

namespace tune {

using Bytes = std::vector<unsigned char>;

// The melody played by a soft two-harmonic voice with a short attack and a decay.
std::vector<int16_t> render(const Tune& tune, int sample_rate);

// A RIFF WAVE file of 16-bit PCM samples (channels interleaved).
Bytes wave_file(const std::vector<int16_t>& samples, int sample_rate, int channels);

// A standard MIDI file (format 0, one track): tempo, instrument, the notes.
Bytes midi_file(const Tune& tune);

// The key click: RIFF WAVE, PCM, 1 channel, 22050 samples per second, 8 bits per sample, a
// "fact" chunk and a data chunk of 127 bytes (a damped 3 kHz tick); 184 bytes in all.
Bytes click_wave();

}  // namespace tune
