// Starting GStreamer and building the sinks the player plays into.
#include "gst_support.h"

#include <stdlib.h>

bool gst_available() {
    // The click starts GStreamer on a thread of its own while the panel may ask here too.
    static const bool running = gst_init_check(nullptr, nullptr, nullptr);
    return running;
}

GstElement* sink_from_environment(const char* variable) {
    const char* description = getenv(variable);
    if (description == nullptr || *description == '\0') return nullptr;
    GError* error = nullptr;
    GstElement* sink = gst_parse_bin_from_description(description, TRUE, &error);
    if (error != nullptr) {
        g_error_free(error);
        if (sink != nullptr) gst_object_unref(sink);
        return nullptr;
    }
    return sink;
}

void pipeline_release(GstElement** pipeline) {
    if (*pipeline == nullptr) return;
    gst_element_set_state(*pipeline, GST_STATE_NULL);
    gst_object_unref(*pipeline);
    *pipeline = nullptr;
}

namespace {

void change_state(GstElement* element, gpointer state) {
    gst_element_set_state(element, GstState(GPOINTER_TO_INT(state)));
}

}  // namespace

void pipeline_set_state_async(GstElement* pipeline, GstState state) {
    gst_element_call_async(pipeline, change_state, GINT_TO_POINTER(state), nullptr);
}

void pipeline_release_async(GstElement** pipeline) {
    if (*pipeline == nullptr) return;
    // The queued call holds its own reference until the pipeline is down.
    pipeline_set_state_async(*pipeline, GST_STATE_NULL);
    gst_object_unref(*pipeline);
    *pipeline = nullptr;
}
