// FSSound: sounds loaded from wave files into numbered slots, played through the platform's
// audio output. A handle is its slot's index plus one.
#include "fssound/fssound.h"

#include <string>

#include "sound_core/sound_path.h"
#include "sound_core/voices.h"
#include "sound_core/wave_sound.h"

namespace {

constexpr uint32_t kSlotCount = 64;

struct Slot {
    bool loaded = false;
    std::string path;
    sound_core::WaveSound sound;
};

Slot slots[kSlotCount];

// The slot already holding this path, else the first free one; null when all are taken.
Slot* slot_for(const std::string& path) {
    Slot* free_slot = nullptr;
    for (Slot& slot : slots) {
        if (slot.loaded && slot.path == path) return &slot;
        if (!slot.loaded && free_slot == nullptr) free_slot = &slot;
    }
    return free_slot;
}

}  // namespace

extern "C" FSSOUND_API int FSSOUND_CALL fssound_load(fssound_handle* handle,
                                                     const char* wave_path) {
    if (handle == nullptr) return 0;
    *handle = 0;
    if (wave_path == nullptr) return 0;
    // Ready the audio system while the gauge installs, rather than at the first chime, and
    // without holding up the install.
    sound_core::prepare_audio();
    const std::string path = sound_core::resolve_sound_path(wave_path);
    sound_core::WaveSound sound;
    if (!sound_core::read_wave_file(path, &sound)) return 0;
    Slot* slot = slot_for(path);
    if (slot == nullptr) return 0;
    slot->loaded = true;
    slot->path = path;
    slot->sound = std::move(sound);
    *handle = static_cast<fssound_handle>(slot - slots) + 1;
    return 1;
}

extern "C" FSSOUND_API int FSSOUND_CALL fssound_play(fssound_handle handle, int /*flags*/) {
    if (handle == 0 || handle > kSlotCount) return 0;
    const Slot& slot = slots[handle - 1];
    if (!slot.loaded) return 0;
    return sound_core::voice_start(slot.sound, slot.path, false) ? 1 : 0;
}

#ifndef _WIN32
extern "C" FSSOUND_API int fssound_wait_quiet(int timeout_ms) {
    return sound_core::voices_wait_quiet(timeout_ms) ? 1 : 0;
}
#endif
