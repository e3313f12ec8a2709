/*
 * Implements the NavcomPanel fixture and the stream printers for Unit, Shown and MouseButton.
 * SetUp hooks a reaction to sent key events, defines panel window 225 as hidden, runs the base
 * setup and then places the second unit. frame_at writes the tick count into the store before each
 * frame so throttled texts see time advance. element, text and buffer find a unit's element by its
 * Shown index and check its kind before handing back its state.
 */
#include "navcom_gauge.h"

namespace navcom_test {

namespace {

// Unit::one maps to 0 and every other value to 1, the same order as kRadios and units_.
int index_of(Unit unit) { return unit == Unit::one ? 0 : 1; }

}  // namespace

std::ostream& operator<<(std::ostream& out, Unit unit) { return out << radios(unit).gauge.name; }

const char* shown_name(Shown shown) {
    switch (shown) {
    case Shown::nav_distance: return "NAV distance";
    case Shown::source_label: return "source label";
    case Shown::nav_standby: return "NAV standby";
    case Shown::nav_active: return "NAV active";
    case Shown::com_standby: return "COM standby";
    case Shown::com_active: return "COM active";
    case Shown::ete: return "ETE";
    case Shown::track: return "TRK";
    case Shown::ground_speed: return "GS";
    case Shown::bearing: return "BRG";
    case Shown::desired_track: return "DTK";
    case Shown::gps_distance: return "DIS";
    case Shown::waypoint: return "waypoint";
    case Shown::deviation_bar: return "deviation bar";
    }
    // Reached only for a value outside the enumerators, such as static_cast<Shown>(0), the face's
    // index.
    return "?";
}

std::ostream& operator<<(std::ostream& out, Shown shown) { return out << shown_name(shown); }

const char* button_name(MouseButton button) {
    return button == MouseButton::left ? "left" : "right";
}

void NavcomPanel::SetUp() {
    // The reaction does nothing until tune_standby_on_key_events sets the flag, so tests that only
    // record events see no store changes.
    react([this](const Sent& sent) {
        if (simulate_tuning_) simulate_tuning(sent);
    });
    // The window is defined hidden before any unit is placed, so the first knob click shows it and
    // the second hides it.
    host().define_window(kUnitWindow, false);
    GaugeTest::SetUp();
    // A fatal assertion inside GaugeTest::SetUp ends only that function; this check stops the
    // second placement after a failed base setup.
    if (HasFatalFailure()) return;
    // Unit 1 is the gauge given to the base constructor; unit 2 is placed on the same bench.
    units_[0] = gauge();
    units_[1] = place_another(radios(Unit::two).gauge);
    ASSERT_NE(units_[1], kNoInstance);
}

void NavcomPanel::frame_at(double tick) {
    tick_ = tick;
    set(token::kTickCount, tick);
    GaugeBench::frame();
}

void NavcomPanel::simulate_tuning(const Sent& sent) {
    for (Unit unit : kBothUnits) {
        const UnitRadios& r = radios(unit);
        // Both units are checked, and the event's value is stored as BCD into that unit's standby
        // token.
        if (sent.id == r.set_com_standby) set_bcd(r.com_standby, sent.value);
        if (sent.id == r.set_nav_standby) set_bcd(r.nav_standby, sent.value);
    }
}

InstanceId NavcomPanel::instance(Unit unit) const { return units_[index_of(unit)]; }

const ElementState& NavcomPanel::element(Unit unit, Shown shown) const {
    const auto& elements = GaugeBench::elements(instance(unit));
    const auto index = static_cast<size_t>(shown);
    // The deviation bar is the only slider; every other Shown entry must be a text string.
    const int expected_kind = shown == Shown::deviation_bar ? panel_abi::kSlider
                                                            : panel_abi::kTextString;
    // On a bad index or kind it records a nonfatal failure and returns a static default state, so
    // callers still get a reference.
    if (index < elements.size() && elements[index].kind == expected_kind) return elements[index];
    ADD_FAILURE() << unit << " has no " << shown << " element";
    static const ElementState none;
    return none;
}

std::string NavcomPanel::text(Unit unit, Shown shown) const { return element(unit, shown).text; }

std::string NavcomPanel::buffer(Unit unit, Shown shown) const {
    const ElementState& state = element(unit, shown);
    // A default state from the fallback above yields an empty string without a second failure.
    if (state.element == nullptr) return "";
    const char* written = text_buffer(state);
    if (written == nullptr) {
        ADD_FAILURE() << unit << " " << shown << " has no text buffer";
        return "";
    }
    return std::string(written);
}

}  // namespace navcom_test
