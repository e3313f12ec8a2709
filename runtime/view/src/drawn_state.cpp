/*
 * Reduces each element's state to what it shows and compares it with the copy kept from the last
 * update, so the caller learns which design boxes need drawing again. drawn_element copies the
 * common fields, plus only those of the element's own kind. DrawnState::update keeps one such
 * record per element and asks `box_of` for a box only when a record changed. It reports the lowest
 * changed index, and the old and new boxes, except on the first update or when the element count
 * changes, when the whole gauge counts as changed.
 */
#include "panel_view/drawn_state.h"

#include <cstring>

namespace panel_view {

using namespace panel_abi;

DrawnElement drawn_element(const panel_host::ElementState& state) {
    DrawnElement drawn;
    drawn.drawn = state.drawn;
    drawn.kind = state.kind;
    // Only what the element shows counts: a hidden, failed or not yet drawn element leaves
    // no trace, whatever its values.
    if (!state.drawn || state.element == nullptr) return drawn;
    const Element& element = *state.element;
    drawn.image_id = element.image_id;
    drawn.position_x = element.position.x;
    drawn.position_y = element.position.y;
    drawn.offset_x = element.offset.x;
    drawn.offset_y = element.offset.y;
    drawn.image_flags = element.image_flags;
    switch (state.kind) {
    case kIcon: drawn.icon_case = state.icon_case; break;
    case kNeedle: drawn.needle_angle = state.needle_angle; break;
    case kSlider:
        drawn.slider_x = state.slider_x;
        drawn.slider_y = state.slider_y;
        break;
    case kSprite:
        drawn.sprite_x = state.sprite_x;
        drawn.sprite_y = state.sprite_y;
        drawn.sprite_rotation = state.sprite_rotation;
        break;
    case kTextString: {
        const auto& text = *reinterpret_cast<const TextString*>(state.element);
        drawn.text = state.text;
        drawn.box_width = text.box.width;
        drawn.box_height = text.box.height;
        drawn.text_colour = text.text_colour;
        drawn.background_colour = text.background_colour;
        drawn.format = text.format;
        drawn.font_weight = text.font_weight;
        // The name field need not end in a terminator; strnlen stops the copy at kFontNameBytes.
        drawn.font_name.assign(text.font_name, strnlen(text.font_name, kFontNameBytes));
        break;
    }
    default: break;
    }
    return drawn;
}

bool DrawnState::update(const std::vector<panel_host::ElementState>& elements,
                        const std::function<DesignBox(const panel_host::ElementState&)>& box_of,
                        std::vector<DesignBox>& changed, size_t* first_changed) {
    // When whole, the records are still compared and stored, but no boxes are pushed.
    const bool whole = !kept_ || elements_.size() != elements.size();
    if (whole) elements_.resize(elements.size());
    for (size_t index = 0; index < elements.size(); ++index) {
        DrawnElement now = drawn_element(elements[index]);
        DrawnElement& before = elements_[index];
        // Where an element's pixels go follows from the rest of what it shows: it is worked
        // out only for an element that changed.
        now.box = before.box;
        if (now == before) continue;
        now.box = now.drawn ? box_of(elements[index]) : DesignBox{};
        // Only ever lowered, so the caller starts it past the last index.
        if (first_changed != nullptr && index < *first_changed) *first_changed = index;
        if (!whole) {
            // Both boxes go out, the old so its pixels are covered again, the new so they are
            // drawn; an element that moves from box A to box B yields A then B.
            if (!before.box.empty()) changed.push_back(before.box);
            if (!now.box.empty()) changed.push_back(now.box);
        }
        before = std::move(now);
    }
    // From now on, changes are reported box by box.
    kept_ = true;
    return whole;
}

}  // namespace panel_view
