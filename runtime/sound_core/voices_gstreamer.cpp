// Voices on GStreamer: one pipeline per play, appsrc ! audioconvert ! audioresample ! sink.
//
// A voice is listed from just before its pipeline starts until it is released. Whoever takes
// it off the list releases it (sets the pipeline to NULL and frees it): the caller when the
// start fails or the sound already ended while starting, a stop, or, when the sound plays out
// or fails later, a call GStreamer makes on its own thread pool (gst_element_call_async), since
// a pipeline must not be stopped from its streaming threads.
#include <gst/app/gstappsrc.h>
#include <gst/gst.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <iterator>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "sound_core/gstreamer_output.h"
#include "sound_core/voices.h"

namespace sound_core {
namespace {

constexpr const char* kSinkVariable = "PANEL_AUDIO_SINK";
constexpr const char* kVoiceElements[] = {"appsrc", "audioconvert", "audioresample"};

// The samples go out in pieces of this length: a sink then plays them at the pace of their
// time stamps, and a stop does not wait for a whole sound to drain.
constexpr int kPiecesPerSecond = 50;

struct Voice {
    GstElement* pipeline = nullptr;
    GstBuffer* pass = nullptr;  // the samples of one pass through the sound
    guint64 pass_frames = 0;
    guint64 piece_frames = 0;
    int frame_bytes = 0;
    int rate = 0;
    guint64 frames_pushed = 0;  // over all passes; touched only by appsrc's streaming thread
    bool repeat = false;
    std::string tag;
    // Guarded by Voices::lock.
    bool started = false;  // the start on the caller's thread has returned
    bool ended = false;    // end of stream or an error was posted
    bool failed = false;   // that was an error
};

struct Voices {
    std::mutex lock;
    std::condition_variable quiet;
    std::vector<Voice*> listed;
    int unreleased = 0;  // voices built and not yet released, listed or not
};

// Never destroyed: GStreamer's threads may still release a voice while the process exits.
Voices& voices() {
    static Voices* all = new Voices;
    return *all;
}

void release(Voice* voice) {
    gst_element_set_state(voice->pipeline, GST_STATE_NULL);
    GstBus* bus = gst_element_get_bus(voice->pipeline);
    gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
    gst_object_unref(bus);
    gst_object_unref(voice->pipeline);
    gst_buffer_unref(voice->pass);
    delete voice;
    Voices& all = voices();
    {
        std::lock_guard<std::mutex> hold(all.lock);
        --all.unreleased;
    }
    all.quiet.notify_all();
}

Voice* take(GstElement* pipeline) {
    Voices& all = voices();
    std::lock_guard<std::mutex> hold(all.lock);
    auto found = std::find_if(all.listed.begin(), all.listed.end(),
                              [pipeline](Voice* v) { return v->pipeline == pipeline; });
    if (found == all.listed.end()) return nullptr;
    Voice* voice = *found;
    all.listed.erase(found);
    return voice;
}

void release_ended(GstElement* pipeline, gpointer) {
    if (Voice* voice = take(pipeline)) release(voice);
}

GstBusSyncReply on_bus_message(GstBus*, GstMessage* message, gpointer data) {
    auto* voice = static_cast<Voice*>(data);
    const GstMessageType type = GST_MESSAGE_TYPE(message);
    if (type == GST_MESSAGE_EOS || type == GST_MESSAGE_ERROR) {
        bool release_later = false;
        {
            std::lock_guard<std::mutex> hold(voices().lock);
            if (!voice->ended) {
                voice->ended = true;
                voice->failed = type == GST_MESSAGE_ERROR;
                release_later = voice->started;
            }
        }
        if (release_later) gst_element_call_async(voice->pipeline, release_ended, nullptr, nullptr);
    }
    // Nothing reads the bus otherwise; messages left on it would pile up. A dropped message
    // is the handler's to release.
    gst_message_unref(message);
    return GST_BUS_DROP;
}

void on_need_data(GstAppSrc* source, guint, gpointer data) {
    auto* voice = static_cast<Voice*>(data);
    if (voice->frames_pushed >= voice->pass_frames && !voice->repeat) {
        gst_app_src_end_of_stream(source);
        return;
    }
    const guint64 within_pass = voice->frames_pushed % voice->pass_frames;
    const guint64 frames = std::min(voice->piece_frames, voice->pass_frames - within_pass);
    GstBuffer* piece = gst_buffer_copy_region(voice->pass, GST_BUFFER_COPY_MEMORY,
                                              within_pass * voice->frame_bytes,
                                              frames * voice->frame_bytes);  // shares the samples
    const GstClockTime start =
        gst_util_uint64_scale(voice->frames_pushed, GST_SECOND, static_cast<guint64>(voice->rate));
    voice->frames_pushed += frames;
    GST_BUFFER_PTS(piece) = start;
    GST_BUFFER_DURATION(piece) =
        gst_util_uint64_scale(voice->frames_pushed, GST_SECOND, static_cast<guint64>(voice->rate)) -
        start;
    gst_app_src_push_buffer(source, piece);
}

// A pipeline from the sound's samples into `sink`, which it takes; null when one of the
// elements is missing or they do not link.
Voice* build_voice(const WaveSound& sound, const std::string& tag, bool repeat, GstElement* sink) {
    GstElement* elements[std::size(kVoiceElements)];
    GstElement* pipeline = pipeline_into_sink(nullptr, kVoiceElements, sink, elements);
    if (pipeline == nullptr) return nullptr;
    GstElement* source = elements[0];

    auto* voice = new Voice;
    voice->pipeline = pipeline;
    voice->pass = gst_buffer_new_memdup(sound.samples.data(), sound.samples.size());
    voice->pass_frames = sound.frames();
    voice->piece_frames = std::max(1, sound.rate / kPiecesPerSecond);
    voice->frame_bytes = sound.frame_bytes;
    voice->rate = sound.rate;
    voice->repeat = repeat;
    voice->tag = tag;

    GstCaps* caps = raw_audio_caps(sound);
    g_object_set(source, "caps", caps, "format", GST_FORMAT_TIME, nullptr);
    gst_caps_unref(caps);
    GstAppSrcCallbacks callbacks{};
    callbacks.need_data = on_need_data;
    gst_app_src_set_callbacks(GST_APP_SRC(source), &callbacks, voice, nullptr);

    GstBus* bus = gst_element_get_bus(pipeline);
    gst_bus_set_sync_handler(bus, on_bus_message, voice, nullptr);
    gst_object_unref(bus);
    return voice;
}

bool start(Voice* voice) {
    Voices& all = voices();
    {
        std::lock_guard<std::mutex> hold(all.lock);
        all.listed.push_back(voice);
        ++all.unreleased;
    }
    const GstStateChangeReturn result = gst_element_set_state(voice->pipeline, GST_STATE_PLAYING);
    bool ended, failed;
    {
        std::lock_guard<std::mutex> hold(all.lock);
        voice->started = true;
        ended = voice->ended;
        failed = voice->failed;
    }
    const bool plays = result != GST_STATE_CHANGE_FAILURE && !failed;
    // Ended before the start returned (a fast sink) or never started: nobody else releases it.
    if (!plays || ended) {
        if (Voice* taken = take(voice->pipeline)) release(taken);
    }
    return plays;
}

// prepare_audio's thread, joined before the library is unloaded.
struct EarlyStart {
    std::mutex lock;
    std::thread thread;

    ~EarlyStart() {
        if (thread.joinable()) thread.join();
    }
};

EarlyStart& early_start() {
    static EarlyStart start;
    return start;
}

}  // namespace

bool audio_ready() { return gstreamer_ready(); }

void prepare_audio() {
    EarlyStart& start = early_start();
    std::lock_guard<std::mutex> hold(start.lock);
    if (start.thread.joinable()) return;
    try {
        start.thread = std::thread([] { gstreamer_ready(); });
    } catch (const std::system_error&) {
        gstreamer_ready();  // no thread to be had: ready it here
    }
}

bool voice_start(const WaveSound& sound, const std::string& tag, bool repeat) {
    if (sound.frames() == 0 || !gstreamer_ready()) return false;
    return start_on_audio_output(kSinkVariable, [&](GstElement* sink) {
        Voice* voice = build_voice(sound, tag, repeat, sink);
        return voice != nullptr && start(voice);
    });
}

int voices_stop(const std::string& tag) {
    std::vector<Voice*> stopping;
    {
        Voices& all = voices();
        std::lock_guard<std::mutex> hold(all.lock);
        auto split = std::stable_partition(all.listed.begin(), all.listed.end(),
                                           [&tag](Voice* v) { return v->tag != tag; });
        stopping.assign(split, all.listed.end());
        all.listed.erase(split, all.listed.end());
    }
    for (Voice* voice : stopping) release(voice);
    return static_cast<int>(stopping.size());
}

int voices_stop_all() {
    std::vector<Voice*> stopping;
    {
        Voices& all = voices();
        std::lock_guard<std::mutex> hold(all.lock);
        stopping.swap(all.listed);
    }
    for (Voice* voice : stopping) release(voice);
    return static_cast<int>(stopping.size());
}

bool voices_wait_quiet(int timeout_ms) {
    Voices& all = voices();
    std::unique_lock<std::mutex> hold(all.lock);
    return all.quiet.wait_for(hold, std::chrono::milliseconds(timeout_ms < 0 ? 0 : timeout_ms),
                              [&all] { return all.unreleased == 0; });
}

}  // namespace sound_core
