// The audio output on GStreamer (Linux), the one way every sound of the panel reaches it:
// GStreamer started once, the sink a sound plays into, the raw samples described, and
// pipelines taken down.
#pragma once

#include <gst/gst.h>

#include <functional>
#include <span>

#include "sound_core/wave_sound.h"

namespace sound_core {

// GStreamer started (once); false when it cannot start, and then every sound stays silent.
bool gstreamer_ready();

// The sink an environment variable describes as a GStreamer bin (gst-launch syntax, for
// example "fakesink" or "audioconvert ! wavenc ! filesink location=out.wav"); null when the
// variable is unset or empty or its description does not parse.
GstElement* sink_from_environment(const char* variable);

// The output a sound plays on. When the environment variable `sink_variable` is set and not
// empty, its sink is the only one tried (one that does not parse plays nowhere); otherwise
// the sound server's sink (pulsesink), then ALSA's default device (alsasink). `start` is given
// each sink in turn, takes it, and says whether the sound plays on it. True when one did.
bool start_on_audio_output(const char* sink_variable,
                           const std::function<bool(GstElement* sink)>& start);

// A new pipeline named `name` of one new element for each factory, linked in that order and
// on into `sink`, which it takes; elements[i] is the element made from factories[i]. Null
// (and nothing left over, the sink included) when an element is missing or they do not link.
GstElement* pipeline_into_sink(const char* name, std::span<const char* const> factories,
                               GstElement* sink, GstElement** elements);

// What a sound's raw samples are: sample format, rate, channels, interleaved.
GstCaps* raw_audio_caps(const WaveSound& sound);

// playbin flags: audio only, volume applied by the pipeline's own volume element.
constexpr int kPlaybinAudioOnly = 0x2 | 0x10;

// Stops the pipeline and drops our reference; *pipeline becomes null.
void pipeline_release(GstElement** pipeline);

// The same without waiting: the state change runs on a GStreamer thread, which also drops
// the last reference (for sources such as a CD drive that may take long to stop).
void pipeline_release_async(GstElement** pipeline);

// Runs a state change on a GStreamer thread.
void pipeline_set_state_async(GstElement* pipeline, GstState state);

}  // namespace sound_core
