// What the back-ends report through player_audio_state: one record, written by each back-end
// as it works, read only by tests and diagnostics.
#pragma once

#include "radio_backends/player_audio_inspect.h"

extern PlayerAudioState audio_status;

// Waits for what a back-end still does on another thread that the record reports on (the
// Linux click pipeline coming up), so that the record tells how it ends.
void settle_audio_status();
