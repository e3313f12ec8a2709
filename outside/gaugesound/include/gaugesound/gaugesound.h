/* GaugeSound: the sound library gauges load at run time by its name and use through three
 * functions looked up by name. C calling convention. Windows: GaugeSound.dll; Linux:
 * libGaugeSound.so. */
#ifndef GAUGESOUND_GAUGESOUND_H
#define GAUGESOUND_GAUGESOUND_H

#ifdef _WIN32
#define GAUGESOUND_CALL __cdecl
#define GAUGESOUND_API
#else
#define GAUGESOUND_CALL
#define GAUGESOUND_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* GaugePlaySound flag: play the sound over and over until it is stopped. */
#define GAUGESOUND_REPEAT 1

/* "GaugePlaySound": reads the wave file at wave_path (a relative path is taken from the
 * folder the panel runs from; on Linux a backslash separates folders as on Windows) and
 * starts playing it, once or, with GAUGESOUND_REPEAT in flags, until stopped. Returns at
 * once: 1 while it plays on, 0 when the file is missing or not a wave the library plays, or
 * when it cannot be played (no audio device). reserved is not used; pass null. */
GAUGESOUND_API int GAUGESOUND_CALL GaugePlaySound(const char* wave_path, const char* reserved,
                                                  int flags);

/* "GaugeStopSound": stops every playing sound that was started from wave_path; returns how
 * many that were. */
GAUGESOUND_API int GAUGESOUND_CALL GaugeStopSound(const char* wave_path);

/* "TerminateSounds": stops every sound of the library; returns how many were playing. Gauges
 * call it before they release the library. The library can be used again afterwards. */
GAUGESOUND_API int GAUGESOUND_CALL TerminateSounds(void);

/* The three as a gauge that finds them by name holds them. */
typedef int(GAUGESOUND_CALL* GaugePlaySoundFunction)(const char*, const char*, int);
typedef int(GAUGESOUND_CALL* GaugeStopSoundFunction)(const char*);
typedef int(GAUGESOUND_CALL* TerminateSoundsFunction)(void);

#ifndef _WIN32
/* Linux only, for tests: waits until none of the library's sounds plays any more, at most
 * timeout_ms milliseconds; returns 1 when none plays. */
GAUGESOUND_API int gaugesound_wait_quiet(int timeout_ms);
#endif

#ifdef __cplusplus
}
#endif

#endif
