// The key click on GStreamer: the samples of the "CLICK_RCD" wave pushed into a live
// pipeline that stays playing, through a volume of -5 dB, once per click, into the sink
// RADIO_CLICK_SINK describes or else the first of PulseAudio and ALSA that opens. The wave is
// read at once; GStreamer is started and the pipeline made and brought to playing on a thread
// of its own: starting GStreamer reads its plug-in registry and opening a sound device may
// take tens of milliseconds, which the panel's start-up does not wait for. The first click,
// or the first look at the click's state, waits for it instead.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gst/app/gstappsrc.h>

#include <atomic>
#include <vector>

#include "../common/audio_status.h"
#include "gst_support.h"
#include "linux_backends.h"
#include "module_resources.h"
#include "radio_backends/player_audio.h"
#include "radio_backends/volume_rules.h"
#include "radio_backends/wave_file.h"

namespace {

constexpr const char* kClickName = "CLICK_RCD";

// The click's wave, as read from the resource or the file.
struct ClickWave {
    WaveFormat format{};
    const char* sample_format = nullptr;
    std::vector<unsigned char> samples;  // whole frames only
};

struct Click {
    PlayerModuleInstance instance = nullptr;
    ClickWave wave;
    GstElement* pipeline = nullptr;
    GstElement* source = nullptr;  // appsrc inside the pipeline
    GstBuffer* samples = nullptr;
    // Starting the pipeline, until joined; while it runs, only that thread touches the
    // pipeline and the wave.
    GThread* starting = nullptr;
    std::atomic<bool> started{false};  // that thread is done; whether it succeeded below
    bool start_succeeded = false;

    // The thread runs this module's code: it is waited for before the module is unloaded,
    // even when the player was never torn down (a faulted gauge is not).
    ~Click() {
        if (starting != nullptr) g_thread_join(starting);
    }
};
Click click;

// Lets go of the pipeline and the samples at once.
void drop_click() {
    click.wave.samples = {};
    if (click.source != nullptr) gst_object_unref(click.source);
    click.source = nullptr;
    pipeline_release(&click.pipeline);
    if (click.samples != nullptr) gst_buffer_unref(click.samples);
    click.samples = nullptr;
    audio_status.click_ready = 0;
}

// The sound devices the click tries, in order, when the environment names no sink: the same
// as the panel's other sounds play on.
constexpr const char* kClickSinks[] = {"pulsesink", "alsasink"};

GstElement* make_click_pipeline(const WaveFormat& format, const char* sample_format, GstElement* sink);

// The wave's pipeline into `sink` (which it takes), playing; null when it cannot play.
GstElement* playing_into(GstElement* sink) {
    if (sink == nullptr) return nullptr;
    GstElement* pipeline = make_click_pipeline(click.wave.format, click.wave.sample_format, sink);
    if (pipeline != nullptr && gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        pipeline_release(&pipeline);
    return pipeline;
}

// Starts GStreamer, makes the pipeline from the wave into the first sink that opens and
// brings it to playing.
bool start_pipeline() {
    if (!gst_available()) return false;
    GstElement* pipeline = nullptr;
    if (GstElement* sink = sink_from_environment("RADIO_CLICK_SINK")) {
        pipeline = playing_into(sink);
    } else {
        for (const char* factory : kClickSinks)
            if ((pipeline = playing_into(gst_element_factory_make(factory, nullptr))) != nullptr) break;
    }
    if (pipeline == nullptr) return false;
    click.pipeline = pipeline;
    click.source = gst_bin_get_by_name(GST_BIN(pipeline), "click-source");
    click.samples = gst_buffer_new_memdup(click.wave.samples.data(), click.wave.samples.size());
    click.wave.samples = {};
    return true;
}

gpointer bring_up(gpointer) {
    click.start_succeeded = start_pipeline();
    click.started.store(true, std::memory_order_release);
    return nullptr;
}

// Takes the result of bringing the pipeline up, once that is done; `wait` waits for it. A
// pipeline that could not start (no sound device) is let go: the click stays silent.
void finish_starting(bool wait) {
    if (click.starting == nullptr) return;
    if (!wait && !click.started.load(std::memory_order_acquire)) return;
    g_thread_join(click.starting);
    click.starting = nullptr;
    if (!click.start_succeeded) drop_click();
}

// The raw audio format GStreamer names for a PCM wave format, or null when the click
// cannot be played as it is.
const char* raw_format(const WaveFormat& format) {
    if (format.format_tag != 1) return nullptr;
    if (format.channels < 1 || format.channels > 2) return nullptr;
    if (format.samples_per_second < 1000 || format.samples_per_second > 192000) return nullptr;
    if (format.block_align != format.channels * (format.bits_per_sample / 8)) return nullptr;
    switch (format.bits_per_sample) {
    case 8: return "U8";
    case 16: return "S16LE";
    case 24: return "S24LE";
    case 32: return "S32LE";
    default: return nullptr;
    }
}

// The click's pipeline into `sink`, which it takes; null when an element is missing or they
// do not link.
GstElement* make_click_pipeline(const WaveFormat& format, const char* sample_format, GstElement* sink) {
    GstElement* pipeline = gst_pipeline_new("click");
    GstElement* source = gst_element_factory_make("appsrc", "click-source");
    GstElement* convert_in = gst_element_factory_make("audioconvert", nullptr);
    GstElement* volume = gst_element_factory_make("volume", nullptr);
    GstElement* convert_out = gst_element_factory_make("audioconvert", nullptr);
    GstElement* resample = gst_element_factory_make("audioresample", nullptr);
    GstElement* parts[] = {source, convert_in, volume, convert_out, resample, sink};
    bool complete = pipeline != nullptr;
    for (GstElement* part : parts) complete = complete && part != nullptr;
    if (!complete) {
        for (GstElement* part : parts)
            if (part != nullptr) gst_object_unref(part);
        if (pipeline != nullptr) gst_object_unref(pipeline);
        return nullptr;
    }
    gst_bin_add_many(GST_BIN(pipeline), source, convert_in, volume, convert_out, resample, sink,
                     nullptr);
    if (!gst_element_link_many(source, convert_in, volume, convert_out, resample, sink,
                               nullptr)) {
        gst_object_unref(pipeline);
        return nullptr;
    }
    GstCaps* caps = gst_caps_new_simple(
        "audio/x-raw", "format", G_TYPE_STRING, sample_format, "rate", G_TYPE_INT,
        int(format.samples_per_second), "channels", G_TYPE_INT, int(format.channels), "layout",
        G_TYPE_STRING, "interleaved", nullptr);
    g_object_set(source, "caps", caps, "is-live", TRUE, "format", GST_FORMAT_TIME,
                 "do-timestamp", TRUE, "min-latency", gint64(0), nullptr);
    gst_caps_unref(caps);
    g_object_set(volume, "volume", volume_amplitude(kClickVolume), nullptr);
    return pipeline;
}

// Reads the click from a wave; false when the wave is no click we can play.
bool load_click(const unsigned char* bytes, size_t size) {
    WaveChunks chunks;
    if (!wave_parse(bytes, size, &chunks)) return false;
    WaveFormat format;
    wave_format_read(&chunks, &format);
    const char* sample_format = raw_format(format);
    if (sample_format == nullptr) return false;
    const uint32_t whole_frames = chunks.samples_size - chunks.samples_size % format.block_align;
    if (whole_frames == 0) return false;
    click.wave.format = format;
    click.wave.sample_format = sample_format;
    click.wave.samples.assign(chunks.samples, chunks.samples + whole_frames);
    return true;
}

// Starts the pipeline for the wave read, on a thread of its own when one can be had.
void start_click() {
    click.started.store(false, std::memory_order_relaxed);
    click.starting = g_thread_try_new("click-start", bring_up, nullptr, nullptr);
    if (click.starting != nullptr) return;
    bring_up(nullptr);
    if (!click.start_succeeded) drop_click();
}

// The file fallback: "CLICK_RCD" in the current directory, mapped read-only.
bool load_click_file() {
    const int fd = open(kClickName, O_RDONLY);
    if (fd < 0) return false;
    struct stat info {};
    bool loaded = false;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        const size_t size = size_t(info.st_size);
        void* view = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (view != MAP_FAILED) {
            loaded = load_click(static_cast<const unsigned char*>(view), size);
            munmap(view, size);
        }
    }
    close(fd);
    return loaded;
}

}  // namespace

extern "C" void click_init(PlayerModuleInstance instance) {
    click_release();
    click.instance = resolve_module_instance(instance);
    audio_status.clicks_played = 0;
    const unsigned char* bytes = nullptr;
    uint32_t size = 0;
    const bool loaded = (find_raw_resource(click.instance, kClickName, &bytes, &size) && load_click(bytes, size)) ||
                        load_click_file();
    // Ready until starting it says otherwise.
    audio_status.click_ready = loaded;
    if (loaded) start_click();
}

extern "C" void click_play(void) {
    finish_starting(true);
    if (click.pipeline == nullptr) return;
    // A shallow copy: the pipeline stamps its own time on it, the samples stay shared.
    if (gst_app_src_push_buffer(GST_APP_SRC(click.source), gst_buffer_copy(click.samples)) ==
        GST_FLOW_OK)
        ++audio_status.clicks_played;
}

extern "C" void click_release(void) {
    finish_starting(true);
    if (click.source != nullptr && click.pipeline != nullptr) {
        // The clicks already asked for play out before the pipeline goes (a second at most,
        // so that teardown never hangs on a stuck device).
        gst_app_src_end_of_stream(GST_APP_SRC(click.source));
        GstBus* bus = gst_element_get_bus(click.pipeline);
        if (GstMessage* message = gst_bus_timed_pop_filtered(
                bus, GST_SECOND, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR)))
            gst_message_unref(message);
        gst_object_unref(bus);
    }
    drop_click();
}

void settle_audio_status() { finish_starting(true); }

void click_poll() {
    finish_starting(false);
    if (click.pipeline == nullptr || click.starting != nullptr) return;
    GstBus* bus = gst_element_get_bus(click.pipeline);
    bool failed = false;
    while (GstMessage* message = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR)) {
        failed = true;
        gst_message_unref(message);
    }
    gst_object_unref(bus);
    if (failed) drop_click();  // no device after all: stay silent
}
