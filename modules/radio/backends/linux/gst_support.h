// What the GStreamer back-ends share: starting GStreamer once, the sinks they play into, and
// a uniform way to take a pipeline down.
#pragma once

#include <gst/gst.h>

// GStreamer started (once); false when it cannot start, and then every back-end stays silent.
bool gst_available();

// The audio sink named by an environment variable holding a GStreamer bin description
// (for example "audioconvert ! audio/x-raw,format=S16LE ! filesink location=out.raw
// sync=true"), or null when the variable is unset or its description does not parse:
//   RADIO_MEDIA_SINK  song files     RADIO_CLICK_SINK  the key click     RADIO_CD_SINK  CD
GstElement* sink_from_environment(const char* variable);

// playbin flags: audio only, volume applied by the pipeline's own volume element.
constexpr int kPlaybinAudioOnly = 0x2 | 0x10;

// Stops the pipeline and drops our reference; *pipeline becomes null.
void pipeline_release(GstElement** pipeline);

// The same without waiting: the state change runs on a GStreamer thread, which also drops
// the last reference (for sources such as a CD drive that may take long to stop).
void pipeline_release_async(GstElement** pipeline);

// Runs a state change on a GStreamer thread.
void pipeline_set_state_async(GstElement* pipeline, GstState state);
