// The situation display's element chain, one template for both gauges that show it: each
// instantiation is the same chain laid out by its gauge's table of differences.
#pragma once

#include "situation_elements.h"

namespace efdisplay::situation {

// Each Layout object passed here gets its own set of records, so two gauges using this template
// never share an element. The argument must be an object with static storage duration, as
// qd41cdu's constexpr kLayout is. Every builder call below reads it at compile time, and constinit
// makes a builder result that is not a constant fail to compile rather than run at load.
template <const Layout& layout>
struct Chain {
    // Built last element first so that each one can name its successor.
    static inline constinit Icon annunciator = icon(layout, kAnnunciator, nullptr);
    // Every successor array holds one element and a terminating null, which is what makes the tree
    // a single chain. The annunciator's null children end it, so it is drawn last, above
    // everything else.
    static inline constinit Element* bearing1_label_next[] = {&annunciator.header, nullptr};
    static inline constinit TextString bearing1_label =
        text(layout, kBearing1LabelReadout, bearing1_label_next);
    static inline constinit Element* bearing2_label_next[] = {&bearing1_label.header, nullptr};
    static inline constinit TextString bearing2_label =
        text(layout, kBearing2LabelReadout, bearing2_label_next);
    static inline constinit Element* bearing2_distance_next[] = {&bearing2_label.header, nullptr};
    static inline constinit TextString bearing2_distance =
        text(layout, kBearing2DistanceReadout, bearing2_distance_next);
    static inline constinit Element* bearing1_distance_next[] = {&bearing2_distance.header,
                                                                 nullptr};
    static inline constinit TextString bearing1_distance =
        text(layout, kBearing1DistanceReadout, bearing1_distance_next);
    static inline constinit Element* navigation_distance_next[] = {&bearing1_distance.header,
                                                                   nullptr};
    static inline constinit TextString navigation_distance =
        text(layout, kNavigationDistanceReadout, navigation_distance_next);
    static inline constinit Element* speed_time_next[] = {&navigation_distance.header, nullptr};
    static inline constinit TextString speed_time =
        text(layout, kSpeedTimeReadout, speed_time_next);
    static inline constinit Element* course_readout_next[] = {&speed_time.header, nullptr};
    static inline constinit TextString course_readout =
        text(layout, kCourseReadout, course_readout_next);
    static inline constinit Element* selected_heading_next[] = {&course_readout.header, nullptr};
    static inline constinit TextString selected_heading =
        text(layout, kSelectedHeadingReadout, selected_heading_next);
    static inline constinit Element* wind_speed_next[] = {&selected_heading.header, nullptr};
    static inline constinit TextString wind_speed =
        text(layout, kWindSpeedReadout, wind_speed_next);
    static inline constinit Element* heading_readout_next[] = {&wind_speed.header, nullptr};
    static inline constinit TextString heading_readout =
        text(layout, kHeadingReadout, heading_readout_next);
    static inline constinit Element* wind_arrow_next[] = {&heading_readout.header, nullptr};
    static inline constinit Needle wind_arrow = needle(layout, kWindArrow, wind_arrow_next);
    static inline constinit Element* glideslope_pointer_next[] = {&wind_arrow.header, nullptr};
    // The members carry suffixes such as _slider so that inside the class they do not hide the
    // builders of the same name; the qualified calls name the builders.
    static inline constinit Slider glideslope_pointer_slider =
        situation::glideslope_pointer(layout, glideslope_pointer_next);
    static inline constinit Element* glideslope_scale_next[] = {&glideslope_pointer_slider.header,
                                                                nullptr};
    static inline constinit Icon glideslope_scale =
        icon(layout, kGlideslopeScale, glideslope_scale_next);
    static inline constinit Element* heading_bug_next[] = {&glideslope_scale.header, nullptr};
    static inline constinit Needle heading_bug = needle(layout, kHeadingBug, heading_bug_next);
    static inline constinit Element* bearing2_pointer_next[] = {&heading_bug.header, nullptr};
    static inline constinit Needle bearing2_pointer =
        needle(layout, kBearing2Pointer, bearing2_pointer_next);
    static inline constinit Element* bearing1_pointer_next[] = {&bearing2_pointer.header, nullptr};
    static inline constinit Needle bearing1_pointer =
        needle(layout, kBearing1Pointer, bearing1_pointer_next);
    static inline constinit Element* course_pointer_next[] = {&bearing1_pointer.header, nullptr};
    static inline constinit Needle course_pointer =
        needle(layout, kCoursePointer, course_pointer_next);
    static inline constinit Element* deviation_bar_next[] = {&course_pointer.header, nullptr};
    // Drawn right after the card and before the course pointer, so the pointer is painted over the
    // bar it turns with.
    static inline constinit Sprite deviation_bar_sprite =
        situation::deviation_bar(layout, deviation_bar_next);
    // The first element with a callback: it opens the frame (kCompassCard).
    static inline constinit Element* compass_card_next[] = {&deviation_bar_sprite.header, nullptr};
    // Unlike every other screen element, the card takes layout.card_failures instead of the
    // power-only list.
    static inline constinit Needle compass_card_needle =
        situation::compass_card(layout, compass_card_next);
    static inline constinit Element* background_next[] = {&compass_card_needle.header, nullptr};
    // The root of the chain and the only element with no failure list, so the bezel stays visible
    // when the screen goes dark.
    static inline constinit StaticImage background_image =
        situation::background(layout, background_next);

    // Naming element_list from a gauge header instantiates it, and its initializer pulls in
    // background_image and then each successor array in turn, so the whole chain exists once per
    // layout. It holds only the root; the rest is reached through children.
    static inline constinit Element* element_list[] = {&background_image.header};
};

}  // namespace efdisplay::situation
