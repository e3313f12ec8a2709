/*
 * Test-side lookups for the audio panel: each lamp is found among a placed instance's elements by
 * its name, icon kind and fixed position, and the marker strip by its own key. The helpers lit,
 * lit_lamps and marker_shown then read icon cases from those elements. A lamp counts as lit on
 * icon case 0. The strip's cases 0, 1 and 2 read as O, M and A, and any other case as no marker.
 * SetUp runs one frame after placing, so the first read already sees what the callbacks set.
 */
#include "audpnl_gauge.h"

namespace navstack_audpnl_test {

namespace {

struct LampPlace {
    Lamp lamp;
    int x;
    int y;
};
// lamp() matches each lamp's element on these exact positions, so a lamp moved in the panel needs
// its entry moved here.
constexpr LampPlace kLampPlaces[] = {
    {Lamp::com1, 127, 15},      {Lamp::com2, 168, 15}, {Lamp::com_split, 269, 50},
    {Lamp::nav1, 269, 15},      {Lamp::nav2, 312, 15}, {Lamp::dme, 351, 15},
    {Lamp::marker_mute, 83, 15}, {Lamp::adf, 393, 15},
};
constexpr ElementKey kMarkerStrip{
    .name = "marker strip", .kind = panel_abi::kIcon, .x = 7, .y = 16};

}  // namespace

const char* lamp_name(Lamp lamp) {
    switch (lamp) {
    case Lamp::com1: return "COM1";
    case Lamp::com2: return "COM2";
    case Lamp::com_split: return "COM 1/2";
    case Lamp::nav1: return "NAV1";
    case Lamp::nav2: return "NAV2";
    case Lamp::dme: return "DME";
    case Lamp::marker_mute: return "MKR MUTE";
    case Lamp::adf: return "ADF";
    }
    // Reached only for a value outside the enum's eight lamps.
    return "?";
}

std::ostream& operator<<(std::ostream& out, Lamp lamp) { return out << lamp_name(lamp); }

std::ostream& operator<<(std::ostream& out, Marker marker) {
    switch (marker) {
    case Marker::none: return out << "no marker";
    case Marker::outer: return out << "O";
    case Marker::middle: return out << "M";
    case Marker::inner: return out << "A";
    }
    return out << "?";
}

void AudpnlPanel::SetUp() {
    GaugeTest::SetUp();
    // After a fatal failure in the base setup, no frame is run.
    if (HasFatalFailure()) return;
    frame();
}

const ElementState& AudpnlPanel::lamp(Lamp which, InstanceId instance) const {
    for (const LampPlace& place : kLampPlaces)
        if (place.lamp == which)
            return element(instance, {.name = lamp_name(which),
                                      .kind = panel_abi::kIcon,
                                      .x = place.x,
                                      .y = place.y});
    // A lamp with no entry is reported as a non-fatal failure; a static default state is returned
    // so callers still get a valid reference.
    ADD_FAILURE() << "no place for lamp " << static_cast<int>(which);
    static const ElementState none;
    return none;
}

std::vector<Lamp> AudpnlPanel::lit_lamps() const {
    std::vector<Lamp> lit_now;
    // The result follows kAllLamps order, not the order lamps were lit.
    for (Lamp which : kAllLamps)
        if (lit(which)) lit_now.push_back(which);
    return lit_now;
}

const ElementState& AudpnlPanel::marker_strip() const { return element(kMarkerStrip); }

Marker AudpnlPanel::marker_shown() const {
    // For example, case 1 gives Marker::middle, while case 3 or -1 gives Marker::none.
    switch (marker_strip().icon_case) {
    case 0: return Marker::outer;
    case 1: return Marker::middle;
    case 2: return Marker::inner;
    default: return Marker::none;
    }
}

}  // namespace navstack_audpnl_test
