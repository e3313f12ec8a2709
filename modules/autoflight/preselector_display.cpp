// What the preselector's window shows: its seven annunciations, the vertical-speed target and
// the altitude readout, the same in all three gauges but that the virtual cockpit's copy never
// shows the barometric setting and that altpreselector's readout also runs the alerters.
#include "legends.h"
#include "panel_abi/numbers.h"
#include "panel_abi/readout.h"
#include "panel_abi/services.h"
#include "preselector.h"
#include "preselector_state.h"

namespace autoflight {

using namespace panel_abi;

namespace {

constexpr double kFeetPerThousand = 1000.0;
constexpr int32_t kFeetPerMinutePerHundred = 100;

Readout readout_of(Element* element) { return Readout(reinterpret_cast<TextString*>(element)->buffer, kTextBufferBytes); }

// The number the altitude readout shows, first match wins: the decision height while it is
// entered, the barometric setting in entry mode with BARO lit (where the gauge may show it),
// the aircraft's altitude, else the selected altitude target.
double altitude_readout(bool may_show_barometric_setting) {
    if (dh_entry == 1) return decision_height / kFeetPerThousand;
    if (may_show_barometric_setting && baro_mode == 1 && ent_mode == 1)
        return lookup_number(&preselector_variables.barometric_setting);
    if (alt_display == 1) return lookup_number(&preselector_variables.altitude) / kFeetPerThousand;
    return lookup_number(&preselector_variables.altitude_target) / kFeetPerThousand;
}

void write_altitude(Element* element, bool may_show_barometric_setting) {
    readout_of(element).fixed(altitude_readout(may_show_barometric_setting), 1, 4);
}

}  // namespace

double GAUGE_CALL ent_case(Element*) { return lit_when(ent_mode == 1); }
double GAUGE_CALL alt_case(Element*) { return lit_when(alt_display == 1 || alt_select == 1); }
double GAUGE_CALL baro_case(Element*) { return lit_when(baro_mode == 1); }
double GAUGE_CALL sel_case(Element*) { return lit_when(sel_lit == 1); }
double GAUGE_CALL alr_case(Element*) { return lit_when(alr_armed == 1); }
double GAUGE_CALL dh_case(Element*) { return lit_when(dh_armed == 1); }
double GAUGE_CALL vs_select_case(Element*) { return lit_when(vs_select == 1); }

// Whole hundreds of feet per minute, never rounded: 190 shows +1 and -190 shows -1.
double GAUGE_CALL target_vertical_speed_text(Element* element) {
    const int32_t feet_per_minute =
        truncate_to_int(lookup_number(&preselector_variables.vertical_speed_target));
    readout_of(element).whole(feet_per_minute / kFeetPerMinutePerHundred, 2, Readout::Fill::zeros, true);
    return 0.0;
}

double GAUGE_CALL alerting_altitude_text(Element* element) {
    write_altitude(element, true);
    run_alerters();
    return 0.0;
}

double GAUGE_CALL altitude_text(Element* element) {
    write_altitude(element, true);
    return 0.0;
}

double GAUGE_CALL display_altitude_text(Element* element) {
    write_altitude(element, false);
    return 0.0;
}

}  // namespace autoflight
