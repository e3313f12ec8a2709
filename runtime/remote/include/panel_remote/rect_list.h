// Rectangles of the panel's picture, in canvas pixels, and the bounded list of them that is
// still to be sent somewhere: however many frames go by, the list holds at most a handful of
// rectangles (past that it becomes the one rectangle round them all), so that what a slow
// browser is owed never grows.
#pragma once

#include <cstddef>
#include <vector>

namespace panel_remote {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Rect&) const = default;
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(const Rect& other) const {
        return other.x >= x && other.y >= y && other.x + other.width <= x + width &&
               other.y + other.height <= y + height;
    }
};

// What two rectangles share; empty when nothing.
Rect intersection(const Rect& a, const Rect& b);
// The smallest rectangle round both.
Rect bounding(const Rect& a, const Rect& b);

class RectList {
public:
    static constexpr std::size_t kMostRects = 24;

    void add(const Rect& rect);
    void add(const std::vector<Rect>& rects) {
        for (const Rect& rect : rects) add(rect);
    }
    bool empty() const { return rects_.empty(); }
    void clear() { rects_.clear(); }
    const std::vector<Rect>& rects() const { return rects_; }
    // The rectangles, emptied out.
    std::vector<Rect> take();

private:
    std::vector<Rect> rects_;
};

}  // namespace panel_remote
