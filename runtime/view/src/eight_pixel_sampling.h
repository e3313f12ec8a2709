// Eight pixels of a turned or scaled picture sampled at once with AVX2, for the sampler's rows
// that run along a card's marks or across a sphere. The pixels are weighted exactly as the
// sampler weights one at a time: seven-bit weights from 16-bit fixed-point coordinates, the
// two rows first, then the two columns, each channel's sum / 2^14 rounded down.
#pragma once

#include <cstdint>

namespace panel_view {

// Whether a picture is small enough for its points and byte offsets to be held in 32 bits.
inline bool eight_pixels_fit(int width, int height, int stride) {
    return width < (1 << 14) && height < (1 << 14) && int64_t(height) * stride < (int64_t{1} << 31);
}

#if defined(PANEL_VIEW_EIGHT_AT_ONCE)
// The eight pixels from picture point (x, y) (fixed point, 16 bits of fraction), stepping by
// (step_x, step_y), into `out`. Each pixel's four neighbours must lie within the picture, the
// picture must fit (above), and the processor must have AVX2.
void sample_eight_within(const unsigned char* pixels, int stride, int64_t x, int64_t y, int64_t step_x,
                         int64_t step_y, uint32_t* out);
#endif

}  // namespace panel_view
