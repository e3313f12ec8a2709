// CD tracks on GStreamer's cdda source, and the CD volume. A computer without a CD drive (or
// without a cdda source) is the usual case: then every operation does nothing. State changes
// of the CD pipeline and the drive's door run on other threads, since a drive spinning up
// may take seconds and the panel must not wait for it.
#include <fcntl.h>
#include <linux/cdrom.h>
#include <stdio.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "../common/audio_status.h"
#include "linux_backends.h"
#include "radio_backends/player_audio.h"
#include "radio_backends/volume_rules.h"
#include "sound_core/gstreamer_output.h"

namespace {

using sound_core::pipeline_set_state_async;

// The CD line's volume control on Linux: the CD pipeline's own volume, on a 16-bit scale
// like the Windows mixer's line controls.
constexpr uint32_t kLevelMinimum = 0;
constexpr uint32_t kLevelMaximum = 65535;

struct Cd {
    char device[64] = {};
    bool ready = false;
    GstElement* pipeline = nullptr;
    int track = 0;
    bool mixer_ready = false;
    uint32_t level = kLevelMaximum;
};
Cd cd;

const char* find_drive() {
    static const char* const candidates[] = {"/dev/cdrom", "/dev/sr0"};
    for (const char* candidate : candidates)
        if (access(candidate, F_OK) == 0) return candidate;
    return nullptr;
}

void on_source_setup(GstElement*, GstElement* source, gpointer) {
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(source), "device") != nullptr)
        g_object_set(source, "device", cd.device, nullptr);
}

void apply_level() {
    if (cd.pipeline != nullptr)
        g_object_set(cd.pipeline, "volume", double(cd.level) / kLevelMaximum, nullptr);
}

void start_track(int track) {
    sound_core::pipeline_release_async(&cd.pipeline);
    cd.track = 0;
    audio_status.cd_track = 0;
    if (!cd.ready || track < 1 || track > 99) return;
    GstElement* playbin = gst_element_factory_make("playbin", nullptr);
    if (playbin == nullptr) return;
    char uri[32];
    snprintf(uri, sizeof uri, "cdda://%d", track);
    g_object_set(playbin, "uri", uri, "flags", sound_core::kPlaybinAudioOnly, nullptr);
    if (GstElement* sink = sound_core::sink_from_environment("RADIO_CD_SINK"))
        g_object_set(playbin, "audio-sink", sink, nullptr);
    g_signal_connect(playbin, "source-setup", G_CALLBACK(on_source_setup), nullptr);
    cd.pipeline = playbin;
    if (cd.mixer_ready) apply_level();
    pipeline_set_state_async(cd.pipeline, GST_STATE_PLAYING);
    cd.track = track;
    audio_status.cd_track = track;
}

// Opens or closes the drive's tray on a thread of its own.
gpointer move_door(gpointer request) {
    const int fd = open(cd.device, O_RDONLY | O_NONBLOCK);
    if (fd >= 0) {
        ioctl(fd, GPOINTER_TO_INT(request));
        close(fd);
    }
    return nullptr;
}

void door(unsigned long request) {
    if (!cd.ready) return;
    if (GThread* thread = g_thread_try_new("cd-door", move_door, GINT_TO_POINTER(int(request)),
                                           nullptr))
        g_thread_unref(thread);
}

void set_cd_state(GstState state) {
    if (cd.pipeline != nullptr) pipeline_set_state_async(cd.pipeline, state);
}

}  // namespace

extern "C" void cd_open(void) {
    if (cd.ready) return;
    // Without a drive, GStreamer need not be asked about a CD source.
    const char* drive = find_drive();
    if (drive == nullptr) return;
    if (!sound_core::gstreamer_ready()) return;
    if (!gst_uri_protocol_is_supported(GST_URI_SRC, "cdda")) return;
    snprintf(cd.device, sizeof cd.device, "%s", drive);
    cd.ready = true;
    audio_status.cd_ready = 1;
}

extern "C" void cd_stop(void) { start_track(0); }
extern "C" void cd_play_track(int track) { start_track(track); }
extern "C" void cd_pause(void) { set_cd_state(GST_STATE_PAUSED); }
extern "C" void cd_resume(void) { set_cd_state(GST_STATE_PLAYING); }
extern "C" void cd_open_door(void) { door(CDROMEJECT); }
extern "C" void cd_close_door(void) { door(CDROMCLOSETRAY); }

extern "C" void cd_close(void) {
    cd_stop();
    cd.ready = false;
    audio_status.cd_ready = 0;
}

extern "C" void mixer_open(void) {
    cd.mixer_ready = true;
    audio_status.mixer_ready = 1;
    audio_status.cd_level_min = kLevelMinimum;
    audio_status.cd_level_max = kLevelMaximum;
}

extern "C" void cd_set_volume(int32_t v) {
    if (!cd.mixer_ready) return;
    cd.level = mixer_level(v, kLevelMinimum, kLevelMaximum);
    audio_status.cd_level = cd.level;
    apply_level();
}

extern "C" void mixer_close(void) {
    cd.mixer_ready = false;
    audio_status.mixer_ready = 0;
}

void cd_poll() {
    if (cd.pipeline == nullptr) return;
    GstBus* bus = gst_element_get_bus(cd.pipeline);
    bool ended = false, failed = false;
    while (GstMessage* message = gst_bus_pop_filtered(
               bus, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR))) {
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) failed = true;
        else ended = true;
        gst_message_unref(message);
    }
    gst_object_unref(bus);
    if (failed) start_track(0);                     // no disc, or past its last track
    else if (ended) start_track(cd.track + 1);      // on to the end of the disc
}
