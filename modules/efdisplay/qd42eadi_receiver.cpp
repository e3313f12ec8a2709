// The localizer and glideslope items of the attitude display. They follow the VOR receiver that
// nav_source selects (1 or 2), read when each callback runs; with the GPS or the ADF selected
// they stay dark.
#include "navigation_selections.h"
#include "panel_abi/vocabulary.h"
#include "qd42eadi.h"
#include "visibility.h"
#include "vor_receiver.h"

namespace efdisplay {

using namespace panel_abi;

namespace {

constexpr double kLit = 0.0;
constexpr double kDark = -1.0;

}  // namespace

double GAUGE_CALL localizer_scale(Element*) {
    const VorReceiver receiver = read_selected_receiver(nav_source);
    return receives(receiver, vor_flag::kLocalizerTuned) ? kLit : kDark;
}

double GAUGE_CALL localizer_pointer(Element* element) {
    const VorReceiver receiver = read_selected_receiver(nav_source);
    const bool tuned = receives(receiver, vor_flag::kLocalizerTuned);
    show(element, tuned);
    return tuned ? -receiver.course_deviation : 0.0;
}

double GAUGE_CALL attitude_glideslope_scale(Element*) {
    return glideslope_scale_for(read_selected_receiver(nav_source));
}

double GAUGE_CALL attitude_glideslope_pointer(Element* element) {
    return glideslope_pointer_for(element, read_selected_receiver(nav_source));
}

}  // namespace efdisplay
