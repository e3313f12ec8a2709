// GaugeSound: each play reads its wave file and plays it as a voice tagged with the path, so
// that GaugeStopSound finds the voices of one file.
#include "gaugesound/gaugesound.h"

#include <string>

#include "sound_core/sound_path.h"
#include "sound_core/voices.h"
#include "sound_core/wave_sound.h"

extern "C" GAUGESOUND_API int GAUGESOUND_CALL GaugePlaySound(const char* wave_path,
                                                             const char* /*reserved*/,
                                                             int flags) {
    if (wave_path == nullptr) return 0;
    const std::string path = sound_core::resolve_sound_path(wave_path);
    sound_core::WaveSound sound;
    if (!sound_core::read_wave_file(path, &sound)) return 0;
    return sound_core::voice_start(sound, path, (flags & GAUGESOUND_REPEAT) != 0) ? 1 : 0;
}

extern "C" GAUGESOUND_API int GAUGESOUND_CALL GaugeStopSound(const char* wave_path) {
    if (wave_path == nullptr) return 0;
    return sound_core::voices_stop(sound_core::resolve_sound_path(wave_path));
}

extern "C" GAUGESOUND_API int GAUGESOUND_CALL TerminateSounds(void) {
    return sound_core::voices_stop_all();
}

#ifndef _WIN32
extern "C" GAUGESOUND_API int gaugesound_wait_quiet(int timeout_ms) {
    return sound_core::voices_wait_quiet(timeout_ms) ? 1 : 0;
}
#endif
