// Song files on GStreamer: one playbin per song, restarted from its beginning on the panel
// thread whenever it reaches its end. A song is accepted only if a pipeline really decodes
// an audio stream from it.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include "../common/audio_status.h"
#include "../common/path_list.h"
#include "linux_backends.h"
#include "module_resources.h"
#include "radio_backends/player_audio.h"
#include "radio_backends/volume_rules.h"
#include "sound_core/gstreamer_output.h"
#include "sound_core/sound_path.h"

namespace {

using sound_core::gstreamer_ready;
using sound_core::kPlaybinAudioOnly;
using sound_core::pipeline_release;
using sound_core::sink_from_environment;

constexpr GstClockTime kProbeTimeout = 10 * GST_SECOND;

struct Media {
    PlayerModuleInstance instance = nullptr;
    GstElement* pipeline = nullptr;
    int playing = 0;
    int32_t volume = kVolumeFull;
    PathList temporary = {};  // temporary copies of song resources, in creation order
    PathList accepted = {};   // the paths media_probe accepted, which the player holds on to
};
Media media;

// A playbin for a local file, audio only, into the given sink (null: the default one).
GstElement* make_playbin(const char* file, GstElement* sink) {
    GError* error = nullptr;
    gchar* uri = gst_filename_to_uri(file, &error);
    if (uri == nullptr) {
        if (error != nullptr) g_error_free(error);
        if (sink != nullptr) gst_object_unref(gst_object_ref_sink(sink));
        return nullptr;
    }
    GstElement* playbin = gst_element_factory_make("playbin", nullptr);
    if (playbin == nullptr) {
        g_free(uri);
        if (sink != nullptr) gst_object_unref(gst_object_ref_sink(sink));
        return nullptr;
    }
    g_object_set(playbin, "uri", uri, "flags", kPlaybinAudioOnly, nullptr);
    if (sink != nullptr) g_object_set(playbin, "audio-sink", sink, nullptr);
    g_free(uri);
    return playbin;
}

// True when a pipeline decodes an audio stream from the file: it must reach the paused
// state (every element linked, the first samples decoded) with at least one audio stream.
bool decodes_audio(const char* file) {
    if (!gstreamer_ready()) return false;
    GstElement* probe = make_playbin(file, gst_element_factory_make("fakesink", nullptr));
    if (probe == nullptr) return false;
    bool decodes = false;
    if (gst_element_set_state(probe, GST_STATE_PAUSED) != GST_STATE_CHANGE_FAILURE) {
        GstState state = GST_STATE_NULL;
        if (gst_element_get_state(probe, &state, nullptr, kProbeTimeout) ==
                GST_STATE_CHANGE_SUCCESS &&
            state == GST_STATE_PAUSED) {
            gint audio_streams = 0;
            g_object_get(probe, "n-audio", &audio_streams, nullptr);
            decodes = audio_streams > 0;
        }
    }
    pipeline_release(&probe);
    return decodes;
}

// Copies a song resource to a new temporary file; its name, or null.
const char* copy_to_temporary(const unsigned char* bytes, uint32_t size) {
    if (media.temporary.count == kPathListCapacity) return nullptr;
    char name[kPathCapacity];
    const int length = snprintf(name, sizeof name, "%s/ResXXXXXX", g_get_tmp_dir());
    if (length <= 0 || length >= kPathCapacity) return nullptr;
    const int fd = mkstemp(name);
    if (fd < 0) return nullptr;
    size_t done = 0;
    while (done < size) {
        const ssize_t step = write(fd, bytes + done, size - done);
        if (step <= 0) break;
        done += size_t(step);
    }
    close(fd);
    const char* kept = done == size ? path_list_keep(&media.temporary, name) : nullptr;
    if (kept == nullptr) unlink(name);
    audio_status.temporary_copies = media.temporary.count;
    return kept;
}

void delete_last_temporary() {
    unlink(media.temporary.entries[media.temporary.count - 1]);
    path_list_drop_last(&media.temporary);
    audio_status.temporary_copies = media.temporary.count;
}

void apply_volume() {
    if (media.pipeline != nullptr)
        g_object_set(media.pipeline, "volume", volume_amplitude(media.volume), nullptr);
}

void drop_pipeline() {
    pipeline_release(&media.pipeline);
    audio_status.media_ready = 0;
}

}  // namespace

extern "C" void media_init(PlayerModuleInstance instance) {
    // GStreamer is started by the first song that needs it (the click starts it meanwhile).
    media.instance = resolve_module_instance(instance);
}

extern "C" const char* media_probe(const char* path) {
    if (path == nullptr || strlen(path) >= size_t(kPathCapacity)) return nullptr;
    const unsigned char* bytes = nullptr;
    uint32_t size = 0;
    if (find_raw_resource(media.instance, path, &bytes, &size)) {
        const char* copy = copy_to_temporary(bytes, size);
        if (copy == nullptr) return nullptr;
        if (decodes_audio(copy)) return copy;
        delete_last_temporary();  // a copy that does not play is no use to anyone
        return nullptr;
    }
    // The player names files the Windows way (".\Sound\song0.wav").
    const std::string file = sound_core::resolve_sound_path(path);
    // A song that is not there needs no pipeline to be turned down.
    if (access(file.c_str(), R_OK) != 0) return nullptr;
    return decodes_audio(file.c_str()) ? path_list_keep(&media.accepted, path) : nullptr;
}

extern "C" void media_play(const char* path) {
    drop_pipeline();
    media.playing = 0;
    audio_status.playing = 0;
    if (path == nullptr || !gstreamer_ready()) return;  // no song: play nothing
    media.pipeline = make_playbin(sound_core::resolve_sound_path(path).c_str(),
                                  sink_from_environment("RADIO_MEDIA_SINK"));
    if (media.pipeline == nullptr) return;
    apply_volume();
    if (gst_element_set_state(media.pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        drop_pipeline();
        return;
    }
    audio_status.media_ready = 1;
    media.playing = 1;
    audio_status.playing = 1;
}

extern "C" void media_stop(void) {
    // Stopped, not only paused: the sound device is free again.
    if (media.pipeline != nullptr) gst_element_set_state(media.pipeline, GST_STATE_NULL);
    media.playing = 0;
    audio_status.playing = 0;
}

extern "C" void media_set_volume(int32_t v) {
    media.volume = volume_bounded(v);
    audio_status.file_volume = media.volume;
    if (media.playing) apply_volume();
}

extern "C" void media_poll(void) {
    click_poll();
    cd_poll();
    if (media.pipeline == nullptr) return;
    GstBus* bus = gst_element_get_bus(media.pipeline);
    bool failed = false;
    while (GstMessage* message = gst_bus_pop_filtered(
               bus, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR))) {
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
            failed = true;
        } else if (media.playing) {
            // The song ended: play it again from its beginning.
            gst_element_seek_simple(media.pipeline, GST_FORMAT_TIME, GST_SEEK_FLAG_FLUSH, 0);
            ++audio_status.song_restarts;
        }
        gst_message_unref(message);
    }
    gst_object_unref(bus);
    if (failed) {
        // The song cannot go on (its device or decoder failed): stay silent until the next
        // song is asked for.
        drop_pipeline();
        media.playing = 0;
        audio_status.playing = 0;
    }
}

extern "C" void media_release(void) {
    while (media.temporary.count > 0) delete_last_temporary();
    media.accepted.count = 0;
    drop_pipeline();
    media.playing = 0;
    audio_status.playing = 0;
}

extern "C" void* player_audio_media_pipeline(void) { return media.pipeline; }
