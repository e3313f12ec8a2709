// The player's state and the element callbacks that show it.
#include "radiocd.h"

namespace radio {

int32_t power_on = 0;
int32_t audio_source = kSourceCd;
int32_t track_index = 0;
int32_t display_case = kDisplayCd;
int32_t door_open = 0;
int32_t cd_volume = kInitialCdVolume;
int32_t file_volume = kInitialFileVolume;
const char* song_path[kSongCount] = {};

// The lamp has one picture; the gauge callback hides it while the player is off.
double GAUGE_CALL power_lamp_case(panel_abi::Element*) { return 0.0; }

double GAUGE_CALL display_picture_case(panel_abi::Element*) { return display_case; }

double GAUGE_CALL preset_row_case(panel_abi::Element*) { return track_index; }

double GAUGE_CALL source_keys_case(panel_abi::Element*) { return audio_source; }

// The volume of the source playing, or the pointer's rest while the player is off.
double GAUGE_CALL volume_pointer_value(panel_abi::Element*) {
    if (power_on == 0) return kPointerOff;
    return audio_source == kSourceCd ? cd_volume : file_volume;
}

}  // namespace radio
