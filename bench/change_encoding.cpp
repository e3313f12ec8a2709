/*
 * Times one encoding of a view's changed rectangles: each rectangle's rows are copied out of the
 * canvas into a packed buffer, each buffer is added to a writer placed at the view's origin, and
 * the finished message's size is returned with the time spent, copying included.
 */
#include "change_encoding.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "panel_remote/picture_update.h"

namespace panel_bench {

EncodedChanges encode_changes(const panel_remote::PixelBlock& canvas, const std::vector<panel_remote::Rect>& rects,
                              const panel_remote::Rect& view, panel_remote::PictureFormat format) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    std::vector<std::pair<panel_remote::Rect, std::vector<uint8_t>>> blocks;
    for (const panel_remote::Rect& rect : rects) {
        // Rows are copied one at a time because the canvas's stride may be wider than the
        // rectangle.
        std::vector<uint8_t> pixels(size_t(rect.width) * rect.height * 4);
        for (int row = 0; row < rect.height; ++row)
            std::memcpy(pixels.data() + size_t(row) * rect.width * 4,
                        canvas.pixels + size_t(rect.y + row) * canvas.stride + size_t(rect.x) * 4,
                        size_t(rect.width) * 4);
        blocks.emplace_back(rect, std::move(pixels));
    }
    panel_remote::PictureUpdateWriter writer(format, view.x, view.y);
    for (const auto& [rect, pixels] : blocks)
        writer.add(panel_remote::PixelBlock{pixels.data(), rect.width * 4, rect.width, rect.height}, rect);
    const std::string message = writer.finish();
    return {message.size(), std::chrono::duration<double, std::micro>(Clock::now() - start).count()};
}

}  // namespace panel_bench
