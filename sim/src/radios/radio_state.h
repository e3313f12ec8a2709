// The radio stack's settings as the aircraft keeps them: the frequency words of the two
// NAV/COM radios, the transponder code, the audio panel's selections and the course
// indicator's source.
#pragma once

#include <cstdint>

namespace panel_sim {

struct RadioState {
    // Frequencies, four BCD digits d3 d2 d1 d0 in the low 16 bits standing for 1d3d2.d1d0 MHz.
    int32_t com1_active;
    int32_t com1_standby;
    int32_t com2_active;
    int32_t com2_standby;
    int32_t nav1_active;
    int32_t nav1_standby;
    int32_t nav2_active;
    int32_t nav2_standby;
    // Four BCD digits, each 0 to 7.
    int32_t transponder_code;

    // Audio selections.
    bool com1_selected;
    bool com2_selected;
    bool com_split;
    bool marker_audio;
    bool nav1_ident_audio;
    bool nav2_ident_audio;
    bool dme_audio;
    bool adf_audio;

    // The course indicator's source: the GPS (true) or the NAV receiver.
    bool course_from_gps;
};

// COM1 on tower, ground control in standby; COM2 on the common traffic frequency. NAV1 on the
// VOR with DME north of the first leg, a VOR without DME in standby; NAV2 on the destination's
// localizer, with DME. A discrete code from air traffic control. COM1 and marker audio
// selected, identifier, DME and ADF audio off; the course indicator on the NAV receiver.
constexpr RadioState kRadiosAtStart{
    .com1_active = 0x1830,   // 118.30
    .com1_standby = 0x2190,  // 121.90
    .com2_active = 0x2280,   // 122.80
    .com2_standby = 0x2475,  // 124.75 (124.750)
    .nav1_active = 0x1340,   // 113.40
    .nav1_standby = 0x1570,  // 115.70
    .nav2_active = 0x1030,   // 110.30
    .nav2_standby = 0x1165,  // 111.65
    .transponder_code = 0x4263,
    .com1_selected = true,
    .com2_selected = false,
    .com_split = false,
    .marker_audio = true,
    .nav1_ident_audio = false,
    .nav2_ident_audio = false,
    .dme_audio = false,
    .adf_audio = false,
    .course_from_gps = false,
};

}  // namespace panel_sim
