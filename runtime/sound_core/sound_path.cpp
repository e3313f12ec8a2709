/*
 * Converts a gauge's wave path for this platform: a null path gives an empty string, and
 * backslashes become slashes except on Windows.
 */
#include "sound_core/sound_path.h"

namespace sound_core {

std::string resolve_sound_path(const char* path) {
    std::string resolved = path != nullptr ? path : "";
#ifndef _WIN32
    for (char& c : resolved) {
        if (c == '\\') c = '/';
    }
#endif
    return resolved;
}

}  // namespace sound_core
