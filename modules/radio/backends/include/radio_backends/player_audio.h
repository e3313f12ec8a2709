// The entertainment player's audio back-ends: the key click, song files, the CD drive and the
// CD line's volume. Plain C functions, called on the panel thread only; none of them reports a
// result but media_probe, and none of them fails loudly: a missing sound device, CD drive,
// mixer or file leaves the player silent and the panel running.
//
// Two implementations share this interface:
//   Windows: DirectSound for the click, the DirectShow filter graph for song files (with its
//            hidden notification window "EventNotify" and message 0x8001), MCI command strings
//            for the CD ("cdaudio") and the audio mixer for the CD line's volume.
//   Linux:   GStreamer for all of them (playbin for song files and CD tracks).
//
// Volumes are in hundredths of a decibel (0 loudest, -10000 silent).
//
// Linux sinks: each GStreamer pipeline plays into the default audio sink, or into the sink
// that an environment variable describes (a GStreamer bin description, read when the pipeline
// is made): RADIO_MEDIA_SINK for songs, RADIO_CLICK_SINK for the click, RADIO_CD_SINK for CD
// tracks; "fakesink" keeps a test or a headless run silent.
//
// Order the player uses:
//   start-up:  click_init, media_init, media_probe for each song path, media_set_volume,
//              cd_open, mixer_open, cd_set_volume, cd_stop
//   each frame: media_poll
//   teardown:  media_release, click_release, cd_close, mixer_close
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// The module instance the back-ends look their resources up in ("CLICK_RCD", song
// resources) and, on Windows, register the notification window class under.
//   Windows: an HINSTANCE/HMODULE.
//   Linux:   a const panel_abi::ResourceDirectory* (the module's resource directory).
// Null means the module whose code holds the back-ends (the radio module itself), which is
// what the player wants: the extra word the host gives at start-up need not be that module.
typedef void* PlayerModuleInstance;

// The instance of the module holding the back-ends (never null on Windows; on Linux the
// module's exported resource directory, or null when it has none).
PlayerModuleInstance player_module_instance(void);

// Key click: the raw wave resource "CLICK_RCD" (or, failing that, a file of that name in the
// current directory), played at -5 dB. Without a device or a usable wave these do nothing.
void click_init(PlayerModuleInstance instance);
void click_play(void);
void click_release(void);

// Song files.
void media_init(PlayerModuleInstance instance);
// The path to play for a song, or null when it cannot be decoded. The path may use '\' or
// '/' between names and is taken relative to the current directory. A path naming a raw data
// resource of the module is copied to a temporary file first, and the copy's name returned.
// The returned text belongs to the back-ends and stays valid until media_release.
const char* media_probe(const char* path);
// Replaces the current song by this one and plays it at the applied file volume; it repeats
// from its start whenever it ends, until media_stop. A null path stops and plays nothing.
void media_play(const char* path);
void media_stop(void);
// Bounds v to -10000 ... 0 and keeps it; applied at once while a song plays, else by the next
// media_play.
void media_set_volume(int32_t v);
// Delivers on the calling (panel) thread what the playback reported since the last call: a
// song that ended is started again from its beginning. Call it once per frame. On Windows the
// host's message loop delivers the same notices to the notification window; this call only
// fetches those still waiting for that window.
void media_poll(void);
// Deletes the temporary copies and releases the playback.
void media_release(void);

// CD tracks (MCI device "cdaudio" on Windows). Without a drive or disc these do nothing.
void cd_open(void);
void cd_stop(void);
void cd_play_track(int track);  // 1 ... 6; playing goes on to the end of the disc
void cd_pause(void);
void cd_resume(void);
void cd_open_door(void);
void cd_close_door(void);
void cd_close(void);

// The CD line's volume (the first audio mixer's compact-disc source on Windows).
void mixer_open(void);
void cd_set_volume(int32_t v);
void mixer_close(void);

#ifdef __cplusplus
}
#endif
