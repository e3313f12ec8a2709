/* FSSound: the sound library the altitude preselector plays its chime through.
 *
 * Two functions, C calling convention (the caller removes the arguments). The Windows
 * library FSSound.dll exports them by ordinal only, with no names: fssound_load is ordinal 1
 * and fssound_play is ordinal 7, and its import library imports them the same way. The
 * Linux library libFSSound.so exports them by these names. */
#ifndef FSSOUND_FSSOUND_H
#define FSSOUND_FSSOUND_H

#include <stdint.h>

#ifdef _WIN32
#define FSSOUND_CALL __cdecl
#define FSSOUND_API
#else
#define FSSOUND_CALL
#define FSSOUND_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* A loaded sound: a 32-bit word, 0 for none. */
typedef uint32_t fssound_handle;

/* Ordinal 1: loads the wave file at wave_path into *handle and returns 1; returns 0, with
 * *handle set to 0, when the file is missing or is not a wave the library plays (PCM of 8,
 * 16, 24 or 32 bits or 32-bit float, mono or stereo), or when handle or wave_path is null.
 * A relative path is taken from the folder the panel runs from (the working directory), and
 * on Linux a backslash separates folders as on Windows, so "Sound\dingdong.wav" is the file
 * Sound/dingdong.wav there. Loading the same path again reads the file anew into the same
 * handle. At most 64 different sounds are loaded at once; they stay loaded while the
 * library is. */
FSSOUND_API int FSSOUND_CALL fssound_load(fssound_handle* handle, const char* wave_path);

/* Ordinal 7: starts playing a loaded sound once and returns at once with 1 while it plays
 * on; returns 0 when the handle names no loaded sound or when the sound cannot be played
 * (no audio device). Sounds played one after another overlap. flags: pass 0. */
FSSOUND_API int FSSOUND_CALL fssound_play(fssound_handle handle, int flags);

#ifndef _WIN32
/* Linux only, for tests and for a host shutting down: waits until none of this library's
 * sounds plays any more, at most timeout_ms milliseconds; returns 1 when none plays. */
FSSOUND_API int fssound_wait_quiet(int timeout_ms);
#endif

#ifdef __cplusplus
}
#endif

#endif
