/*
 * Case callbacks for this module's legends: case 0 lights a one-case icon, -1 leaves it dark.
 */
#include "legends.h"

#include "panel_abi/numbers.h"

namespace autoflight {

double GAUGE_CALL own_flag_case(panel_abi::Element* element) { return own_value(element) - 1.0; }

double GAUGE_CALL ready_case(panel_abi::Element* element) {
    return lit_when(panel_abi::truncate_to_int(own_value(element)) != 1);
}

}  // namespace autoflight
