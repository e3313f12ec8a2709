// Volume bounds, the CD mixer rule and decibels to amplitude.
#include "radio_backends/volume_rules.h"

#include <math.h>

extern "C" int32_t volume_bounded(int32_t v) {
    if (v > kVolumeFull) return kVolumeFull;
    if (v < kVolumeSilent) return kVolumeSilent;
    return v;
}

extern "C" uint32_t mixer_level(int32_t v, uint32_t minimum, uint32_t maximum) {
    // 64-bit steps: no overflow for any v or any range of the control.
    int64_t percent = (int64_t(v) + 10000) / 100;
    if (percent > 100) percent = 100;
    else if (percent < 0) percent = 0;
    if (maximum <= minimum) return minimum;
    const uint64_t range = uint64_t(maximum) - minimum;
    return uint32_t(minimum + uint64_t(percent) * range / 100);
}

extern "C" double volume_amplitude(int32_t v) {
    const int32_t bounded = volume_bounded(v);
    if (bounded == kVolumeSilent) return 0.0;
    return pow(10.0, bounded / 2000.0);  // hundredths of a dB: 20 dB per factor of ten
}
