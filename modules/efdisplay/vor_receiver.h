// The VOR receiver that nav_source selects, as the displays read it, and the glideslope items
// that the situation displays and the attitude display both draw from it.
#pragma once

#include <cstdint>

#include "panel_abi/calling.h"
#include "panel_abi/records.h"

namespace efdisplay {

struct VorReceiver {
    bool selected;                // false with the GPS or the ADF as navigation source
    uint32_t flags;               // panel_abi::vor_flag bits
    double course_deviation;      // deviation units
    double glideslope_deviation;  // deviation units
};

// Refreshes and reads the receiver the navigation source selects: VOR 1 or VOR 2. For the GPS
// and the ADF nothing is read and no receiver is selected.
VorReceiver read_selected_receiver(uint32_t navigation_source);

// Whether a receiver is selected and its flags have the bit.
constexpr bool receives(const VorReceiver& receiver, uint32_t flag_bit) {
    return receiver.selected && (receiver.flags & flag_bit) != 0;
}

// Glideslope scale: picture 0 while a glideslope is received, dark (-1) otherwise.
double glideslope_scale_for(const VorReceiver& receiver);
// Glideslope pointer: shown with the glideslope deviation while a glideslope is received,
// hidden with 0 otherwise.
double glideslope_pointer_for(panel_abi::Element* pointer, const VorReceiver& receiver);

}  // namespace efdisplay
