// Device coordinates made whole pixels.
#pragma once

namespace panel_view {

// No device pixel lies farther out than this (cairo's own coordinates reach about 2^23).
constexpr double kFarthestPixel = double(1 << 24);

// A device coordinate already rounded to a whole pixel, as an int: held within the farthest
// pixel, so that an element a module places absurdly far away (a slider driven by a wild
// value) lies beyond every canvas instead of overflowing the int. Not a number counts as far
// to the left.
constexpr int whole_pixel(double edge) {
    return static_cast<int>(edge > kFarthestPixel ? kFarthestPixel : edge >= -kFarthestPixel ? edge : -kFarthestPixel);
}

}  // namespace panel_view
