// A stand-in for the radio module: a shared library with its own copy of the audio back-ends
// and a resource directory holding "CLICK_RCD", the way every Linux gauge module exports one.
#include "panel_abi/calling.h"
#include "panel_abi/resources.h"
#include "radio_backends/player_audio.h"
#include "radio_backends/player_audio_inspect.h"
#include "sound_files.h"

namespace {

const tune::Bytes click = tune::click_wave();
const panel_abi::ResourceEntry entries[] = {
    {0, "CLICK_RCD", panel_abi::kResourceRawData, click.data(), uint32_t(click.size())},
};

}  // namespace

GAUGE_EXPORT const panel_abi::ResourceDirectory GaugeResources = {1, entries};

// Starts this module's click with no instance given, as the player does; 1 when the click was
// found in this module's own resources.
GAUGE_EXPORT int own_module_click_ready() {
    click_init(nullptr);
    PlayerAudioState state;
    player_audio_state(&state);
    const int ready = state.click_ready;
    click_release();
    return ready;
}

GAUGE_EXPORT const void* own_module_instance() { return player_module_instance(); }
GAUGE_EXPORT const void* own_module_directory() { return &GaugeResources; }
