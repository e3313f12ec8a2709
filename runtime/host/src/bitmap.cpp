/*
 * Decodes uncompressed BMP pictures, 8-bit palettised or 24-bit, into opaque 32-bit ARGB pixels,
 * and measures them. Every public entry starts with read_layout, which checks the headers and that
 * the palette and every pixel row lie within the bytes. It yields a Layout that stored_row,
 * decode_area and the not-black scan then index through without further bounds checks. Rows are
 * always addressed top row first, whichever way the file stores them. bmp_area_not_black and
 * bmp_reach_not_black share one scan that reports, for each row, the span from its first to its
 * last pixel that is not pure black.
 */
#include "panel_host/bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace panel_host {

namespace {

// The file header is 14 bytes long, its 32-bit offset of the pixel rows sits at byte 10, and the
// info header follows it directly.
constexpr size_t kFileHeaderSize = 14;
constexpr size_t kPixelOffsetAt = 10;
constexpr size_t kInfoHeaderAt = kFileHeaderSize;
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kLargestPalette = 256;

// The info header and its later forms (with colour masks, colour space, profile): all begin
// with the same 40 bytes, which is all the decoder reads.
constexpr uint32_t kKnownInfoHeaderSizes[] = {40, 52, 56, 108, 124};

// Little-endian reads through an unchecked span index, so the caller must already know the bytes
// reach at+1 (or at+3 for read_u32).
uint32_t read_u16(std::span<const unsigned char> bytes, size_t at) {
    return bytes[at] | (uint32_t{bytes[at + 1]} << 8);
}

uint32_t read_u32(std::span<const unsigned char> bytes, size_t at) {
    return read_u16(bytes, at) | (read_u16(bytes, at + 2) << 16);
}

// Reinterprets the bits, so a stored 0xFFFFFFFF reads as -1; this is how a top-down picture's
// negative height comes through.
int32_t read_i32(std::span<const unsigned char> bytes, size_t at) {
    return static_cast<int32_t>(read_u32(bytes, at));
}

// Alpha is always fully opaque; BMP colour order is handled by the callers passing red, green and
// blue in that order.
uint32_t argb(unsigned char r, unsigned char g, unsigned char b) {
    return 0xff000000u | (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
}

// The fields of the first 40 bytes of the info header that matter here.
struct InfoHeader {
    uint32_t size;
    int32_t width;
    int32_t height;  // negative for rows stored top-down
    uint32_t planes;
    uint32_t bits_per_pixel;
    uint32_t compression;
    uint32_t colours_used;
};

// Offsets within the 40-byte common part: width at 4, height at 8, planes at 12, bits per pixel at
// 14, compression at 16 and colours used at 32. Call it only once the whole info header is known
// to be within the bytes.
InfoHeader read_info_header(std::span<const unsigned char> bytes) {
    return InfoHeader{.size = read_u32(bytes, kInfoHeaderAt),
                      .width = read_i32(bytes, kInfoHeaderAt + 4),
                      .height = read_i32(bytes, kInfoHeaderAt + 8),
                      .planes = read_u16(bytes, kInfoHeaderAt + 12),
                      .bits_per_pixel = read_u16(bytes, kInfoHeaderAt + 14),
                      .compression = read_u32(bytes, kInfoHeaderAt + 16),
                      .colours_used = read_u32(bytes, kInfoHeaderAt + 32)};
}

bool known_header_size(uint32_t size) {
    for (uint32_t known : kKnownInfoHeaderSizes)
        if (size == known) return true;
    return false;
}

// The order of the checks decides which error is reported; for example, a compressed 32-bit
// picture gives unsupported_compression, not unsupported_depth. Width must be positive, while
// height may be negative, down to -kLargestBitmapSide.
BitmapError check_info_header(const InfoHeader& info) {
    if (!known_header_size(info.size)) return BitmapError::unsupported_header;
    if (info.compression != kUncompressed) return BitmapError::unsupported_compression;
    if (info.planes != 1 || (info.bits_per_pixel != 8 && info.bits_per_pixel != 24))
        return BitmapError::unsupported_depth;
    // INT32_MIN has no positive counterpart; it is far beyond the largest side anyway.
    if (info.width <= 0 || info.width > kLargestBitmapSide || info.height == 0 ||
        info.height < -kLargestBitmapSide || info.height > kLargestBitmapSide)
        return BitmapError::bad_size;
    return BitmapError::none;
}

// The failed result carries an empty bitmap beside the error.
DecodedBitmap failure(BitmapError error) { return DecodedBitmap{.bitmap = {}, .error = error}; }

// Where a picture's palette and pixel rows stand in its bytes, as its headers give them.
struct Layout {
    InfoHeader info{};
    size_t palette_at = 0;
    uint32_t palette_colours = 0;  // 0 for a 24-bit picture
    size_t pixels_at = 0;
    size_t width = 0;
    size_t rows = 0;
    size_t row_size = 0;  // bytes of a stored row, padded to four
    bool top_down = false;
};

// Checks the headers, and that the palette and every pixel row lie within the bytes.
BitmapError read_layout(std::span<const unsigned char> bytes, Layout& layout) {
    // 18 bytes are needed to read the info header's size field at bytes 14 to 17. The next check
    // needs the whole header, for example 54 bytes for a 40-byte header.
    if (bytes.size() < kFileHeaderSize + 4) return BitmapError::truncated;
    if (bytes[0] != 'B' || bytes[1] != 'M') return BitmapError::not_a_bmp;
    const uint32_t header_size = read_u32(bytes, kInfoHeaderAt);
    if (!known_header_size(header_size)) return BitmapError::unsupported_header;
    if (bytes.size() < kFileHeaderSize + size_t{header_size}) return BitmapError::truncated;

    const InfoHeader info = read_info_header(bytes);
    if (const BitmapError error = check_info_header(info); error != BitmapError::none) return error;

    // 8-bit pictures carry their palette (0 colours used means all 256) after the headers.
    const bool palettised = info.bits_per_pixel == 8;
    // For example, colours_used 16 gives a 16-entry palette of 64 bytes, and colours_used 0 gives
    // 256 entries.
    const uint32_t palette_colours =
        !palettised ? 0 : (info.colours_used == 0 ? kLargestPalette : info.colours_used);
    // A header claiming, for example, 300 colours is rejected here before any palette bytes are
    // read.
    if (palette_colours > kLargestPalette) return BitmapError::bad_palette;
    // The palette directly follows the info header: with a 40-byte header it starts at 54, and 256
    // colours end at 1078.
    const size_t palette_at = kFileHeaderSize + header_size;
    const size_t palette_end = palette_at + 4 * size_t{palette_colours};
    if (bytes.size() < palette_end) return BitmapError::truncated;

    const uint32_t pixel_offset = read_u32(bytes, kPixelOffsetAt);
    // A gap between the palette and the pixel rows is accepted; only pixel rows starting before
    // the palette ends are not.
    if (pixel_offset < palette_end) return BitmapError::bad_pixel_offset;
    const size_t width = static_cast<size_t>(info.width);
    const size_t rows = static_cast<size_t>(info.height < 0 ? -int64_t{info.height} : info.height);
    // Rows are padded to whole 32-bit words: 3 pixels at 24 bits are 9 bytes stored as 12, and 5
    // pixels at 8 bits are 5 bytes stored as 8.
    const size_t row_size = (width * info.bits_per_pixel + 31) / 32 * 4;
    // Sides are at most kLargestBitmapSide, so none of these sizes overflows.
    if (bytes.size() < size_t{pixel_offset} || bytes.size() - pixel_offset < row_size * rows)
        return BitmapError::truncated;

    layout = Layout{.info = info,
                    .palette_at = palette_at,
                    .palette_colours = palette_colours,
                    .pixels_at = pixel_offset,
                    .width = width,
                    .rows = rows,
                    .row_size = row_size,
                    .top_down = info.height < 0};
    return BitmapError::none;
}

const unsigned char* stored_row(std::span<const unsigned char> bytes, const Layout& layout, size_t y) {
    // A bottom-up file stores the last row first: with 10 rows, the top row y 0 is stored row 9.
    const size_t stored = layout.top_down ? y : layout.rows - 1 - y;
    return bytes.data() + layout.pixels_at + stored * layout.row_size;
}

// True when every pixel of a palettised picture names a colour its palette has.
bool indices_within_palette(std::span<const unsigned char> bytes, const Layout& layout) {
    // With no palette (24-bit) or a full 256-entry one, every byte value is a valid colour, so the
    // scan is skipped.
    if (layout.palette_colours == 0 || layout.palette_colours == kLargestPalette) return true;
    for (size_t y = 0; y < layout.rows; ++y) {
        const unsigned char* row = stored_row(bytes, layout, y);
        for (size_t x = 0; x < layout.width; ++x)
            if (row[x] >= layout.palette_colours) return false;
    }
    return true;
}

// Which palette entries are pure black.
std::array<bool, kLargestPalette> black_entries(std::span<const unsigned char> bytes, const Layout& layout) {
    std::array<bool, kLargestPalette> black{};
    for (uint32_t i = 0; i < layout.palette_colours; ++i) {
        const size_t at = layout.palette_at + 4 * size_t{i};
        black[i] = bytes[at] == 0 && bytes[at + 1] == 0 && bytes[at + 2] == 0;
    }
    return black;
}

// Writes area.height rows of area.width pixels into `rows`, with `stride` counted in pixels, so
// output row y holds picture row area.y + y. The area must already lie within the layout. The
// palette is turned into ARGB once. The first index outside the palette stops the decode with that
// error.
BitmapError decode_area(std::span<const unsigned char> bytes, const Layout& layout, BitmapArea area, uint32_t* rows,
                        size_t stride) {
    std::array<uint32_t, kLargestPalette> palette{};
    for (uint32_t i = 0; i < layout.palette_colours; ++i) {
        const size_t at = layout.palette_at + 4 * size_t{i};  // blue, green, red, unused
        palette[i] = argb(bytes[at + 2], bytes[at + 1], bytes[at]);
    }
    const size_t first = static_cast<size_t>(area.x);
    const size_t end = first + static_cast<size_t>(area.width);
    for (size_t y = 0; y < static_cast<size_t>(area.height); ++y) {
        const unsigned char* row = stored_row(bytes, layout, static_cast<size_t>(area.y) + y);
        uint32_t* out = rows + y * stride;
        if (layout.palette_colours != 0) {
            for (size_t x = first; x < end; ++x) {
                const unsigned char index = row[x];
                if (index >= layout.palette_colours) return BitmapError::index_outside_palette;
                out[x - first] = palette[index];
            }
        } else {
            // Blue, green, red.
            for (size_t x = first; x < end; ++x) out[x - first] = argb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
        }
    }
    return BitmapError::none;
}

}  // namespace

// Unlike the decoders, this scans every pixel up front, so a picture it accepts will not fail
// later with index_outside_palette. On an error, width and height keep their defaults.
BitmapMeasure measure_bmp(std::span<const unsigned char> bytes) {
    Layout layout;
    BitmapError error = read_layout(bytes, layout);
    if (error == BitmapError::none && !indices_within_palette(bytes, layout)) error = BitmapError::index_outside_palette;
    if (error != BitmapError::none) return {.error = error};
    return {.width = static_cast<int>(layout.width), .height = static_cast<int>(layout.rows)};
}

// The buffer must hold as many rows as the picture has, each `stride` pixels apart, with stride at
// least the width.
BitmapError decode_bmp_into(std::span<const unsigned char> bytes, uint32_t* rows, size_t stride) {
    Layout layout;
    if (const BitmapError error = read_layout(bytes, layout); error != BitmapError::none) return error;
    return decode_area(bytes, layout, {0, 0, static_cast<int>(layout.width), static_cast<int>(layout.rows)}, rows,
                       stride);
}

// The sums are formed in size_t, so no int overflow hides an area that runs off the picture: for
// example, x 90 with width 20 on a 100-wide picture gives 110 and bad_size.
BitmapError decode_bmp_area_into(std::span<const unsigned char> bytes, BitmapArea area, uint32_t* rows,
                                 size_t stride) {
    Layout layout;
    if (const BitmapError error = read_layout(bytes, layout); error != BitmapError::none) return error;
    if (area.empty() || area.x < 0 || area.y < 0 || size_t(area.x) + size_t(area.width) > layout.width ||
        size_t(area.y) + size_t(area.height) > layout.rows)
        return BitmapError::bad_size;
    return decode_area(bytes, layout, area, rows, stride);
}

namespace {

// Calls `row_seen(y, first, end)` for each row y (from the top) that holds a pixel that is
// not pure black, with the columns [first, end) from its first such pixel to its last. False
// for a picture measure_bmp rejects.
template <typename RowSeen>
bool for_each_row_not_black(std::span<const unsigned char> bytes, RowSeen&& row_seen) {
    // Only a failed layout returns false. Indices outside the palette are not rejected here; they
    // count as not black.
    Layout layout;
    if (read_layout(bytes, layout) != BitmapError::none) return false;
    const std::array<bool, kLargestPalette> black = black_entries(bytes, layout);
    const bool palettised = layout.palette_colours != 0;
    // An index outside the palette is no colour at all: not black, and the picture is
    // rejected when it is decoded.
    auto is_black = [&](const unsigned char* row, size_t x) {
        if (palettised) return row[x] < layout.palette_colours && black[row[x]];
        return row[3 * x] == 0 && row[3 * x + 1] == 0 && row[3 * x + 2] == 0;
    };
    for (size_t y = 0; y < layout.rows; ++y) {
        const unsigned char* row = stored_row(bytes, layout, y);
        // Scans in from the left, then in from the right. For a row of width 8 whose only
        // non-black pixels are 2 and 5, first is 2 and end is 6, exclusive.
        size_t first = 0;
        while (first < layout.width && is_black(row, first)) ++first;
        if (first == layout.width) continue;
        size_t end = layout.width;
        while (end > first && is_black(row, end - 1)) --end;
        row_seen(y, first, end);
    }
    return true;
}

}  // namespace

BitmapArea bmp_area_not_black(std::span<const unsigned char> bytes) {
    // The minima start at SIZE_MAX so the first reported row sets them. Rows arrive in increasing
    // y, so the last one reported sets bottom. An all-black or undecodable picture gives an empty
    // area.
    size_t left = SIZE_MAX, right = 0, top = SIZE_MAX, bottom = 0;
    const bool measured = for_each_row_not_black(bytes, [&](size_t y, size_t first, size_t end) {
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    });
    if (!measured || right <= left || bottom <= top) return {};
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

// The largest distance from (x, y) to a corner of any row's span, with pixels as unit squares
// spanning [first, end) by [row, row + 1). All-black or undecodable pictures give 0. Example: from
// (0, 0), a span 3 to 5 on row 4 gives across 5 and down 5, so about 7.07.
double bmp_reach_not_black(std::span<const unsigned char> bytes, double x, double y) {
    double farthest = 0;
    for_each_row_not_black(bytes, [&](size_t row, size_t first, size_t end) {
        // A row's farthest corner is one of its first pixel's or its last pixel's.
        const double across = std::max(std::abs(double(first) - x), std::abs(double(end) - x));
        const double down = std::max(std::abs(double(row) - y), std::abs(double(row + 1) - y));
        farthest = std::max(farthest, std::hypot(across, down));
    });
    return farthest;
}

// The stride equals the width, so pixels are packed row after row. A decode failure returns an
// empty bitmap rather than the partly filled one.
DecodedBitmap decode_bmp(std::span<const unsigned char> bytes) {
    Layout layout;
    if (const BitmapError error = read_layout(bytes, layout); error != BitmapError::none) return failure(error);
    DecodedBitmap decoded;
    Bitmap& bitmap = decoded.bitmap;
    bitmap.width = layout.info.width;
    bitmap.height = static_cast<int>(layout.rows);
    bitmap.bits_per_pixel = static_cast<int>(layout.info.bits_per_pixel);
    bitmap.pixels.resize(layout.width * layout.rows);
    if (const BitmapError error = decode_bmp_into(bytes, bitmap.pixels.data(), layout.width); error != BitmapError::none)
        return failure(error);
    return decoded;
}

// One fixed phrase per error for messages; a value outside the enumeration gets "unknown error".
const char* describe(BitmapError error) {
    switch (error) {
        case BitmapError::none: return "no error";
        case BitmapError::truncated: return "data ends too early";
        case BitmapError::not_a_bmp: return "not a BMP file";
        case BitmapError::unsupported_header: return "unsupported info header";
        case BitmapError::unsupported_compression: return "compressed rows are not supported";
        case BitmapError::unsupported_depth: return "only 8 and 24 bits per pixel are supported";
        case BitmapError::bad_size: return "width or height out of range";
        case BitmapError::bad_palette: return "more than 256 palette colours";
        case BitmapError::bad_pixel_offset: return "pixel rows start inside the headers";
        case BitmapError::index_outside_palette: return "pixel index outside the palette";
    }
    return "unknown error";
}

}  // namespace panel_host
