// The gauge callback: the player's audio is set up when the first player is placed, the
// pictures of a player that is on are shown every frame, and the audio is released when the
// last player is removed.
#include <cstdio>

#include "panel_abi/element_tree.h"
#include "player_notice.h"
#include "radio_backends/player_audio.h"
#include "radiocd.h"

namespace radio {

namespace {

// Service codes of the gauge callback (code 2k comes just before phase k).
constexpr int32_t kCodeInstall = 2;
constexpr int32_t kCodeUpdate = 6;
constexpr int32_t kCodeTeardown = 12;

// The chain's depths that show only while the player is on: the backlit keys, the power
// lamp, the display, the preset row and the source keys.
constexpr int kFirstDepthShownWhileOn = 1;
constexpr int kLastDepthShownWhileOn = 5;

// The song files each song may be, in the order they are tried.
constexpr const char* kSongFormats[] = {"wma", "mp3", "wav", "mid"};

// Placed players; the audio belongs to the module, so all of them share it.
int placed_players = 0;

// The first song file of song n that the back-ends can play, or null.
const char* find_song(int n) {
    for (const char* format : kSongFormats) {
        char path[32];
        std::snprintf(path, sizeof path, ".\\Sound\\song%d.%s", n, format);
        if (const char* accepted = media_probe(path)) return accepted;
    }
    return nullptr;
}

// `owner` is the extra word of code 2: the owner of the player's messages. The back-ends
// look the click up, and register their window, in this module's own instance.
void start_up(uintptr_t owner) {
    click_init(player_module_instance());
    media_init(player_module_instance());
    for (int n = 0; n < kSongCount; ++n) {
        song_path[n] = find_song(n);
        if (song_path[n] != nullptr) continue;
        char text[32];
        std::snprintf(text, sizeof text, "song%d not installed", n);
        show_notice(owner, text);
    }
    media_set_volume(file_volume);
    cd_open();
    mixer_open();
    cd_set_volume(cd_volume);
    cd_stop();
}

void every_frame(panel_abi::GaugeHeader* gauge) {
    media_poll();
    panel_abi::Element* face = gauge->element_list[0];
    for (int depth = kFirstDepthShownWhileOn; depth <= kLastDepthShownWhileOn; ++depth) {
        if (power_on == 0)
            panel_abi::set_element_flags(face, depth, panel_abi::kImageHidden);
        else
            panel_abi::clear_element_flags(face, depth, panel_abi::kImageHidden);
    }
}

void tear_down() {
    media_release();
    click_release();
    cd_close();
    mixer_close();
    // The accepted paths belonged to the back-ends' playback, released now.
    for (const char*& path : song_path) path = nullptr;
}

}  // namespace

void GAUGE_CALL player_callback(panel_abi::GaugeHeader* gauge, int32_t service_code,
                                uintptr_t extra) {
    switch (service_code) {
    case kCodeInstall:
        if (placed_players++ == 0) start_up(extra);
        break;
    case kCodeUpdate:
        every_frame(gauge);
        break;
    case kCodeTeardown:
        if (placed_players > 0 && --placed_players == 0) tear_down();
        break;
    default: break;
    }
}

}  // namespace radio
