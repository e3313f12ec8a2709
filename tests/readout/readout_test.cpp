// A readout gives what snprintf gives for the same format: padding, signs, rounding (halfway
// cases to the even digit), numbers that are no numbers, and text cut at the buffer's end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "panel_abi/readout.h"

namespace {

using panel_abi::Readout;
using Fill = Readout::Fill;

// Formats with snprintf into 256 bytes; this is the reference every readout is checked against.
// 1e300 with %f has over 300 characters, so the reference is cut to 255 characters plus the
// terminator, and the readout is expected to cut at the same place.
std::string printed(const char* format, auto... values) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

// The buffer starts zeroed, so a readout that writes nothing reads back as an empty string.
// `capacity` must not exceed 256, the buffer's size; a smaller one lets a test give the readout
// less room than it has.
template <typename Write>
std::string written(Write&& write, size_t capacity = 256) {
    char buffer[256] = {};
    Readout readout(buffer, capacity);
    write(readout);
    return buffer;
}

// Values where rounding, signs and widths are decided.
const double kNumbers[] = {0.0,    -0.0,  0.05,  0.15,   0.25,  0.35,    2.5,    -2.5,     12.25,
                           99.95,  9.95,  -0.04, 999.96, 1e-9,  123456.7, -987.65, 1e300,   -1e-300,
                           NAN,    -NAN,  INFINITY, -INFINITY};

TEST(Readout, NumbersWithDecimalsAreWhatPrintfWrites) {
    // A fixed seed, so the drawn values, and any failure, are the same on every run.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> spread(-2000.0, 2000.0);
    std::vector<double> values(std::begin(kNumbers), std::end(kNumbers));
    // Many ties: multiples of 0.05 and 0.5.
    for (int i = 0; i < 2000; ++i) values.push_back(std::round(spread(random)) / 20.0);
    // Values with no tie, spread over one to four digits before the point.
    for (int i = 0; i < 2000; ++i) values.push_back(spread(random));
    for (double value : values)
        for (int decimals : {0, 1, 2})
            for (int width : {0, 3, 4}) {
                // `%*.*f` takes the width and the decimals as int arguments before the value. For
                // example, 2.5 at width 3 with 0 decimals prints "  2": the tie goes to the even
                // digit, and spaces are added on the left.
                const std::string expected = printed("%*.*f", width, decimals, value);
                EXPECT_EQ(written([&](Readout& r) { r.fixed(value, decimals, width); }), expected)
                    << "%" << width << "." << decimals << "f of " << value;
            }
}

TEST(Readout, WholeNumbersArePaddedAsPrintfPadsThem) {
    // The extremes fill 19 digits, and the minimum has no positive counterpart in long long.
    const long long values[] = {0, 5, -5, 42, -42, 999, 1000, -1000, 65535, 2147483647,
                                std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max()};
    for (long long value : values) {
        EXPECT_EQ(written([&](Readout& r) { r.whole(value); }), printed("%lld", value));
        EXPECT_EQ(written([&](Readout& r) { r.whole(value, 4); }), printed("%4lld", value));
        EXPECT_EQ(written([&](Readout& r) { r.whole(value, 3, Fill::zeros); }), printed("%03lld", value));
        EXPECT_EQ(written([&](Readout& r) { r.whole(value, 2, Fill::spaces_after); }), printed("%-2lld", value));
        // A width of 2 with zeros and a sign gives "+0" for 0, "+5" for 5 and "+42" for 42; the
        // width is a minimum and never cuts.
        EXPECT_EQ(written([&](Readout& r) { r.whole(value, 2, Fill::zeros, true); }), printed("%+02lld", value));
        // Zeros go after the sign: 42 gives "+0042" and -5 gives "-0005".
        EXPECT_EQ(written([&](Readout& r) { r.whole(value, 5, Fill::zeros, true); }), printed("%+05lld", value));
    }
}

TEST(Readout, PiecesFollowOneAnotherAndAreCutAtTheEndOfTheBuffer) {
    EXPECT_EQ(written([](Readout& r) { r.text("CRS ").whole(7, 3, Fill::zeros); }), "CRS 007");
    EXPECT_EQ(written([](Readout& r) { r.whole(4, 2, Fill::zeros).text(":").whole(9, 2, Fill::zeros); }), "04:09");
    // snprintf writes at most capacity - 1 characters and then the terminator; at 5 bytes that is
    // 4 characters. At 0 bytes both buffers keep "untouched".
    for (size_t capacity = 0; capacity <= 9; ++capacity) {
        char expected[16] = "untouched";
        if (capacity > 0) std::snprintf(expected, capacity, "%4.1f NM", 12.35);
        char buffer[16] = "untouched";
        Readout(buffer, capacity).fixed(12.35, 1, 4).text(" NM");
        EXPECT_STREQ(buffer, expected) << capacity << " bytes";
    }
    // No buffer: nothing is written.
    Readout(nullptr, 8).text("ALT").whole(12);
}

}  // namespace
