// What an element shows as its state stands, by the way its pictures are placed: the one
// place where the renderer tells element kinds apart. Drawing an element, the box it can
// touch and how far it turns are each worked out from its look.
#pragma once

#include <string>

#include "panel_abi/records.h"
#include "panel_abi/resources.h"
#include "panel_host/element_state.h"

namespace panel_view {

// Image flag bit with which an element asks for pure black to be transparent.
constexpr uint32_t kImageBlackTransparent = 0x1;

// Pure black is transparent in the pictures of an element whose image flags ask for it.
constexpr bool black_is_transparent(const panel_abi::Element& element) {
    return (element.image_flags & kImageBlackTransparent) != 0;
}

// Which of its module's pictures an element shows: the bitmap of an id, or an icon's case
// counted upward from it.
struct PictureRef {
    const panel_abi::ResourceDirectory* resources = nullptr;
    int32_t id = panel_abi::kNoImage;
    bool black_transparent = false;
    bool is_case = false;  // the id is the icon's first case, `icon_case` the one shown
    int icon_case = 0;

    PictureRef case_of(int shown_case) const {
        PictureRef ref = *this;
        ref.is_case = true;
        ref.icon_case = shown_case;
        return ref;
    }
};

// Nothing drawn: a moving image, or an element of no known kind.
struct Nothing {};

// A picture upright with its top left corner at (x, y): a static image, an icon's case, a
// slider's picture where its values put it.
struct Upright {
    PictureRef picture;
    double x, y;
};

// A needle's picture turned about its pivot: the element's position on the gauge, its offset
// in the picture.
struct Turned {
    PictureRef picture;
    const panel_abi::Element& element;
    double degrees;  // clockwise
};

// A sprite's texture seen through its window, and the window drawn over it.
struct SeenThrough {
    PictureRef texture;
    PictureRef window;
    const panel_abi::Element& element;
    const panel_host::ElementState& state;
};

// A text in its box.
struct Boxed {
    const panel_abi::TextString& text;
    const std::string& shown;
};

// Calls `visitor` with the element's look; returns what it returns.
template <typename Visitor>
auto visit_look(const panel_abi::ResourceDirectory* resources, const panel_host::ElementState& state,
                Visitor&& visitor) {
    using namespace panel_abi;
    const Element& element = *state.element;
    const PictureRef own{resources, element.image_id, black_is_transparent(element)};
    const double x = element.position.x;
    const double y = element.position.y;
    switch (state.kind) {
    case kStaticImage: return visitor(Upright{own, x, y});
    case kIcon: return visitor(Upright{own.case_of(state.icon_case), x, y});
    case kSlider: return visitor(Upright{own, x + state.slider_x, y + state.slider_y});
    case kNeedle: return visitor(Turned{own, element, state.needle_angle});
    case kSprite: {
        // The window is always seen through where it is pure black.
        const PictureRef window{resources, element.image_id + 1, true};
        return visitor(SeenThrough{own, window, element, state});
    }
    case kTextString: return visitor(Boxed{reinterpret_cast<const TextString&>(element), state.text});
    default: return visitor(Nothing{});
    }
}

}  // namespace panel_view
