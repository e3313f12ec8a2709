// The VOR receivers' module-wide variables, and the glideslope rules of both displays.
#include "vor_receiver.h"

#include "navigation_selections.h"
#include "panel_abi/numbers.h"
#include "panel_abi/services.h"
#include "panel_abi/vocabulary.h"
#include "visibility.h"

namespace efdisplay {

using namespace panel_abi;

namespace {

// The variables of one receiver, refreshed when read.
struct ReceiverVariables {
    // Holds vor_flag bits as a number, which read_selected_receiver truncates to an integer before
    // testing.
    ModuleVariable flags;
    ModuleVariable course_deviation;
    ModuleVariable glideslope_deviation;
};

// One variable set per receiver; only the set the navigation source names is looked up.
ReceiverVariables vor1 = {.flags = {.token = token::kVor1Flags},
                          .course_deviation = {.token = token::kVor1CourseDeviation},
                          .glideslope_deviation = {.token = token::kVor1GlideslopeDeviation}};
ReceiverVariables vor2 = {.flags = {.token = token::kVor2Flags},
                          .course_deviation = {.token = token::kVor2CourseDeviation},
                          .glideslope_deviation = {.token = token::kVor2GlideslopeDeviation}};

// The picture value that darkens the glideslope scale.
constexpr double kDark = -1.0;

}  // namespace

// Only VOR 1 and VOR 2 map to a variable set. Any other source value gets a null set.
VorReceiver read_selected_receiver(uint32_t navigation_source) {
    ReceiverVariables* variables = navigation_source == kSourceVor1   ? &vor1
                                   : navigation_source == kSourceVor2 ? &vor2
                                                                      : nullptr;
    // Members not named here are value-initialised, so flags is 0 and receives() is false for this
    // receiver.
    if (variables == nullptr) return VorReceiver{.selected = false};
    return VorReceiver{
        .selected = true,
        .flags = static_cast<uint32_t>(truncate_to_int(lookup_number(&variables->flags))),
        .course_deviation = lookup_number(&variables->course_deviation),
        .glideslope_deviation = lookup_number(&variables->glideslope_deviation),
    };
}

// The scale and the pointer both key off kGlideslopeReceived, so they appear and vanish together.
double glideslope_scale_for(const VorReceiver& receiver) {
    return receives(receiver, vor_flag::kGlideslopeReceived) ? 0.0 : kDark;
}

double glideslope_pointer_for(Element* pointer, const VorReceiver& receiver) {
    const bool received = receives(receiver, vor_flag::kGlideslopeReceived);
    // The pointer is hidden through its image flag as well as given 0, so nothing draws without a
    // glideslope.
    show(pointer, received);
    return received ? receiver.glideslope_deviation : 0.0;
}

}  // namespace efdisplay
