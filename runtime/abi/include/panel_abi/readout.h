// Gauge readouts written into text buffers without the printf machinery: gauges write their
// readouts every frame, and formatting a number through printf costs many times what its
// digits do. A readout is built from texts, whole numbers and numbers with a fixed count of
// decimals, each padded to a width the way printf pads it ("%4d", "%03u", "%-2d", "%+02i",
// "%4.1f"), with the digits printf gives: a number with decimals is rounded correctly, a case
// halfway between two readings to the even one. What does not fit the buffer is cut off and
// the text is always closed, as snprintf does it.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstring>

namespace panel_abi {

class Readout {
public:
    // How a number shorter than its width is padded: spaces before it (printf's default),
    // zeros between its sign and its digits ('0'), or spaces after it ('-').
    enum class Fill { spaces, zeros, spaces_after };

    // Writes from the start of `buffer`, which holds `capacity` bytes with the closing zero
    // (nothing at all when `capacity` is 0).
    Readout(char* buffer, std::size_t capacity) : buffer_(buffer), capacity_(buffer != nullptr ? capacity : 0) {
        if (capacity_ > 0) buffer_[0] = '\0';
    }

    Readout& text(const char* text) {
        put(text, std::strlen(text));
        return *this;
    }

    // A whole number; `plus` writes a plus sign before one that is not negative ('+').
    Readout& whole(long long value, int width = 0, Fill fill = Fill::spaces, bool plus = false) {
        // The magnitude as unsigned, so that the most negative number has one too; its digits
        // are written from the last. (Not std::to_chars for whole numbers: its digit table is a
        // symbol that would keep a module loaded for good once it was loaded.)
        unsigned long long magnitude =
            value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
        char digits[24];
        char* first = digits + sizeof digits;
        do {
            *--first = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        const char sign = value < 0 ? '-' : (plus ? '+' : '\0');
        padded(sign, first, static_cast<std::size_t>(digits + sizeof digits - first), width, fill);
        return *this;
    }

    // A number with `decimals` digits after the point (0 to 9), padded with spaces before it.
    Readout& fixed(double value, int decimals, int width = 0) {
        // Room for the largest double written out in full, and its decimals.
        char digits[330];
        const int places = decimals < 0 ? 0 : (decimals > 9 ? 9 : decimals);
        const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, places);
        if (written.ec != std::errc()) return *this;
        const std::size_t count = static_cast<std::size_t>(written.ptr - digits);
        const bool negative = count > 0 && digits[0] == '-';
        padded(negative ? '-' : '\0', digits + (negative ? 1 : 0), count - (negative ? 1 : 0), width, Fill::spaces);
        return *this;
    }

private:
    // Appends what still fits, keeping the closing zero.
    void put(const char* chars, std::size_t count) {
        if (capacity_ == 0) return;
        const std::size_t room = capacity_ - 1 - length_;
        const std::size_t taken = count < room ? count : room;
        std::memcpy(buffer_ + length_, chars, taken);
        length_ += taken;
        buffer_[length_] = '\0';
    }

    void put_repeated(char c, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) put(&c, 1);
    }

    // A sign (none when '\0') and digits, padded to `width` as `fill` says.
    void padded(char sign, const char* digits, std::size_t count, int width, Fill fill) {
        const std::size_t used = count + (sign != '\0' ? 1 : 0);
        const std::size_t pad = width > 0 && static_cast<std::size_t>(width) > used ? width - used : 0;
        if (fill == Fill::spaces) put_repeated(' ', pad);
        if (sign != '\0') put(&sign, 1);
        if (fill == Fill::zeros) put_repeated('0', pad);
        put(digits, count);
        if (fill == Fill::spaces_after) put_repeated(' ', pad);
    }

    char* buffer_;
    std::size_t capacity_;
    std::size_t length_ = 0;
};

}  // namespace panel_abi
