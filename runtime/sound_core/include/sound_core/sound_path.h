// Wave paths as gauges write them, turned into paths this platform opens.
#pragma once

#include <string>

namespace sound_core {

// Gauges name their sounds the way the simulator does, with Windows separators and relative
// to the simulator's folder ("Sound\dingdong.wav"). The simulator's folder is the folder the
// panel runs from, so a relative path stays relative to the working directory. On Linux every
// backslash becomes a slash; on Windows the path is used as it is.
std::string resolve_sound_path(const char* path);

}  // namespace sound_core
