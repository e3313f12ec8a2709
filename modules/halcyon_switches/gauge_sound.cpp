#include "gauge_sound.h"

#include <gaugesound/gaugesound.h>

#include "library_search.h"

namespace halcyon_switches {

namespace {

constexpr const char* kLibraryName = "GaugeSound";

// Module state: the library handle (null until loaded) and the three exports found in it.
LibraryHandle gauge_sound = nullptr;
GaugePlaySoundFunction play_sound = nullptr;    // looked up, never called
GaugeStopSoundFunction stop_sound = nullptr;    // looked up, never called
TerminateSoundsFunction terminate_sounds = nullptr;

// Looks the three exports up in the library held now. Without a library there is nothing to
// look in: a search with no handle could find another library's functions of those names.
void find_exports() {
    if (gauge_sound == nullptr) {
        play_sound = nullptr;
        stop_sound = nullptr;
        terminate_sounds = nullptr;
        return;
    }
    play_sound = reinterpret_cast<GaugePlaySoundFunction>(find_export(gauge_sound, "GaugePlaySound"));
    stop_sound = reinterpret_cast<GaugeStopSoundFunction>(find_export(gauge_sound, "GaugeStopSound"));
    terminate_sounds =
        reinterpret_cast<TerminateSoundsFunction>(find_export(gauge_sound, "TerminateSounds"));
}

// The library as it is loaded now, or loaded anew when it is not.
LibraryHandle loaded_or_load() {
    LibraryHandle library = find_loaded_library(kLibraryName);
    return library != nullptr ? library : load_library(kLibraryName);
}

}  // namespace

void load_gauge_sound() {
    if (gauge_sound == nullptr) gauge_sound = load_library(kLibraryName);
    find_exports();
}

void keep_gauge_sound() {
    gauge_sound = loaded_or_load();
    find_exports();
}

void release_gauge_sound() {
    gauge_sound = loaded_or_load();
    find_exports();
    if (terminate_sounds != nullptr) terminate_sounds();
    if (gauge_sound != nullptr) release_library(gauge_sound);
    gauge_sound = nullptr;
    find_exports();
}

}  // namespace halcyon_switches
