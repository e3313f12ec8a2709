// Built with AVX2 enabled where the build can: called only once the processor is known to
// have it.
#include "eight_pixel_sampling.h"

#if defined(PANEL_VIEW_EIGHT_AT_ONCE)
#include <immintrin.h>

#include <initializer_list>

namespace panel_view {

namespace {

constexpr int kFractionBits = 16;
constexpr int kWeightBits = 7;
constexpr int kWeightShift = kFractionBits - kWeightBits;

// Each channel of a pixel pair's upper and lower row weighted and summed in 16 bits, for the
// pixels at 0-1 and 4-5 of the eight (`high` false) or 2-3 and 6-7 (`high` true), as bytes
// unpack. The weights hold each pixel's weight over its four channels.
inline __m256i weighted_rows(__m256i upper, __m256i lower, __m256i weight_up, __m256i weight_down, bool high) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i up = high ? _mm256_unpackhi_epi8(upper, zero) : _mm256_unpacklo_epi8(upper, zero);
    const __m256i down = high ? _mm256_unpackhi_epi8(lower, zero) : _mm256_unpacklo_epi8(lower, zero);
    return _mm256_add_epi16(_mm256_mullo_epi16(up, weight_up), _mm256_mullo_epi16(down, weight_down));
}

// A 32-bit value for each pixel as two 16-bit copies of it.
inline __m256i doubled(__m256i values) { return _mm256_or_si256(values, _mm256_slli_epi32(values, 16)); }

// The 32-bit values of the pixels at 0-1 and 4-5 (`high` false) or 2-3 and 6-7, each twice.
inline __m256i pixel_pairs(__m256i values, bool high) {
    return high ? _mm256_unpackhi_epi32(values, values) : _mm256_unpacklo_epi32(values, values);
}

}  // namespace

void sample_eight_within(const unsigned char* pixels, int stride, int64_t x, int64_t y, int64_t step_x,
                         int64_t step_y, uint32_t* out) {
    // Within the picture every point fits 32 bits, so stepping modulo 2^32 lands on it exactly.
    const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i xs = _mm256_add_epi32(_mm256_set1_epi32(int32_t(uint32_t(x))),
                                        _mm256_mullo_epi32(steps, _mm256_set1_epi32(int32_t(uint32_t(step_x)))));
    const __m256i ys = _mm256_add_epi32(_mm256_set1_epi32(int32_t(uint32_t(y))),
                                        _mm256_mullo_epi32(steps, _mm256_set1_epi32(int32_t(uint32_t(step_y)))));
    const __m256i offsets =
        _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(ys, kFractionBits), _mm256_set1_epi32(stride)),
                         _mm256_slli_epi32(_mm256_srai_epi32(xs, kFractionBits), 2));
    const auto* upper = reinterpret_cast<const int*>(pixels);
    const auto* lower = reinterpret_cast<const int*>(pixels + stride);
    const __m256i top_left = _mm256_i32gather_epi32(upper, offsets, 1);
    const __m256i top_right = _mm256_i32gather_epi32(upper + 1, offsets, 1);
    const __m256i bottom_left = _mm256_i32gather_epi32(lower, offsets, 1);
    const __m256i bottom_right = _mm256_i32gather_epi32(lower + 1, offsets, 1);

    const __m256i mask = _mm256_set1_epi32((1 << kWeightBits) - 1), whole = _mm256_set1_epi32(1 << kWeightBits);
    const __m256i weight_x = _mm256_and_si256(_mm256_srli_epi32(xs, kWeightShift), mask);
    const __m256i weight_y = _mm256_and_si256(_mm256_srli_epi32(ys, kWeightShift), mask);
    const __m256i up_weights = doubled(_mm256_sub_epi32(whole, weight_y)), down_weights = doubled(weight_y);
    // The column weights as (left, right) pairs for the multiply-add.
    const __m256i sides = _mm256_or_si256(_mm256_sub_epi32(whole, weight_x), _mm256_slli_epi32(weight_x, 16));

    __m256i levels[2];
    for (const bool high : {false, true}) {
        const __m256i weight_up = pixel_pairs(up_weights, high), weight_down = pixel_pairs(down_weights, high);
        const __m256i left = weighted_rows(top_left, bottom_left, weight_up, weight_down, high);
        const __m256i right = weighted_rows(top_right, bottom_right, weight_up, weight_down, high);
        // Left and right side by side, channel by channel, against the first and the second
        // pixel's column weights.
        const __m256i side_pairs = pixel_pairs(sides, high);
        const __m256i first = _mm256_srli_epi32(
            _mm256_madd_epi16(_mm256_unpacklo_epi16(left, right), _mm256_unpacklo_epi64(side_pairs, side_pairs)), 14);
        const __m256i second = _mm256_srli_epi32(
            _mm256_madd_epi16(_mm256_unpackhi_epi16(left, right), _mm256_unpackhi_epi64(side_pairs, side_pairs)), 14);
        levels[high] = _mm256_packs_epi32(first, second);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_packus_epi16(levels[0], levels[1]));
}

}  // namespace panel_view

#endif
