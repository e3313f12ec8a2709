/*
 * Rectangle helpers and a list of changed areas that stays small. Adding a rectangle drops it if a
 * kept one already covers it, and removes any kept ones it covers. Once more than kMostRects
 * remain, everything merges into one bounding rectangle. take hands the list over and leaves it
 * empty.
 */
#include "panel_remote/rect_list.h"

#include <algorithm>
#include <utility>

namespace panel_remote {

Rect intersection(const Rect& a, const Rect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that only touch share no pixel: {0,0,10,10} and {10,0,5,5} give an empty Rect.
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

Rect bounding(const Rect& a, const Rect& b) {
    // An empty side is skipped, so folding from an empty Rect yields the union's bounds.
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

void RectList::add(const Rect& rect) {
    if (rect.empty()) return;
    for (const Rect& kept : rects_)
        if (kept.contains(rect)) return;
    std::erase_if(rects_, [&](const Rect& kept) { return rect.contains(kept); });
    rects_.push_back(rect);
    // Going over the cap trades overdraw for a bounded count. For example, rectangles at opposite
    // corners merge into one that spans the area between them.
    if (rects_.size() <= kMostRects) return;
    Rect all;
    for (const Rect& kept : rects_) all = bounding(all, kept);
    rects_.assign(1, all);
}

std::vector<Rect> RectList::take() { return std::exchange(rects_, {}); }

}  // namespace panel_remote
