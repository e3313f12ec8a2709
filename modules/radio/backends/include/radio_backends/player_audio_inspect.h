// A look inside the player's audio back-ends, for tests and diagnostics only: the gauge never
// calls these.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct PlayerAudioState {
    int click_ready;        // a click buffer (Windows) or click pipeline (Linux) exists
    int clicks_played;      // click_play calls that started the click
    int media_ready;        // a playback graph exists
    int playing;            // 1 after media_play started a song, 0 after media_stop
    int32_t file_volume;    // the applied file volume
    int song_restarts;      // songs started again from their beginning after they ended
    int temporary_copies;   // temporary song copies remembered
    int cd_ready;           // the CD device is open (Windows: "open cdaudio" succeeded)
    int cd_track;           // the track last asked for, 0 when stopped
    int mixer_ready;        // the CD line's volume control was found
    uint32_t cd_level;      // the value last written to that control
    uint32_t cd_level_min;  // the control's range
    uint32_t cd_level_max;
} PlayerAudioState;

void player_audio_state(PlayerAudioState* state);

#if defined(_WIN32)
// The DirectSound click buffer (IDirectSoundBuffer*), or null.
void* player_audio_click_buffer(void);
// The current graph's interfaces (IMediaControl*, IMediaEventEx*, IBasicAudio*,
// IMediaSeeking*), each null when missing.
void player_audio_graph(void** control, void** events, void** audio, void** seeking);
// The hidden notification window (HWND), or null.
void* player_audio_notify_window(void);
// The MCI command strings sent so far (oldest first, at most the last 64) and the result of
// each; returns how many were copied.
int player_audio_mci_log(const char** commands, uint32_t* results, int capacity);
#else
// The current song pipeline (GstElement*), or null.
void* player_audio_media_pipeline(void);
#endif

#ifdef __cplusplus
}
#endif
