// The player's volume arithmetic, shared by every audio back-end. Volumes are in hundredths
// of a decibel: 0 is full volume, -10000 is silence.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum {
    kVolumeSilent = -10000,
    kVolumeFull = 0,
    kClickVolume = -500,  // the key click plays 5 dB below full volume
};

// v bounded to kVolumeSilent ... kVolumeFull.
int32_t volume_bounded(int32_t v);

// The CD line's mixer setting for volume v: p = (v + 10000) / 100 truncated and held to
// 0 ... 100 percent, then p percent of the control's range above its minimum. So -8000 gives
// 20 percent, -10000 and below the minimum, 0 and above the maximum.
uint32_t mixer_level(int32_t v, uint32_t minimum, uint32_t maximum);

// The linear amplitude factor of volume v (bounded first); silence gives exactly 0.
double volume_amplitude(int32_t v);

#ifdef __cplusplus
}
#endif
