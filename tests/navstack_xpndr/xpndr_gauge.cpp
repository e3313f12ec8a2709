#include "xpndr_gauge.h"

namespace navstack_xpndr_test {

namespace {

// The gauge-pixel position of one display text; state() finds elements by it, so a text moved on
// the face must be moved here too.
struct TextPlace {
    Text text;
    int x;
    int y;
};
constexpr TextPlace kTextPlaces[] = {
    {Text::code, 190, 33},
    {Text::page_title, 310, 34},
    {Text::page_value, 310, 50},
    {Text::mode_legend, 132, 42},
};

// The key's spot: the digit itself, CLR, VFR or FUNC.
std::string spot_of_key(char key) {
    // Any other letter passes through as its own spot name, so '8' presses the painted 8 and an
    // unlisted letter names a spot that may not exist.
    switch (key) {
    case 'C': return "CLR";
    case 'V': return "VFR";
    case 'F': return "FUNC";
    default: return std::string(1, key);
    }
}

}  // namespace

const char* text_name(Text text) {
    switch (text) {
    case Text::code: return "code";
    case Text::page_title: return "page title";
    case Text::page_value: return "page value";
    case Text::mode_legend: return "mode legend";
    }
    // Reached only for a value outside the enum's four.
    return "?";
}

std::ostream& operator<<(std::ostream& out, Text text) { return out << text_name(text); }

Events set_code_events(std::initializer_list<int32_t> codes) {
    Events events;
    for (int32_t code : codes) events.push_back({event::kSetTransponderCode, code});
    return events;
}

void XpndrPanel::SetUp() {
    // The lambda reads simulator_takes_codes_ at each event, so a test may turn the reaction off
    // after SetUp.
    react([this](const Sent& sent) {
        if (simulator_takes_codes_ && sent.id == event::kSetTransponderCode) set_code(sent.value);
    });
    GaugeTest::SetUp();
    // After a fatal failure in the base setup there is no gauge to run a frame on.
    if (HasFatalFailure()) return;
    frame();
}

std::vector<std::string> XpndrPanel::key_in(const std::string& keys) {
    std::vector<std::string> codes_shown;
    for (char key : keys) {
        click(spot_of_key(key));
        frame();
        codes_shown.push_back(shown(Text::code));
    }
    return codes_shown;
}

const ElementState& XpndrPanel::state(Text which, InstanceId instance) const {
    for (const TextPlace& place : kTextPlaces)
        if (place.text == which)
            return element(instance, {.name = text_name(which),
                                      .kind = panel_abi::kTextString,
                                      .x = place.x,
                                      .y = place.y});
    // A Text with no entry in kTextPlaces fails the test, and the caller still gets a reference: a
    // default, empty state.
    ADD_FAILURE() << "no place for text " << static_cast<int>(which);
    static const ElementState none;
    return none;
}

}  // namespace navstack_xpndr_test
