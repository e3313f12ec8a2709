// Starting GStreamer, choosing the sink a sound plays into, and building and taking down the
// pipelines that carry it there.
#include "sound_core/gstreamer_output.h"

#include <cstdlib>

namespace sound_core {
namespace {

// The machine's own output, in the order tried, when no sink is named.
constexpr const char* kDefaultSinks[] = {"pulsesink", "alsasink"};

// The TRUE argument gives the bin ghost pads for its unlinked pads. Any error counts as failure,
// even when an element came back; that element is unreffed so nothing is left over.
GstElement* sink_from_description(const char* description) {
    GError* error = nullptr;
    GstElement* sink = gst_parse_bin_from_description(description, TRUE, &error);
    if (error != nullptr) {
        g_error_free(error);
        if (sink != nullptr) gst_object_unref(sink);
        return nullptr;
    }
    return sink;
}

// Each format maps to its little-endian caps name; the trailing return is reached only by a value
// outside the enum.
const char* caps_format(SampleFormat format) {
    switch (format) {
        case SampleFormat::unsigned8: return "U8";
        case SampleFormat::signed16: return "S16LE";
        case SampleFormat::signed24: return "S24LE";
        case SampleFormat::signed32: return "S32LE";
        case SampleFormat::float32: return "F32LE";
    }
    return "S16LE";
}

// Callback for gst_element_call_async: the target state travels packed into the gpointer user
// data.
void change_state(GstElement* element, gpointer state) {
    gst_element_set_state(element, GstState(GPOINTER_TO_INT(state)));
}

}  // namespace

// A function-local static, so gst_init_check runs once even with concurrent first callers, and a
// failed start is remembered and never retried.
bool gstreamer_ready() {
    // Sounds may start GStreamer on threads of their own while the panel asks here too.
    static const bool running = gst_init_check(nullptr, nullptr, nullptr);
    return running;
}

GstElement* sink_from_environment(const char* variable) {
    const char* description = std::getenv(variable);
    // An unset and an empty variable both mean no sink.
    if (description == nullptr || *description == '\0') return nullptr;
    return sink_from_description(description);
}

bool start_on_audio_output(const char* sink_variable,
                           const std::function<bool(GstElement* sink)>& start) {
    const char* description = std::getenv(sink_variable);
    if (description != nullptr && *description != '\0') {
        GstElement* sink = sink_from_description(description);
        return sink != nullptr && start(sink);
    }
    for (const char* factory : kDefaultSinks) {
        // A factory that is not installed gives null and the next is tried; a sink given to start
        // is start's from then on.
        GstElement* sink = gst_element_factory_make(factory, nullptr);
        if (sink != nullptr && start(sink)) return true;
    }
    return false;
}

GstElement* pipeline_into_sink(const char* name, std::span<const char* const> factories,
                               GstElement* sink, GstElement** elements) {
    GstElement* pipeline = gst_pipeline_new(name);
    // complete is false from the outset without a pipeline or sink, yet every factory is still
    // made, so every elements[i] is set, null or not, for the cleanup below.
    bool complete = pipeline != nullptr && sink != nullptr;
    for (size_t i = 0; i < factories.size(); ++i) {
        elements[i] = gst_element_factory_make(factories[i], nullptr);
        complete = complete && elements[i] != nullptr;
    }
    if (!complete) {
        for (size_t i = 0; i < factories.size(); ++i)
            if (elements[i] != nullptr) gst_object_unref(gst_object_ref_sink(elements[i]));
        if (sink != nullptr) gst_object_unref(gst_object_ref_sink(sink));
        if (pipeline != nullptr) gst_object_unref(pipeline);
        return nullptr;
    }
    // Once in the pipeline, the elements are freed with it.
    for (size_t i = 0; i < factories.size(); ++i) gst_bin_add(GST_BIN(pipeline), elements[i]);
    // The sink is added last so the link loop can end on it.
    gst_bin_add(GST_BIN(pipeline), sink);
    bool linked = true;
    // Each element links to the next and the last to the sink; with three factories: 0 to 1, 1 to
    // 2, 2 to sink. The loop stops at the first link that fails.
    for (size_t i = 0; i < factories.size() && linked; ++i) {
        GstElement* next = i + 1 < factories.size() ? elements[i + 1] : sink;
        linked = gst_element_link(elements[i], next);
    }
    if (!linked) {
        // Everything is in the bin by now, so this one unref frees the elements and the sink with
        // it.
        gst_object_unref(pipeline);
        return nullptr;
    }
    return pipeline;
}

// Format name, rate and channel count come straight from the sound; the caller owns the returned
// caps.
GstCaps* raw_audio_caps(const WaveSound& sound) {
    return gst_caps_new_simple("audio/x-raw", "format", G_TYPE_STRING, caps_format(sound.format),
                               "rate", G_TYPE_INT, sound.rate, "channels", G_TYPE_INT,
                               sound.channels, "layout", G_TYPE_STRING, "interleaved", nullptr);
}

void pipeline_release(GstElement** pipeline) {
    // A null pipeline is left alone, so a second release does nothing.
    if (*pipeline == nullptr) return;
    // The pipeline is brought to NULL while our reference still holds it, and only then dropped.
    gst_element_set_state(*pipeline, GST_STATE_NULL);
    gst_object_unref(*pipeline);
    *pipeline = nullptr;
}

void pipeline_set_state_async(GstElement* pipeline, GstState state) {
    // change_state unpacks the state on a GStreamer thread; nothing is allocated for the call, so
    // no destroy notify is given.
    gst_element_call_async(pipeline, change_state, GINT_TO_POINTER(state), nullptr);
}

// *pipeline is cleared at once, so the caller no longer reaches a pipeline that is stopping
// elsewhere.
void pipeline_release_async(GstElement** pipeline) {
    if (*pipeline == nullptr) return;
    // The queued call holds its own reference until the pipeline is down.
    pipeline_set_state_async(*pipeline, GST_STATE_NULL);
    gst_object_unref(*pipeline);
    *pipeline = nullptr;
}

}  // namespace sound_core
