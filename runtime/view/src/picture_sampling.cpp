#include "panel_view/picture_sampling.h"

#include "eight_pixel_sampling.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace panel_view {

namespace {

// Picture coordinates are stepped in fixed point, 16 bits of fraction, as pixman steps them.
constexpr int kFractionBits = 16;
constexpr double kFixedOne = 65536.0;
// Of the fraction, the weights keep seven bits (pixman's bilinear interpolation bits),
// widened to eight so that a pixel's four weights sum to 256 × 256.
constexpr int kWeightBits = 7;
// No device pixel of the box may map farther out than this in the picture: far beyond any
// picture, and well within what the fixed-point sums hold.
constexpr double kFarthestCoordinate = double(1 << 20);

// A premultiplied pixel weighted between its four neighbours, each channel cut to a whole
// level: sum(channel × weight) / 65536, rounded down. Alpha and blue are summed in one 64-bit
// word and red and green in another, each channel in a field of its own.
inline uint32_t interpolate(uint32_t top_left, uint32_t top_right, uint32_t bottom_left, uint32_t bottom_right,
                            uint32_t dist_x, uint32_t dist_y) {
    const uint64_t w_br = uint64_t(dist_x) * dist_y;
    const uint64_t w_tr = uint64_t(dist_x) * (256 - dist_y);
    const uint64_t w_bl = uint64_t(256 - dist_x) * dist_y;
    const uint64_t w_tl = uint64_t(256 - dist_x) * (256 - dist_y);

    // Alpha (bits 24-31) and blue (0-7) stay where they are: their sums take bits 24-47 and 0-23.
    constexpr uint64_t kAlphaBlue = 0xff0000ffu;
    uint64_t sum = (top_left & kAlphaBlue) * w_tl + (top_right & kAlphaBlue) * w_tr +
                   (bottom_left & kAlphaBlue) * w_bl + (bottom_right & kAlphaBlue) * w_br;
    uint64_t result = sum & 0x0000ff0000ff0000ull;  // alpha's level at 40-47, blue's at 16-23

    // Red goes up to bits 32-39 and green stays at 8-15: their sums take 32-55 and 8-31.
    const auto red_green = [](uint32_t pixel) {
        return ((uint64_t(pixel) << 16) & 0x000000ff00000000ull) | (pixel & 0x0000ff00u);
    };
    sum = red_green(top_left) * w_tl + red_green(top_right) * w_tr + red_green(bottom_left) * w_bl +
          red_green(bottom_right) * w_br;
    result |= ((sum >> 16) & 0x000000ff00000000ull) | (sum & 0xff000000ull);  // red at 32-39, green at 24-31
    return uint32_t(result >> 16);
}

struct Source {
    const unsigned char* pixels;
    int stride;
    int width, height;

    uint32_t at(int64_t x, int64_t y) const {
        uint32_t pixel;
        std::memcpy(&pixel, pixels + y * stride + x * 4, 4);
        return pixel;
    }
    // Clear beyond the picture's edge.
    uint32_t at_or_clear(int64_t x, int64_t y) const {
        return x >= 0 && x < width && y >= 0 && y < height ? at(x, y) : 0;
    }
};

constexpr int kWeightShift = kFractionBits - kWeightBits;
constexpr int kWeightMask = (1 << kWeightBits) - 1;

// A weight's seven bits of a fixed-point coordinate.
inline uint32_t weight_of(int64_t coordinate) { return uint32_t((coordinate >> kWeightShift) & kWeightMask); }

#if defined(__SSE2__)
// The same weighting for a pixel whose four neighbours all lie within the picture, every
// channel of a row at once: the two rows weighted first (seven-bit weights keep every sum
// within 16 bits), then the two columns, each channel's sum / 2^14 rounded down (the weights
// are a quarter of the eight-bit ones, so the levels are those above).
inline uint32_t interpolate_within(const Source& source, int64_t left, int64_t top, uint32_t weight_x,
                                   uint32_t weight_y) {
    const unsigned char* const upper = source.pixels + top * source.stride + left * 4;
    const __m128i zero = _mm_setzero_si128();
    const __m128i up = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper)), zero);
    const __m128i down =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper + source.stride)), zero);
    const __m128i rows = _mm_add_epi16(_mm_mullo_epi16(up, _mm_set1_epi16(short(128 - weight_y))),
                                       _mm_mullo_epi16(down, _mm_set1_epi16(short(weight_y))));
    // Left and right side by side, channel by channel, against their weights.
    const __m128i sides = _mm_unpacklo_epi16(rows, _mm_srli_si128(rows, 8));
    const __m128i weights = _mm_set1_epi32(int(weight_x << 16 | (128 - weight_x)));
    const __m128i sums = _mm_srli_epi32(_mm_madd_epi16(sides, weights), 14);
    const __m128i levels = _mm_packs_epi32(sums, zero);
    return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(levels, zero)));
}
#else
inline uint32_t interpolate_within(const Source& source, int64_t left, int64_t top, uint32_t weight_x,
                                   uint32_t weight_y) {
    return interpolate(source.at(left, top), source.at(left + 1, top), source.at(left, top + 1),
                       source.at(left + 1, top + 1), weight_x << (8 - kWeightBits), weight_y << (8 - kWeightBits));
}
#endif

// The pixel at picture point (x, y) (fixed point), whose top left neighbour (left, top) lies
// within -1 .. width - 1 and -1 .. height - 1.
inline uint32_t sample_at(const Source& source, int64_t x, int64_t y, int64_t left, int64_t top) {
    const uint32_t weight_x = weight_of(x), weight_y = weight_of(y);
    if (left >= 0 && left < source.width - 1 && top >= 0 && top < source.height - 1)
        return interpolate_within(source, left, top, weight_x, weight_y);
    return interpolate(source.at_or_clear(left, top), source.at_or_clear(left + 1, top),
                       source.at_or_clear(left, top + 1), source.at_or_clear(left + 1, top + 1),
                       weight_x << (8 - kWeightBits), weight_y << (8 - kWeightBits));
}

// Eight pixels at once where the processor can (a turned card is sampled eight pixels to a
// step along its marks), weighted exactly as one at a time.
constexpr int kEightPixels = 8;

#if defined(PANEL_VIEW_EIGHT_AT_ONCE)
bool can_sample_eight_at_once(const Source& source) {
    static const bool has_avx2 = __builtin_cpu_supports("avx2");
    return has_avx2 && eight_pixels_fit(source.width, source.height, source.stride);
}
#else
bool can_sample_eight_at_once(const Source&) { return false; }
#endif

// Eight pixels from (x, y), every one's four neighbours within the picture.
inline void sample_eight(const Source& source, int64_t x, int64_t y, int64_t step_x, int64_t step_y, uint32_t* out) {
#if defined(PANEL_VIEW_EIGHT_AT_ONCE)
    sample_eight_within(source.pixels, source.stride, x, y, step_x, step_y, out);
#else
    for (int i = 0; i < kEightPixels; ++i, x += step_x, y += step_y)
        out[i] = sample_at(source, x, y, x >> kFractionBits, y >> kFractionBits);
#endif
}

// Division rounded down and up, for a positive divisor. Values stay far within 2^53, so the
// quotient in double precision, cut to a whole number, is within one of the true one and is
// then made exact: cheaper than a 64-bit integer division, done eight times for each row.
int64_t divided_down(int64_t value, int64_t divisor) {
    auto quotient = int64_t(double(value) / double(divisor));
    while (quotient * divisor > value) --quotient;
    while ((quotient + 1) * divisor <= value) ++quotient;
    return quotient;
}
int64_t divided_up(int64_t value, int64_t divisor) { return -divided_down(-value, divisor); }

// The steps [first, end) of a row of `count` at which from + step × i lies within [low, high]:
// one run, as the row is a straight line.
struct StepRun {
    int64_t first, end;
};

StepRun steps_within(int64_t from, int64_t step, int64_t low, int64_t high, int count) {
    if (step == 0) return from >= low && from <= high ? StepRun{0, count} : StepRun{0, 0};
    const int64_t first = step > 0 ? divided_up(low - from, step) : divided_up(from - high, -step);
    const int64_t last = step > 0 ? divided_down(high - from, step) : divided_down(from - low, -step);
    const int64_t begin = std::clamp<int64_t>(first, 0, count);
    return {begin, std::max(begin, std::min<int64_t>(last + 1, count))};
}

// The steps of a row at which both coordinates' whole pixels lie within [low, high_x] and
// [low, high_y].
StepRun steps_between(int64_t x, int64_t y, int64_t step_x, int64_t step_y, int64_t low, int64_t high_x,
                      int64_t high_y, int count) {
    constexpr int64_t kOne = int64_t{1} << kFractionBits;
    const StepRun across = steps_within(x, step_x, low * kOne, (high_x + 1) * kOne - 1, count);
    const StepRun down = steps_within(y, step_y, low * kOne, (high_y + 1) * kOne - 1, count);
    const int64_t first = std::max(across.first, down.first);
    return {first, std::max(first, std::min(across.end, down.end))};
}

// The steps of a row whose point has a neighbour within the picture: beyond them the row is
// clear.
StepRun steps_near_picture(const Source& source, int64_t x, int64_t y, int64_t step_x, int64_t step_y, int count) {
    return steps_between(x, y, step_x, step_y, -1, source.width - 1, source.height - 1, count);
}

// One row of `count` pixels, starting at picture point (x, y) (fixed point, already moved
// half a pixel back so that whole values fall on pixel centres) and stepping by (step_x,
// step_y). Returns the steps that may have drawn something.
StepRun sample_row(const Source& source, int64_t x, int64_t y, int64_t step_x, int64_t step_y, int count,
                   uint32_t* out) {
    const StepRun near = steps_near_picture(source, x, y, step_x, step_y, count);
    std::memset(out, 0, size_t(near.first) * 4);
    std::memset(out + near.end, 0, size_t(count - near.end) * 4);
    x += near.first * step_x, y += near.first * step_y;
    for (int64_t i = near.first; i < near.end; ++i, x += step_x, y += step_y)
        out[i] = sample_at(source, x, y, x >> kFractionBits, y >> kFractionBits);
    return near;
}

// How far each group of four neighbouring pixels of a picture stands from the nearest group
// that holds a visible pixel, in whole pixels along either axis (0 for such a group, at most
// 255): a turned picture is mostly clear (a compass card is a ring of marks), and a row of
// the drawing can step over as many pixels as the distance says at once. Kept with the
// picture, made the second time the picture is sampled (a picture placed once never needs it).
struct ClearReach {
    int sampled = 0;
    int columns = 0;  // one group for each pixel and one more before the first: width + 1
    std::vector<uint8_t> distance;  // (width + 1) × (height + 1), the group at (-1, -1) first

    // The group whose top left pixel is (left, top), for left in -1 .. width - 1 and top in
    // -1 .. height - 1.
    uint8_t at(int64_t left, int64_t top) const { return distance[size_t(top + 1) * columns + size_t(left + 1)]; }
};

const cairo_user_data_key_t kClearReachKey{};

void forget_clear_reach(void* reach) { delete static_cast<ClearReach*>(reach); }

void measure_clear_reach(const Source& source, ClearReach& reach) {
    const int columns = source.width + 1, rows = source.height + 1;
    reach.columns = columns;
    reach.distance.assign(size_t(columns) * rows, 255);
    // A group holds a visible pixel when any of its four pixels within the picture does.
    for (int top = -1; top < source.height; ++top)
        for (int left = -1; left < source.width; ++left) {
            const bool visible = source.at_or_clear(left, top) != 0 || source.at_or_clear(left + 1, top) != 0 ||
                                 source.at_or_clear(left, top + 1) != 0 ||
                                 source.at_or_clear(left + 1, top + 1) != 0;
            if (visible) reach.distance[size_t(top + 1) * columns + size_t(left + 1)] = 0;
        }
    // Two passes over the eight neighbours give the distance along the farther axis.
    const auto nearer = [&](int column, int row, int from_column, int from_row) {
        if (from_column < 0 || from_column >= columns || from_row < 0 || from_row >= rows) return;
        uint8_t& here = reach.distance[size_t(row) * columns + column];
        const uint8_t there = reach.distance[size_t(from_row) * columns + from_column];
        if (there < 255 && there + 1 < here) here = uint8_t(there + 1);
    };
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            nearer(column, row, column - 1, row - 1);
            nearer(column, row, column, row - 1);
            nearer(column, row, column + 1, row - 1);
            nearer(column, row, column - 1, row);
        }
    for (int row = rows - 1; row >= 0; --row)
        for (int column = columns - 1; column >= 0; --column) {
            nearer(column, row, column + 1, row + 1);
            nearer(column, row, column, row + 1);
            nearer(column, row, column - 1, row + 1);
            nearer(column, row, column + 1, row);
        }
}

// The picture's clear reach once it has been sampled before; null the first time.
const ClearReach* clear_reach(cairo_surface_t* picture, const Source& source) {
    auto* reach = static_cast<ClearReach*>(cairo_surface_get_user_data(picture, &kClearReachKey));
    if (reach == nullptr) {
        reach = new ClearReach;
        if (cairo_surface_set_user_data(picture, &kClearReachKey, reach, forget_clear_reach) != CAIRO_STATUS_SUCCESS) {
            delete reach;
            return nullptr;
        }
    }
    if (reach->sampled < 2) ++reach->sampled;
    if (reach->sampled < 2) return nullptr;
    if (reach->distance.empty()) measure_clear_reach(source, *reach);
    return reach;
}

// The same row, over a picture whose clear reach is known: `out` is clear already. Only the
// steps whose group lies within the picture are visited (the rest are clear), and the row
// steps over the pixels that cannot reach a visible one. A step moves the point by at most
// `step_reach` (fixed point) along either axis, so after k steps the group it falls in is at
// most ceil(k × step_reach) groups away: k steps stay clear while k × step_reach is at most
// distance - 1 groups. Returns the steps from the first sampled to the last: the rest is
// clear.
StepRun sample_row_over_reach(const Source& source, const ClearReach& reach, int64_t x, int64_t y, int64_t step_x,
                              int64_t step_y, int64_t step_reach, int count, uint32_t* out) {
    const uint8_t* const distances = reach.distance.data();
    const size_t columns = size_t(reach.columns);
    const StepRun grouped = steps_near_picture(source, x, y, step_x, step_y, count);
    // Where all four neighbours lie within the picture, eight pixels can be sampled at once.
    const StepRun inner = can_sample_eight_at_once(source)
                              ? steps_between(x, y, step_x, step_y, 0, source.width - 2, source.height - 2, count)
                              : StepRun{0, 0};
    // Steps per group in 32-bit fixed point, rounded down so that the steps skipped are too.
    const uint64_t steps_per_group = step_reach == 0 ? 0 : (uint64_t{1} << (32 + kFractionBits)) / uint64_t(step_reach);
    // Nearer than this, a clear pixel would step over no other: it is sampled (to clear, as
    // its four neighbours are) rather than stepped over, which keeps a run of marks one run.
    const int64_t sampled_within =
        steps_per_group == 0 ? 255 : 1 + int64_t(((uint64_t{1} << 32) + steps_per_group - 1) / steps_per_group);
    StepRun drawn{count, 0};
    int64_t i = grouped.first;
    x += i * step_x, y += i * step_y;
    while (i < grouped.end) {
        const int64_t left = x >> kFractionBits, top = y >> kFractionBits;
        const int64_t distance = distances[size_t(top + 1) * columns + size_t(left + 1)];
        if (distance < sampled_within) {
            drawn.first = std::min(drawn.first, i);
            if (i >= inner.first && i + kEightPixels <= inner.end) {
                sample_eight(source, x, y, step_x, step_y, out + i);
                i += kEightPixels, x += kEightPixels * step_x, y += kEightPixels * step_y;
            } else {
                out[i] = sample_at(source, x, y, left, top);
                ++i, x += step_x, y += step_y;
            }
            drawn.end = i;
            continue;
        }
        // This pixel is clear, and so are the next ones while they stay nearer than `distance`.
        const int64_t skipped =
            step_reach == 0 ? count : 1 + int64_t((uint64_t(distance - 1) * steps_per_group) >> 32);
        const int64_t steps = std::min(skipped, grouped.end - i);
        i += steps, x += steps * step_x, y += steps * step_y;
    }
    return drawn.end > drawn.first ? drawn : StepRun{0, 0};
}

// The columns (or rows) of a box that are seen, at least in part, when only [from, to) of the
// device is, and how much of the first and last of them is seen, in 255ths.
struct Coverage {
    int first, end;
    int first_seen, last_seen;
};

Coverage coverage(double from, double to, int box_start, int box_size) {
    const double low = std::clamp(from - box_start, 0.0, double(box_size));
    const double high = std::clamp(to - box_start, low, double(box_size));
    Coverage seen{int(std::floor(low)), int(std::ceil(high)), 255, 255};
    if (seen.first == seen.end) return seen;
    const auto part = [](double length) { return int(std::lround(std::clamp(length, 0.0, 1.0) * 255)); };
    seen.first_seen = part(std::min(high, seen.first + 1.0) - low);
    // A single column or row is all in its first.
    seen.last_seen = seen.end - 1 == seen.first ? 255 : part(high - (seen.end - 1));
    return seen;
}

// A premultiplied pixel's part (in 255ths), each channel rounded to the nearest level.
uint32_t part_of(uint32_t pixel, int part) {
    if (part == 255 || pixel == 0) return pixel;
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t level = (pixel >> shift & 0xff) * uint32_t(part) + 128;
        result |= ((level + (level >> 8)) >> 8) << shift;
    }
    return result;
}

bool argb32_image(cairo_surface_t* surface) {
    return surface != nullptr && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
           cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE &&
           cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
}

// Whether every device pixel of the box maps to a point near enough to the picture for the
// fixed-point arithmetic (the box's corners bound the rest: the mapping is affine).
bool within_reach(const cairo_matrix_t& matrix, const PixelBox& box) {
    for (const double dx : {0.0, double(box.width)})
        for (const double dy : {0.0, double(box.height)}) {
            double x = box.left + dx, y = box.top + dy;
            cairo_matrix_transform_point(&matrix, &x, &y);
            if (!(std::abs(x) < kFarthestCoordinate && std::abs(y) < kFarthestCoordinate)) return false;
        }
    return true;
}

int64_t fixed(double value) { return std::llround(value * kFixedOne); }

}  // namespace

bool sample_picture(cairo_surface_t* picture, const cairo_matrix_t& device_to_picture, const PixelBox& box,
                    const SeenArea* seen, cairo_surface_t* into, PixelBox* drawn) {
    if (!argb32_image(picture) || !argb32_image(into) || box.width < 0 || box.height < 0) return false;
    if (cairo_image_surface_get_width(into) < box.width || cairo_image_surface_get_height(into) < box.height)
        return false;
    if (!within_reach(device_to_picture, box)) return false;
    if (seen != nullptr && !(std::isfinite(seen->left) && std::isfinite(seen->top) && std::isfinite(seen->right) &&
                             std::isfinite(seen->bottom)))
        return false;

    cairo_surface_flush(picture);
    cairo_surface_flush(into);
    const Source source{cairo_image_surface_get_data(picture), cairo_image_surface_get_stride(picture),
                        cairo_image_surface_get_width(picture), cairo_image_surface_get_height(picture)};
    unsigned char* const rows = cairo_image_surface_get_data(into);
    const int stride = cairo_image_surface_get_stride(into);
    if (source.pixels == nullptr || rows == nullptr) return false;

    // The sampled columns and rows: the box, within what is seen of it; how much of each
    // edge pixel is seen.
    const Coverage columns = seen != nullptr ? coverage(seen->left, seen->right, box.left, box.width)
                                             : Coverage{0, box.width, 255, 255};
    const Coverage lines = seen != nullptr ? coverage(seen->top, seen->bottom, box.top, box.height)
                                           : Coverage{0, box.height, 255, 255};
    const int64_t step_x = fixed(device_to_picture.xx), step_y = fixed(device_to_picture.yx);
    const int64_t step_reach = std::max(std::abs(step_x), std::abs(step_y));
    const ClearReach* reach = clear_reach(picture, source);
    const int count = columns.end - columns.first;
    // The rows and columns that may hold something other than clear.
    int drawn_left = box.width, drawn_right = 0, drawn_top = box.height, drawn_bottom = 0;
    for (int row = 0; row < box.height; ++row) {
        auto* out = reinterpret_cast<uint32_t*>(rows + size_t(row) * stride);
        if (row < lines.first || row >= lines.end || count == 0) {
            std::memset(out, 0, size_t(box.width) * 4);
            continue;
        }
        if (reach != nullptr) {
            std::memset(out, 0, size_t(box.width) * 4);
        } else {
            std::memset(out, 0, size_t(columns.first) * 4);
            std::memset(out + columns.end, 0, size_t(box.width - columns.end) * 4);
        }
        // The centre of the row's first sampled pixel, in the picture, half a pixel back.
        double x = box.left + columns.first + 0.5, y = box.top + row + 0.5;
        cairo_matrix_transform_point(&device_to_picture, &x, &y);
        uint32_t* const sampled = out + columns.first;
        const StepRun row_drawn =
            reach != nullptr ? sample_row_over_reach(source, *reach, fixed(x - 0.5), fixed(y - 0.5), step_x, step_y,
                                                     step_reach, count, sampled)
                             : sample_row(source, fixed(x - 0.5), fixed(y - 0.5), step_x, step_y, count, sampled);
        if (row_drawn.end > row_drawn.first) {
            drawn_left = std::min(drawn_left, columns.first + int(row_drawn.first));
            drawn_right = std::max(drawn_right, columns.first + int(row_drawn.end));
            drawn_top = std::min(drawn_top, row);
            drawn_bottom = row + 1;
        }
        // The pixels only partly seen keep that part of their colour.
        const int row_seen = row == lines.first ? lines.first_seen : row == lines.end - 1 ? lines.last_seen : 255;
        if (row_seen != 255) {
            for (int column = 0; column < count; ++column) sampled[column] = part_of(sampled[column], row_seen);
        }
        sampled[0] = part_of(sampled[0], columns.first_seen);
        sampled[count - 1] = part_of(sampled[count - 1], columns.last_seen);
    }
    cairo_surface_mark_dirty_rectangle(into, 0, 0, box.width, box.height);
    if (drawn != nullptr)
        *drawn = drawn_right > drawn_left ? PixelBox{drawn_left, drawn_top, drawn_right - drawn_left,
                                                     drawn_bottom - drawn_top}
                                          : PixelBox{};
    return true;
}

}  // namespace panel_view
