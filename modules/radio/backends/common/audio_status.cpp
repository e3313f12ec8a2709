/*
 * Copies the shared status record out once pending back-end start-up has settled.
 */
#include "audio_status.h"

#include "radio_backends/volume_rules.h"

PlayerAudioState audio_status = {};

extern "C" void player_audio_state(PlayerAudioState* state) {
    settle_audio_status();
    *state = audio_status;
}
