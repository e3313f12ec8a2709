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
#include <iterator>
#include <vector>

#include "../common/audio_status.h"
#include "linux_backends.h"
#include "module_resources.h"
#include "radio_backends/player_audio.h"
#include "radio_backends/volume_rules.h"
#include "sound_core/gstreamer_output.h"
#include "sound_core/wave_sound.h"

namespace {

using sound_core::pipeline_release;

constexpr const char* kClickName = "CLICK_RCD";

// appsrc ! audioconvert ! volume ! audioconvert ! audioresample ! sink
constexpr const char* kClickElements[] = {"appsrc", "audioconvert", "volume", "audioconvert",
                                          "audioresample"};
constexpr size_t kSourceElement = 0;
constexpr size_t kVolumeElement = 2;

struct Click {
    PlayerModuleInstance instance = nullptr;
    sound_core::WaveSound wave;  // as read from the resource or the file, until it is played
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

// The click's pipeline into `sink`, which it takes; null when an element is missing or they
// do not link. *source is its appsrc.
GstElement* make_click_pipeline(GstElement* sink, GstElement** source) {
    GstElement* elements[std::size(kClickElements)];
    GstElement* pipeline = sound_core::pipeline_into_sink("click", kClickElements, sink, elements);
    if (pipeline == nullptr) return nullptr;
    *source = elements[kSourceElement];
    GstCaps* caps = sound_core::raw_audio_caps(click.wave);
    g_object_set(*source, "caps", caps, "is-live", TRUE, "format", GST_FORMAT_TIME,
                 "do-timestamp", TRUE, "min-latency", gint64(0), nullptr);
    gst_caps_unref(caps);
    g_object_set(elements[kVolumeElement], "volume", volume_amplitude(kClickVolume), nullptr);
    return pipeline;
}

// The wave's pipeline into `sink` (which it takes), brought to playing; false when it cannot
// play there.
bool play_into(GstElement* sink) {
    GstElement* source = nullptr;
    GstElement* pipeline = make_click_pipeline(sink, &source);
    if (pipeline == nullptr) return false;
    if (gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        pipeline_release(&pipeline);
        return false;
    }
    click.pipeline = pipeline;
    click.source = GST_ELEMENT(gst_object_ref(source));
    return true;
}

// Starts GStreamer and brings the click's pipeline to playing on the panel's audio output:
// the sink RADIO_CLICK_SINK describes, or else the first of PulseAudio and ALSA that opens.
bool start_pipeline() {
    if (!sound_core::gstreamer_ready()) return false;
    if (!sound_core::start_on_audio_output("RADIO_CLICK_SINK", play_into)) return false;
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

// Reads the click from a wave; false when the wave is no click we can play.
bool load_click(const unsigned char* bytes, size_t size) {
    return sound_core::parse_wave(bytes, size, &click.wave);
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
