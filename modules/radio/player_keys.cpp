// The player's keys. Every key but the volume keys clicks; the source and preset keys start
// their selection again from its beginning when pressed a second time.
#include "radio_backends/player_audio.h"
#include "radio_backends/volume_rules.h"
#include "radiocd.h"

namespace radio {

using panel_abi::MousePosition;

namespace {

constexpr int32_t kHandled = 1;

int cd_track() { return track_index + 1; }

// A song whose file was not found plays nothing (the back-ends stop what was playing).
void play_song() { media_play(song_path[track_index]); }

void play_selection() {
    if (audio_source == kSourceCd)
        cd_play_track(cd_track());
    else
        play_song();
}

// The FM and AM keys: the same songs under the station names of their band.
void choose_band(AudioSource band, int32_t first_display_case) {
    click_play();
    cd_stop();
    media_stop();
    audio_source = band;
    display_case = track_index + first_display_case;
    if (power_on == 1) play_song();
}

// The volume of the source selected, stepped by one step within the scale.
void step_volume(int32_t step) {
    int32_t& volume = audio_source == kSourceCd ? cd_volume : file_volume;
    if (step < 0 ? volume <= kVolumeSilent : volume >= kVolumeFull) return;
    volume += step;
    if (audio_source == kSourceCd)
        cd_set_volume(volume);
    else
        media_set_volume(volume);
}

}  // namespace

int32_t GAUGE_CALL power_key(MousePosition*, uint32_t) {
    click_play();
    media_stop();
    cd_stop();
    if (power_on == 1) {
        power_on = 0;
        return kHandled;
    }
    power_on = 1;
    play_selection();
    return kHandled;
}

// The CD door opens and closes only while the CD plays; opening pauses it, closing resumes.
int32_t GAUGE_CALL door_key(MousePosition*, uint32_t) {
    click_play();
    if (power_on != 1 || audio_source != kSourceCd) return kHandled;
    if (door_open == 0) {
        cd_pause();
        cd_open_door();
        door_open = 1;
    } else {
        cd_close_door();
        door_open = 0;
        cd_resume();
    }
    return kHandled;
}

int32_t GAUGE_CALL cd_key(MousePosition*, uint32_t) {
    click_play();
    cd_stop();
    audio_source = kSourceCd;
    display_case = kDisplayCd;
    media_stop();
    if (power_on == 1) cd_play_track(cd_track());
    return kHandled;
}

int32_t GAUGE_CALL fm_key(MousePosition*, uint32_t) {
    choose_band(kSourceFm, kDisplayFirstFm);
    return kHandled;
}

int32_t GAUGE_CALL am_key(MousePosition*, uint32_t) {
    choose_band(kSourceAm, kDisplayFirstAm);
    return kHandled;
}

template <int k>
int32_t GAUGE_CALL preset_key(MousePosition*, uint32_t) {
    click_play();
    track_index = k - 1;
    if (audio_source == kSourceFm) display_case = kDisplayFirstFm + track_index;
    if (audio_source == kSourceAm) display_case = kDisplayFirstAm + track_index;
    if (audio_source == kSourceCd) {
        display_case = kDisplayCd;
        if (power_on == 1) {
            cd_stop();
            cd_play_track(k);
        }
    }
    if (power_on == 1 && audio_source != kSourceCd) play_song();
    return kHandled;
}

template int32_t GAUGE_CALL preset_key<1>(MousePosition*, uint32_t);
template int32_t GAUGE_CALL preset_key<2>(MousePosition*, uint32_t);
template int32_t GAUGE_CALL preset_key<3>(MousePosition*, uint32_t);
template int32_t GAUGE_CALL preset_key<4>(MousePosition*, uint32_t);
template int32_t GAUGE_CALL preset_key<5>(MousePosition*, uint32_t);
template int32_t GAUGE_CALL preset_key<6>(MousePosition*, uint32_t);

// The volume keys repeat while held, make no click and work whether the player is on or off.
int32_t GAUGE_CALL volume_down_key(MousePosition*, uint32_t) {
    step_volume(-kVolumeStep);
    return kHandled;
}

int32_t GAUGE_CALL volume_up_key(MousePosition*, uint32_t) {
    step_volume(kVolumeStep);
    return kHandled;
}

}  // namespace radio
