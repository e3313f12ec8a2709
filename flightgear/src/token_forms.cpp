/*
 * Converts between FlightGear's numbers and the panel's BCD words and wraps angles. bcd_of and
 * decimal_of are four-nibble inverses shared by the frequency and transponder forms.
 */
#include "token_forms.h"

#include <cmath>

namespace panel_flightgear {

namespace {

// The decimal number's four lowest digits, one a nibble.
int32_t bcd_of(long long number) {
    int32_t word = 0;
    for (int digit = 0; digit < 4; ++digit) {
        // Only four digits fit: 12345 gives 0x2345.
        word |= static_cast<int32_t>(number % 10) << (4 * digit);
        number /= 10;
    }
    return word;
}

long long decimal_of(int32_t word) {
    long long number = 0;
    for (int digit = 3; digit >= 0; --digit) number = number * 10 + ((word >> (4 * digit)) & 0xf);
    return number;
}

}  // namespace

int32_t frequency_word(double mhz) {
    if (!std::isfinite(mhz) || mhz < 100.0 || mhz >= 200.0) return 0;
    // Rounding to kHz avoids float error: 118.025 gives 118025, then 11802, less 10000 is 1802, so
    // 0x1802; the 5 is dropped by integer division.
    const long long khz = std::llround(mhz * 1000.0);
    return bcd_of(khz / 10 - 10000);
}

double frequency_mhz(int32_t word) {
    const long long hundredths = decimal_of(word);
    // A 25 kHz channel shows its hundredths as 2 or 7: 118.02 is 118.025.
    const double thousandths = hundredths % 10 == 2 || hundredths % 10 == 7 ? 0.005 : 0.0;
    // 0x1802 gives 1802, so 100 + 18.02 + 0.005 = 118.025.
    return 100.0 + static_cast<double>(hundredths) / 100.0 + thousandths;
}

int32_t transponder_word(double code) {
    if (!std::isfinite(code) || code < 0.0 || code > 7777.0) return 0;
    const long long number = std::llround(code);
    // Each decimal digit must be 0 to 7: 1280 gives 0.
    for (long long rest = number; rest > 0; rest /= 10)
        if (rest % 10 > 7) return 0;
    return bcd_of(number);
}

int transponder_code(int32_t word) { return static_cast<int>(decimal_of(word)); }

double on_circle(double degrees) {
    if (!std::isfinite(degrees)) return 0.0;
    // fmod keeps the sign: -30 stays -30 and becomes 330.
    const double wrapped = std::fmod(degrees, 360.0);
    return wrapped < 0.0 ? wrapped + 360.0 : wrapped;
}

}  // namespace panel_flightgear
