// The situation display's elements, shared by qd42ehsi and qd41cdu: one table entry per
// element, and the builders that turn an entry into its record. The tree is a single chain
// (each element the only child of the one before it, situation_chain.h), so the order of the
// chain is the drawing order. A layout says what differs between the two gauges: the header,
// the picture ids, how far down the display sits on the background, and the compass card's
// failure list.
#pragma once

#include <cstdint>

#include "panel_abi/records.h"
#include "panel_abi/vocabulary.h"
#include "situation_frame.h"
#include "situation_rules.h"

namespace efdisplay::situation {

using namespace panel_abi;

// Passed by reference as the template argument of Chain, so each gauge's layout must be a
// constexpr object with static storage. The builders read only these four fields to tell the
// gauges apart.
struct Layout {
    // Every screen element and the background point back at this header, while the header's
    // element list points at the chain. Both are addresses of static objects, so the cycle is
    // settled at compile time.
    GaugeHeader* gauge;
    // For qd41cdu's 4096 the card is 4112, the course pointer 4128, the deviation bar 4160 with
    // its window 4161 and the wind arrow 4240, and the annunciator's first picture is 4368.
    int32_t background_id;     // the pictures follow at fixed steps above it
    // Added to y only, by shifted; qd41cdu's 10 moves the heading readout from {195, 35} to {195,
    // 45}.
    int32_t shift_down;        // pixels every element but the background moves down
    // Used by compass_card alone; qd41cdu passes failure::kElectricalBlank, the same list every
    // other screen element gets.
    const FailureRecord* card_failures;
};

// Picture ids, as steps above the background's id.
inline constexpr int32_t kCardStep = 16;
// needle, icon, deviation_bar and glideslope_pointer add these steps to background_id, so two
// layouts with the same background_id would show the same pictures.
inline constexpr int32_t kCoursePointerStep = 32;
inline constexpr int32_t kHeadingBugStep = 48;
inline constexpr int32_t kDeviationBarStep = 64;  // its window is the next id
inline constexpr int32_t kBearing1Step = 80;
inline constexpr int32_t kBearing2Step = 96;
inline constexpr int32_t kGlideslopeScaleStep = 112;
inline constexpr int32_t kGlideslopePointerStep = 128;
inline constexpr int32_t kWindArrowStep = 144;
// The annunciator's first picture; its icon has six cases.
inline constexpr int32_t kAnnunciatorStep = 272;

// Used only by background.
inline constexpr uint32_t kBackgroundFlags = 0x15;
// Used by every needle and icon, the deviation bar and the glideslope pointer.
inline constexpr uint32_t kMovingFlags = 0x7;
// Used by the heading, wind speed, selected heading, course and speed/time readouts.
inline constexpr uint32_t kTextFlags = 0x6;
// Used by the distance and label readouts, the ones that bind the DME tokens.
inline constexpr uint32_t kDataTextFlags = 0x8006;

// Every element of the screen goes dark with the power (failure::kElectricalBlank); the bezel
// stays. The compass card of qd42ehsi also fails with the compass system.
inline constexpr FailureRecord kCompassCardFailures[] = {
    {.key = failure::kElectrical, .action = kFailureActionBlank, .reserved = 0},
    {.key = failure::kAvionics, .action = kFailureActionBlank, .reserved = 0},
    {.key = failure::kCompass, .action = kFailureActionBlank, .reserved = 0},
    {.key = 0, .action = 0, .reserved = 0},
};

// The pivot of the card, the pointers and the deviation bar's turn, before the shift.
inline constexpr Point kCentre = {216, 206};

// ---------------------------------------------------------------------------------------
// Needles and icons.

struct Pointer {
    int32_t picture_step;
    // Becomes the element's position after shifted. Every pointer but the wind arrow turns about
    // kCentre, which is {216, 216} on qd41cdu.
    Point pivot;             // on the gauge, before the shift
    // Goes into the element's offset unshifted, as picture coordinates; the heading bug's {-127,
    // 16} puts its pivot left of the picture's origin.
    Point pivot_in_picture;
    // Copied into source.token; kNone, as for the card, leaves the needle with no bound variable.
    uint32_t bound_token;    // the needle's own variable
    ElementCallback rule;
};

// The card is the chain's first element with a callback, so it opens each frame.
inline constexpr Pointer kCompassCard = {.picture_step = kCardStep,
                                         .pivot = kCentre,
                                         .pivot_in_picture = {128, 128},
                                         .bound_token = token::kNone,
                                         .rule = opening_frame<compass_card_value>};
// Shares course_value and kCourseRotation with the deviation bar's rotation, so the bar and this
// pointer turn together.
inline constexpr Pointer kCoursePointer = {.picture_step = kCoursePointerStep,
                                           .pivot = kCentre,
                                           .pivot_in_picture = {62, 125},
                                           .bound_token = token::kCourseRotation,
                                           .rule = course_value};
// Bound to VOR 2's relative bearing, with bearing1_pointer_value as its callback; kBearing2Pointer
// is bound to the ADF.
inline constexpr Pointer kBearing1Pointer = {.picture_step = kBearing1Step,
                                             .pivot = kCentre,
                                             .pivot_in_picture = {126, 13},
                                             .bound_token = token::kVor2RelativeBearing,
                                             .rule = bearing1_pointer_value};
inline constexpr Pointer kBearing2Pointer = {.picture_step = kBearing2Step,
                                             .pivot = kCentre,
                                             .pivot_in_picture = {126, 13},
                                             .bound_token = token::kAdfRelativeBearing,
                                             .rule = bearing2_pointer_value};
inline constexpr Pointer kHeadingBug = {.picture_step = kHeadingBugStep,
                                        .pivot = kCentre,
                                        .pivot_in_picture = {-127, 16},
                                        .bound_token = token::kSelectedHeading,
                                        .rule = heading_bug_value};
// Turns about its own pivot {88, 95}, away from the card's centre.
inline constexpr Pointer kWindArrow = {.picture_step = kWindArrowStep,
                                       .pivot = {88, 95},
                                       .pivot_in_picture = {15, 6},
                                       .bound_token = token::kWindDirection,
                                       .rule = wind_arrow_value};

// An icon entry: pictures becomes case_count and rule picks the case; no variable is bound.
struct Indicator {
    int32_t picture_step;  // the first of its pictures
    Point position;        // before the shift
    int32_t pictures;
    ElementCallback rule;
};

// One picture, so case_count is 1; glideslope_scale_case decides what the icon shows.
inline constexpr Indicator kGlideslopeScale = {.picture_step = kGlideslopeScaleStep,
                                               .position = {330, 128},
                                               .pictures = 1,
                                               .rule = glideslope_scale_case};
// VOR 1, LOC 1, VOR 2, LOC 2, GPS, ADF.
inline constexpr Indicator kAnnunciator = {.picture_step = kAnnunciatorStep,
                                           .position = {50, 140},
                                           .pictures = 6,
                                           .rule = navigation_source_case};

// ---------------------------------------------------------------------------------------
// Readouts.

// Colours (0x00BBGGRR).
inline constexpr uint32_t kWhite = 0xffffff;
// Worked through 0x00BBGGRR, 0x00ffff is full red and green with no blue, which is yellow. kCyan's
// 0xffff00 is full blue and green with no red.
inline constexpr uint32_t kYellow = 0x00ffff;
inline constexpr uint32_t kGreen = 0x00ff00;
inline constexpr uint32_t kCyan = 0xffff00;
inline constexpr uint32_t kMagenta = 0xff00ff;
// The background of the readouts that use kTextFlags, except speed/time, which has black.
inline constexpr uint32_t kScreenGrey = 0x101010;
inline constexpr uint32_t kBlack = 0x000000;

// What one readout looks like and where it stands, before the shift.
struct Readout {
    // All readout positions are given before the shift; text adds it through screen_element.
    Point position;
    ImageSize box;
    // Becomes char_count: 3 for the heading, 7 for the course and the distances.
    int32_t length;          // the most characters shown
    // Copied in order into the three sources; kNone fills unused slots, and the wind speed uses
    // only the second slot.
    uint32_t tokens[3];      // the text's own variables
    uint32_t text_colour;
    uint32_t background_colour;
    uint32_t highlight_colour;
    uint32_t format;
    uint32_t flags;
    uint32_t font_size;      // 0: sized from the box
    ElementCallback rule;
};

// Bound to kHeading; heading_text formats the value into at most three characters.
inline constexpr Readout kHeadingReadout = {
    .position = {195, 35}, .box = {45, 20}, .length = 3,
    .tokens = {token::kHeading, token::kNone, token::kNone},
    .text_colour = kWhite, .background_colour = kScreenGrey, .highlight_colour = kBlack,
    .format = kTextCentred, .flags = kTextFlags, .font_size = 0,
    .rule = heading_text};
// The only readout with a fixed font size (9) and with text centred at the top.
inline constexpr Readout kWindSpeedReadout = {
    .position = {110, 80}, .box = {35, 20}, .length = 2,
    .tokens = {token::kNone, token::kWindSpeed, token::kNone},
    .text_colour = kWhite, .background_colour = kScreenGrey, .highlight_colour = kBlack,
    .format = kTextCentredTop, .flags = kTextFlags, .font_size = 9,
    .rule = wind_speed_text};
inline constexpr Readout kSelectedHeadingReadout = {
    .position = {320, 290}, .box = {45, 20}, .length = 3,
    .tokens = {token::kSelectedHeading, token::kNone, token::kNone},
    .text_colour = kYellow, .background_colour = kScreenGrey, .highlight_colour = kBlack,
    .format = kTextCentred, .flags = kTextFlags, .font_size = 0,
    .rule = selected_heading_text};
// Bound to VOR 1's course alone, whatever nav_source selects.
inline constexpr Readout kCourseReadout = {
    .position = {80, 55}, .box = {90, 20}, .length = 7,
    .tokens = {token::kVor1Course, token::kNone, token::kNone},
    .text_colour = kGreen, .background_colour = kScreenGrey, .highlight_colour = kBlack,
    .format = kTextCentred, .flags = kTextFlags, .font_size = 0,
    .rule = course_text};
// No bound variable, so speed_or_time_text has to produce the text itself. It has a black
// background with a green highlight, like the distance readouts.
inline constexpr Readout kSpeedTimeReadout = {
    .position = {300, 80}, .box = {75, 20}, .length = 6,
    .tokens = {token::kNone, token::kNone, token::kNone},
    .text_colour = kGreen, .background_colour = kBlack, .highlight_colour = kGreen,
    .format = kTextCentred, .flags = kTextFlags, .font_size = 0,
    .rule = speed_or_time_text};
// This readout and the four after it all bind the DME 1 and DME 2 distances and use
// kDataTextFlags. Only position, size, length, colour and rule differ.
inline constexpr Readout kNavigationDistanceReadout = {
    .position = {280, 55}, .box = {90, 20}, .length = 7,
    .tokens = {token::kDme1Distance, token::kDme2Distance, token::kNone},
    .text_colour = kGreen, .background_colour = kBlack, .highlight_colour = kGreen,
    .format = kTextCentred, .flags = kDataTextFlags, .font_size = 0,
    .rule = navigation_distance_text};
inline constexpr Readout kBearing1DistanceReadout = {
    .position = {125, 340}, .box = {90, 20}, .length = 7,
    .tokens = {token::kDme1Distance, token::kDme2Distance, token::kNone},
    .text_colour = kCyan, .background_colour = kBlack, .highlight_colour = kCyan,
    .format = kTextCentred, .flags = kDataTextFlags, .font_size = 0,
    .rule = bearing1_distance_text};
inline constexpr Readout kBearing2DistanceReadout = {
    .position = {230, 340}, .box = {90, 20}, .length = 7,
    .tokens = {token::kDme1Distance, token::kDme2Distance, token::kNone},
    .text_colour = kMagenta, .background_colour = kBlack, .highlight_colour = kMagenta,
    .format = kTextCentred, .flags = kDataTextFlags, .font_size = 0,
    .rule = bearing2_distance_text};
// Five characters in a 60-pixel box, magenta like bearing 2's distance.
inline constexpr Readout kBearing2LabelReadout = {
    .position = {290, 315}, .box = {60, 20}, .length = 5,
    .tokens = {token::kDme1Distance, token::kDme2Distance, token::kNone},
    .text_colour = kMagenta, .background_colour = kBlack, .highlight_colour = kMagenta,
    .format = kTextCentred, .flags = kDataTextFlags, .font_size = 0,
    .rule = bearing2_label_text};
inline constexpr Readout kBearing1LabelReadout = {
    .position = {105, 315}, .box = {60, 20}, .length = 5,
    .tokens = {token::kDme1Distance, token::kDme2Distance, token::kNone},
    .text_colour = kCyan, .background_colour = kBlack, .highlight_colour = kCyan,
    .format = kTextCentred, .flags = kDataTextFlags, .font_size = 0,
    .rule = bearing1_label_text};

// ---------------------------------------------------------------------------------------
// Builders.

constexpr Point shifted(const Layout& layout, Point at) {
    // x is kept and only y moves, so a layout can move the display down but never sideways.
    return {at.x, at.y + layout.shift_down};
}

// The common header of every element on the screen: shifted, failing with the power.
constexpr Element screen_element(const Layout& layout, ElementKind kind, int32_t image_id,
                                 Point position, Point offset, uint32_t flags, Element** next) {
    // Every screen element fails with the power through failure::kElectricalBlank. Only
    // compass_card changes this afterwards, and background builds its own header so that it never
    // gets it.
    return Element{.kind = kind,
                   .image_id = image_id,
                   .position = shifted(layout, position),
                   .offset = offset,
                   .gauge = layout.gauge,
                   .children = next,
                   .failures = failure::kElectricalBlank,
                   .image_flags = flags};
}

// Neither shifted nor given failures, so the bezel stays at {0, 0} and stays visible without
// power. It is the only element with kBackgroundFlags.
constexpr StaticImage background(const Layout& layout, Element** next) {
    return StaticImage{.header = {.kind = kStaticImage,
                                  .image_id = layout.background_id,
                                  .position = {0, 0},
                                  .gauge = layout.gauge,
                                  .children = next,
                                  .failures = nullptr,
                                  .image_flags = kBackgroundFlags},
                       .image = nullptr};
}

// The picture id is background_id plus picture_step; the bearing 1 pointer on qd41cdu is 4096 + 80
// = 4176.
constexpr Needle needle(const Layout& layout, const Pointer& pointer, Element** next) {
    return Needle{.header = screen_element(layout, kNeedle,
                                           layout.background_id + pointer.picture_step,
                                           pointer.pivot, pointer.pivot_in_picture,
                                           kMovingFlags, next),
                  .source = {.token = pointer.bound_token},
                  .table = nullptr,
                  .table_rows = 0,
                  .max_turn_degrees = 0,
                  .callback = pointer.rule};
}

// Built as a plain needle first, then only the failure list is swapped for layout.card_failures,
// so the card otherwise matches every other pointer.
constexpr Needle compass_card(const Layout& layout, Element** next) {
    Needle card = needle(layout, kCompassCard, next);
    card.header.failures = layout.card_failures;
    return card;
}

// The deviation bar: shifted across the course pointer and turned with it.
constexpr Sprite deviation_bar(const Layout& layout, Element** next) {
    // Positioned at {141, 131} before the shift. Its offset is kCentre after the shift ({216, 216}
    // on qd41cdu), unlike needle offsets, which are picture coordinates. x is VOR 1's course
    // deviation scaled by -0.4 and passed through deviation_value, and the rotation uses
    // course_value as the course pointer does.
    return Sprite{.header = screen_element(layout, kSprite,
                                           layout.background_id + kDeviationBarStep, {141, 131},
                                           shifted(layout, kCentre), kMovingFlags, next),
                  .x_source = {.token = token::kVor1CourseDeviation},
                  .x_scale = -0.4,
                  .y_source = {.token = token::kNone},
                  .y_scale = 0.0,
                  .rotation_source = {.token = token::kCourseRotation},
                  .rotation_scale = -1.0,
                  .texture_scale_x = 1.0f,
                  .texture_scale_y = 1.0f,
                  .x_callback = deviation_value,
                  .y_callback = nullptr,
                  .rotation_callback = course_value};
}

// Icons bind no variable (kNone) and use switch_mode 0. The indicator's rule returns the case, and
// case_count is its picture count.
constexpr Icon icon(const Layout& layout, const Indicator& indicator, Element** next) {
    return Icon{.header = screen_element(layout, kIcon,
                                         layout.background_id + indicator.picture_step,
                                         indicator.position, {0, 0}, kMovingFlags, next),
                .source = {.token = token::kNone},
                .switch_mode = 0,
                .case_count = indicator.pictures,
                .callback = indicator.rule};
}

// y comes from VOR 1's glideslope deviation scaled by 0.6, the same as the attitude display's
// pointer, and glideslope_pointer_value sets it; x stays fixed with scale 0.
constexpr Slider glideslope_pointer(const Layout& layout, Element** next) {
    return Slider{.header = screen_element(layout, kSlider,
                                           layout.background_id + kGlideslopePointerStep,
                                           {345, 195}, {0, 0}, kMovingFlags, next),
                  .x_source = {.token = token::kNone},
                  .x_scale = 0.0,
                  .y_source = {.token = token::kVor1GlideslopeDeviation},
                  .y_scale = 0.6,
                  .x_callback = nullptr,
                  .y_callback = glideslope_pointer_value};
}

// Font name, weight 400, char set 1 and the empty highlight list are the same for every readout;
// only the table entry's fields vary. Text strings have no picture (kNoImage).
constexpr TextString text(const Layout& layout, const Readout& readout, Element** next) {
    return TextString{
        .header = screen_element(layout, kTextString, kNoImage, readout.position, {0, 0},
                                 readout.flags, next),
        .sources = {{.token = readout.tokens[0]},
                    {.token = readout.tokens[1]},
                    {.token = readout.tokens[2]}},
        .box = readout.box,
        .text_colour = readout.text_colour,
        .background_colour = readout.background_colour,
        .highlight_colour = readout.highlight_colour,
        .font_name = "GLASS GAUGE",
        .font_weight = 400,
        .char_set = 1,
        .format = readout.format,
        .char_count = readout.length,
        .highlights = nullptr,
        .font_size = readout.font_size,
        .callback = readout.rule,
    };
}

}  // namespace efdisplay::situation
