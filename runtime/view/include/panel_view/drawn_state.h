// What a gauge looked like when it was last drawn: for each element, everything its picture
// depends on (value, case, text, position, hidden or failed state, colours and box). A gauge
// whose elements still match needs no drawing; one that differs is drawn again.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "panel_host/element_state.h"

namespace panel_view {

// A rectangle in a gauge's design pixels.
struct DesignBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
    bool operator==(const DesignBox&) const = default;
};

struct DrawnElement {
    int kind = 0;
    int image_id = 0;
    int position_x = 0, position_y = 0;
    int offset_x = 0, offset_y = 0;
    unsigned image_flags = 0;
    bool drawn = false;
    int icon_case = -1;
    double needle_angle = 0.0;
    double slider_x = 0.0, slider_y = 0.0;
    double sprite_x = 0.0, sprite_y = 0.0, sprite_rotation = 0.0;
    // Texts only.
    std::string text;
    int box_width = 0, box_height = 0;
    unsigned text_colour = 0, background_colour = 0, format = 0;
    int font_weight = 0;
    std::string font_name;
    // Where its pixels go, in the gauge's design pixels.
    DesignBox box;

    bool operator==(const DrawnElement&) const = default;
};

class DrawnState {
public:
    // Compares the elements with what was kept and keeps their present state. Each element
    // that would now draw differently adds the box it covered and the box it covers now to
    // `changed`. Returns true when the whole gauge must be drawn again instead (nothing was
    // kept yet, or its elements are not the same ones). `first_changed`, when given, is
    // lowered to the index of the first element that changed.
    bool update(const std::vector<panel_host::ElementState>& elements,
                const std::function<DesignBox(const panel_host::ElementState&)>& box_of,
                std::vector<DesignBox>& changed, size_t* first_changed = nullptr);
    // Forget what was kept: the next update reports a change.
    void forget() { kept_ = false; }

private:
    std::vector<DrawnElement> elements_;
    bool kept_ = false;
};

// An element's drawing-relevant state.
DrawnElement drawn_element(const panel_host::ElementState& state);

}  // namespace panel_view
