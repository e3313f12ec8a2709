// The forms FlightGear's values take as the panel's tokens, and back: frequencies and the
// transponder code as BCD words, angles on the circle.
#pragma once

#include <cstdint>

namespace panel_flightgear {

// 118.30 MHz as 0x1830: the four digits after the leading 1, to the hundredth (a 25 kHz
// channel's third decimal is dropped, as the radios show it).
// Back, a word whose hundredths end in 2 or 7 is the 25 kHz channel it shows (118.02 is
// 118.025).
int32_t frequency_word(double mhz);
double frequency_mhz(int32_t word);

// 1200 as 0x1200; a code that is not four octal digits gives 0.
int32_t transponder_word(double code);
int transponder_code(int32_t word);

// Degrees within [0, 360).
double on_circle(double degrees);

}  // namespace panel_flightgear
