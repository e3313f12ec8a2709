// Callbacks of the attitude display.
#include "qd42eadi.h"

#include <cstdint>

#include "navigation_selections.h"
#include "panel_abi/numbers.h"
#include "panel_abi/readout.h"
#include "panel_abi/services.h"
#include "panel_abi/vocabulary.h"
#include "visibility.h"

namespace efdisplay {

using namespace panel_abi;

namespace {

// Simulator variables the callbacks read, refreshed immediately before each use.
ModuleVariable pitch_variable = {.token = token::kPitchAttitude};           // degrees
ModuleVariable bank_variable = {.token = token::kBankAttitude};             // degrees
ModuleVariable radio_altitude_variable = {.token = token::kRadioAltitude};  // metres

constexpr int32_t kCommandPitchLimit = 45;  // degrees of pitch error the bars follow
constexpr uint32_t kRadioAltitudeCeilingFeet = 2500;

}  // namespace

double GAUGE_CALL command_pitch(Element* element) {
    auto* bars = reinterpret_cast<Sprite*>(element);
    const int32_t director = truncate_to_int(bars->x_source.value.number);
    show(element, (director & 0xff) == 1);

    const double pitch = lookup_number(&pitch_variable);
    int32_t error = static_cast<int16_t>(truncate_to_int(pitch - bars->y_source.value.number));
    if (error > kCommandPitchLimit) error = kCommandPitchLimit;
    if (error < -kCommandPitchLimit) error = -kCommandPitchLimit;
    return (error * 2) / 3;
}

double GAUGE_CALL command_bank(Element* element) {
    auto* bars = reinterpret_cast<Sprite*>(element);
    return lookup_number(&bank_variable) - bars->rotation_source.value.number;
}

double GAUGE_CALL radio_altitude_text(Element* element) {
    auto* text = reinterpret_cast<TextString*>(element);
    const auto feet = static_cast<uint16_t>(
        truncate_to_int(lookup_number(&radio_altitude_variable) * units::kFeetPerMetre));
    if (feet < kRadioAltitudeCeilingFeet)
        Readout(text->buffer, kTextBufferBytes).whole(feet, 4);
    else
        Readout(text->buffer, kTextBufferBytes).text("    ");
    return 0;
}

double GAUGE_CALL marker_light(Element* element) {
    auto* lights = reinterpret_cast<Icon*>(element);
    // State 0 (no marker) gives -1, a dark icon; 1, 2 and 3 light the outer, middle and
    // inner marker.
    return truncate_to_int(lights->source.value.number) - 1;
}

}  // namespace efdisplay
