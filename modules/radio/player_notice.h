// The player's one message: a song file that was not found at start-up.
#pragma once

#include <cstdint>

namespace radio {

// Shows the text to the pilot. Windows: a message box with one OK button and the system's
// caption, owned by `owner` when that is a window; it returns when the pilot dismisses it.
// Linux: the panel host's notice, which never waits.
void show_notice(uintptr_t owner, const char* text);

}  // namespace radio
