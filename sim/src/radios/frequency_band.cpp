/*
 * Interprets 16-bit BCD frequency words for a band. Of the four digits, the top two give the whole
 * MHz above 100, and the bottom two give the tenths and the hundredths. A band gives its lowest
 * and highest whole MHz and the hundredths digits allowed in each tenth, so a MHz holds ten times
 * that many channels. The helpers convert a word to its channel index within its MHz and back.
 */
#include "radios/frequency_band.h"

#include <algorithm>

namespace panel_sim {

namespace {

// Digit `position` of a BCD word, 0 the last.
int digit(uint32_t word, int position) { return static_cast<int>((word >> (4 * position)) & 0xf); }

// Example: 0x1340 has digits 1, 3, 4, 0, giving 100 + 10 + 3 = 113 MHz, read with the lower digits
// as 113.40.
int whole_mhz(uint32_t word) { return 100 + 10 * digit(word, 3) + digit(word, 2); }

int channels_per_tenth(const FrequencyBand& band) {
    return static_cast<int>(band.hundredths.size());
}

int channels_per_mhz(const FrequencyBand& band) { return 10 * channels_per_tenth(band); }

// Position of the word's fraction among the channels of its MHz, or -1 when it is off the grid.
int channel_within_mhz(const FrequencyBand& band, uint32_t word) {
    const auto found = std::find(band.hundredths.begin(), band.hundredths.end(), digit(word, 0));
    if (found == band.hundredths.end()) return -1;
    return digit(word, 1) * channels_per_tenth(band) +
           static_cast<int>(found - band.hundredths.begin());
}

// This is the inverse of channel_within_mhz. channel must lie in [0, channels_per_mhz) and mhz in
// 100 to 199, so that each part fits its digit. Example with two hundredths per tenth: mhz 113 and
// channel 8 give tenths 4 and the first hundredth.
uint16_t channel_word(const FrequencyBand& band, int mhz, int channel) {
    const int above_100 = mhz - 100;
    const int tenths = channel / channels_per_tenth(band);
    const int hundredths = band.hundredths[static_cast<size_t>(channel % channels_per_tenth(band))];
    return static_cast<uint16_t>((above_100 / 10) << 12 | (above_100 % 10) << 8 | tenths << 4 |
                                 hundredths);
}

}  // namespace

bool is_channel(const FrequencyBand& band, int32_t word) {
    // Out-of-range values are rejected before the cast, and any nibble above 9 is not a decimal
    // digit.
    if (word < 0 || word > 0xffff) return false;
    const auto bits = static_cast<uint32_t>(word);
    for (int position = 0; position < 4; ++position)
        if (digit(bits, position) > 9) return false;
    const int mhz = whole_mhz(bits);
    return mhz >= band.lowest_mhz && mhz <= band.highest_mhz && channel_within_mhz(band, bits) >= 0;
}

uint16_t channel_or_lowest(const FrequencyBand& band, int32_t word) {
    // The fallback is channel 0 of the band's lowest MHz.
    return is_channel(band, word) ? static_cast<uint16_t>(word)
                                  : channel_word(band, band.lowest_mhz, 0);
}

uint16_t fraction_stepped(const FrequencyBand& band, int32_t word, int steps) {
    const uint16_t channel = channel_or_lowest(band, word);
    const int count = channels_per_mhz(band);
    // The second modulo keeps negative steps in range. Example with 20 channels: channel 0 stepped
    // by -1 gives ((-1 % 20) + 20) % 20 = 19, the last channel of the same MHz; the MHz itself
    // never changes.
    const int stepped = ((channel_within_mhz(band, channel) + steps) % count + count) % count;
    return channel_word(band, whole_mhz(channel), stepped);
}

}  // namespace panel_sim
