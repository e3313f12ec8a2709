// The cabin entertainment player radiocd: a car-radio face with a display window, a volume
// knob with + and - keys, a power key, a door key, the CD, FM and AM source keys and six
// preset keys. It plays CD tracks 1 to 6 or the six song files found under Sound\ at
// start-up; FM and AM present the same songs under station names. It reads no simulator
// variable and sends no key event: its keys change the player's state and drive the audio
// back-ends (radio_backends/player_audio.h).
#pragma once

#include <cstdint>

#include "panel_abi/records.h"

namespace radio {

// ---------------------------------------------------------------------------------------
// The player's state: module globals shared by every placed instance, never saved.

enum AudioSource : int32_t {
    kSourceCd = 0,
    kSourceFm = 1,
    kSourceAm = 2,
};

inline constexpr int kSongCount = 6;  // presets 1 ... 6: songs 0 ... 5, CD tracks 1 ... 6

// The display's pictures: 0 shows CD, then FM 101 ... FM 106, then AM 1110 ... AM 1160.
inline constexpr int32_t kDisplayCd = 0;
inline constexpr int32_t kDisplayFirstFm = 1;
inline constexpr int32_t kDisplayFirstAm = 7;

// Volumes in hundredths of a decibel, 0 loudest; the keys move them in steps of 150.
inline constexpr int32_t kVolumeStep = 150;
inline constexpr int32_t kInitialCdVolume = -8000;
inline constexpr int32_t kInitialFileVolume = -2000;
// What the volume pointer is given while the player is off: its rest below the scale.
inline constexpr int32_t kPointerOff = -15000;

extern int32_t power_on;      // 1 while the player is on
extern int32_t audio_source;  // AudioSource
extern int32_t track_index;   // preset 0 ... 5; the CD track is track_index + 1
extern int32_t display_case;  // the display's picture
extern int32_t door_open;     // 1 after the door key opened the CD door
extern int32_t cd_volume;
extern int32_t file_volume;
// For each song the path the back-ends accepted at start-up, or null when none was found.
extern const char* song_path[kSongCount];

// ---------------------------------------------------------------------------------------
// Element callbacks.

double GAUGE_CALL power_lamp_case(panel_abi::Element* element);
double GAUGE_CALL display_picture_case(panel_abi::Element* element);
double GAUGE_CALL preset_row_case(panel_abi::Element* element);
double GAUGE_CALL source_keys_case(panel_abi::Element* element);
double GAUGE_CALL volume_pointer_value(panel_abi::Element* element);

// ---------------------------------------------------------------------------------------
// Key handlers. Each ignores the pointer position and the event bits and returns 1.

int32_t GAUGE_CALL power_key(panel_abi::MousePosition* position, uint32_t event_bits);
int32_t GAUGE_CALL door_key(panel_abi::MousePosition* position, uint32_t event_bits);
int32_t GAUGE_CALL cd_key(panel_abi::MousePosition* position, uint32_t event_bits);
int32_t GAUGE_CALL fm_key(panel_abi::MousePosition* position, uint32_t event_bits);
int32_t GAUGE_CALL am_key(panel_abi::MousePosition* position, uint32_t event_bits);
// Preset key k (1 ... 6).
template <int k>
int32_t GAUGE_CALL preset_key(panel_abi::MousePosition* position, uint32_t event_bits);
int32_t GAUGE_CALL volume_down_key(panel_abi::MousePosition* position, uint32_t event_bits);
int32_t GAUGE_CALL volume_up_key(panel_abi::MousePosition* position, uint32_t event_bits);

// ---------------------------------------------------------------------------------------
// The gauge callback: start-up (code 2), every frame (code 6), teardown (code 12).

void GAUGE_CALL player_callback(panel_abi::GaugeHeader* gauge, int32_t service_code,
                                uintptr_t extra);

// The gauge's header.
extern panel_abi::GaugeHeaderLater radiocd_gauge;

}  // namespace radio
