/*
 * Supports the situation-display tests. The fixture places the bezel display next to the first one
 * and keeps its own copy of each selection. It then clicks bezel spots until that copy reaches the
 * wanted source. It also looks up a display's elements by their depth in the element chain.
 */
#include "situation_gauge.h"

namespace efdisplay_test {

// Maps a Source number to its label for test output; any other number gives "?".
const char* source_name(int source) {
    switch (source) {
    case kOff: return "off";
    case kVor1: return "VOR 1";
    case kVor2: return "VOR 2";
    case kGps: return "GPS";
    case kAdf: return "ADF";
    }
    return "?";
}

void SituationPanel::SetUp() {
    GaugeTest::SetUp();
    // Stops when the base setup has already failed fatally, so no bezel is placed on a broken
    // bench.
    if (HasFatalFailure()) return;
    cdu_ = place_another(kCdu);
    ASSERT_NE(cdu_, kNoInstance);
    frame();
}

// The selection is only tracked here, never read back from the gauge. It stays right only while
// each click advances the gauge by exactly one and every change goes through this method. Example:
// bearing 1 at kAdf (4) with first kOff and five choices; 4 + 1 is not below 5, so one click wraps
// it to kOff.
void SituationPanel::step_until(std::string_view button, int* selection, int first,
                                int choices, int source) {
    while (*selection != source) {
        click_bezel(button);
        *selection = *selection + 1 < first + choices ? *selection + 1 : first;
    }
    frame();
}

// The navigation source steps through VOR 1, VOR 2, GPS and ADF; each bearing pointer
// through off and those four.
void SituationPanel::select_navigation(int source) {
    step_until("NAV", &navigation_, kVor1, 4, source);
}
void SituationPanel::select_bearing1(int source) {
    step_until("single arrow", &bearing1_, kOff, 5, source);
}
void SituationPanel::select_bearing2(int source) {
    step_until("double arrow", &bearing2_, kOff, 5, source);
}

void SituationPanel::show_time_to_go() {
    click_bezel("TST/REF");
    frame();
}

const ElementState& SituationPanel::part(Part which, InstanceId instance) const {
    return element(instance, {.name = "of the display at that depth", .depth = which});
}

}  // namespace efdisplay_test
