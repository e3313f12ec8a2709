// Sounds playing on the platform's audio output. Each play is a voice of its own: several
// play at once, none holds up the caller while it plays, and each is released by itself when
// it has played out.
//
// Linux (GStreamer): a pipeline per voice, appsrc ! audioconvert ! audioresample ! sink. The
// sink is the description in the environment variable PANEL_AUDIO_SINK when it is set and not
// empty (gst-launch syntax, e.g. "fakesink" or "wavenc ! filesink location=out.wav"), read at
// every play; otherwise the first of pulsesink and alsasink that opens its device. Starting a
// voice opens the device on the caller's thread and reports whether that worked; the playing
// itself runs on GStreamer's threads.
// Windows: one waveOut device per voice, from a copy of the samples.
#pragma once

#include <string>

#include "sound_core/wave_sound.h"

namespace sound_core {

// Makes the audio system ready (on Linux, GStreamer's plug-in registry); plays call it too.
// False when there is none.
bool audio_ready();

// Starts making the audio system ready on a thread of its own and returns at once; a play,
// or audio_ready, that comes before it is done waits for it.
void prepare_audio();

// Starts playing `sound` once, or over and over until stopped when `repeat` is set. `tag`
// names the voice for voices_stop. True when it plays; false, quietly, when it cannot (no
// audio device, a sink that does not open).
bool voice_start(const WaveSound& sound, const std::string& tag, bool repeat);

// Stops the voices with this tag, or all voices, at once; returns how many were playing.
int voices_stop(const std::string& tag);
int voices_stop_all();

// Waits until no voice plays (every one played out or stopped and released), at most
// timeout_ms milliseconds; true when none plays.
bool voices_wait_quiet(int timeout_ms);

}  // namespace sound_core
