/*
 * Turns a panel token that FlightGear takes back into telnet property writes: pairs of a path and
 * a value as text. One table, built once, pairs each token with a function that reads the store
 * and produces its writes. Some tokens give several writes, and one may give none. `writable`,
 * `property_writes` and `writable_tokens` all read the same table, so they always agree on which
 * tokens FlightGear takes.
 */
#include "property_writes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "panel_abi/vocabulary.h"
#include "token_forms.h"

namespace panel_flightgear {

namespace {

namespace token = panel_abi::token;
namespace units = panel_abi::units;
using Writes = std::vector<PropertyWrite>;
using Store = panel_variables::VariableStore;

// Fixed-point text with `decimals` places: 118.7 with 3 gives "118.700", and 270.4 with 0 gives
// "270".
std::string number_text(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}
// Any nonzero value counts as on.
std::string bool_text(double value) { return value != 0.0 ? "true" : "false"; }

constexpr const char* kLocks = "/autopilot/KAP140/locks/";
constexpr const char* kSettings = "/autopilot/KAP140/settings/";
// The KAP 140 flies vertical speed as a rate of static pressure: -58000 ft/min per inHg/s.
constexpr double kFeetPerMinutePerPressureRate = -58000.0;

// One table entry: the token, and a function that builds its writes from the store's current
// value.
struct TokenWrites {
    uint32_t token;
    std::function<Writes(const Store&, uint32_t)> writes;
};

// One property, the token's value as a number.
auto number_to(std::string path, double scale = 1.0, int decimals = 3) {
    // The value is multiplied by `scale` before formatting. A vertical speed target of 500 ft/min
    // is scaled by 1/-58000, giving "-0.008621" at 6 decimals.
    return [path = std::move(path), scale, decimals](const Store& store, uint32_t id) {
        return Writes{{path, number_text(store.number(id) * scale, decimals)}};
    };
}
// A single property written as "true" or "false".
auto switch_to(std::string path) {
    return [path = std::move(path)](const Store& store, uint32_t id) {
        return Writes{{path, bool_text(store.number(id))}};
    };
}
// An audio switch: the KMA 20 audio panel's switch, and the receiver's audio it works.
auto audio_switch_to(std::string panel_switch, std::string receiver) {
    // Two writes: the audio panel's switch as "1" or "0", and the receiver's own audio as "true"
    // or "false".
    return [panel_switch = std::move(panel_switch), receiver = std::move(receiver)](const Store& store, uint32_t id) {
        const bool on = store.number(id) != 0.0;
        return Writes{{panel_switch, on ? "1" : "0"}, {receiver, bool_text(on)}};
    };
}
// The KMA 20's microphone selector: -1 for COM 1, 0 for COM 2.
auto microphone_to(const char* position) {
    return [position](const Store& store, uint32_t id) {
        // Only a selected COM moves the knob. Deselecting one writes nothing, because selecting
        // the other COM writes the knob's new position.
        if (store.number(id) == 0.0) return Writes{};
        return Writes{{"/instrumentation/kma20/knob", position}};
    };
}
auto frequency_to(std::string path) {
    return [path = std::move(path)](const Store& store, uint32_t id) {
        // The stored integer is turned into megahertz by `frequency_mhz` and written with 3
        // decimals.
        return Writes{{path, number_text(frequency_mhz(static_cast<int32_t>(store.integer(id))), 3)}};
    };
}

// A KAP 140 lateral mode: its own lock; engaging it also engages the roll axis and names the
// mode (the KAP 140's roll-mode numbers) for its display.
auto lateral_mode(const char* lock, int roll_mode) {
    return [lock, roll_mode](const Store& store, uint32_t id) {
        // Off clears only this mode's lock; the roll axis and roll mode are left as they are.
        if (store.number(id) == 0.0) return Writes{{std::string(kLocks) + lock, "false"}};
        // Engaging sends the roll axis, then the roll-mode number, then the mode's own lock, in
        // that order.
        return Writes{{std::string(kLocks) + "roll-axis", "true"},
                      {std::string(kLocks) + "roll-mode", std::to_string(roll_mode)},
                      {std::string(kLocks) + lock, "true"}};
    };
}

// The vertical autopilot: the KAP 140's pitch axis in its vertical-speed mode, armed to level
// off at the altitude target.
Writes vertical_autopilot(const Store& store, uint32_t id) {
    // Altitude hold is always written false. The vertical mode is pitch mode 1, and it is armed
    // only when it is on and the altitude target is nonzero.
    const bool on = store.number(id) != 0.0;
    return {{std::string(kLocks) + "alt-hold", "false"},
            {std::string(kLocks) + "pitch-mode", on ? "1" : "0"},
            {std::string(kLocks) + "pitch-arm", on && store.number(token::kAltitudeTarget) != 0.0 ? "1" : "0"},
            {std::string(kLocks) + "pitch-axis", bool_text(on)}};
}

// A function-local static, so the table is built on the first call and reused after that.
const std::vector<TokenWrites>& table() {
    static const std::vector<TokenWrites> kTable = {
        {token::kCom1Active, frequency_to("/instrumentation/comm[0]/frequencies/selected-mhz")},
        {token::kCom1Standby, frequency_to("/instrumentation/comm[0]/frequencies/standby-mhz")},
        {token::kCom2Active, frequency_to("/instrumentation/comm[1]/frequencies/selected-mhz")},
        {token::kCom2Standby, frequency_to("/instrumentation/comm[1]/frequencies/standby-mhz")},
        {token::kNav1Active, frequency_to("/instrumentation/nav[0]/frequencies/selected-mhz")},
        {token::kNav1Standby, frequency_to("/instrumentation/nav[0]/frequencies/standby-mhz")},
        {token::kNav2Active, frequency_to("/instrumentation/nav[1]/frequencies/selected-mhz")},
        {token::kNav2Standby, frequency_to("/instrumentation/nav[1]/frequencies/standby-mhz")},
        {token::kTransponderCode,
         [](const Store& store, uint32_t id) {
             // The stored integer is turned into the squawk code by `transponder_code` and written
             // as a plain integer.
             return Writes{{"/instrumentation/transponder/id-code",
                            std::to_string(transponder_code(static_cast<int32_t>(store.integer(id))))}};
         }},
        {token::kVor1Course, number_to("/instrumentation/nav[0]/radials/selected-deg", 1.0, 0)},
        {token::kVor2Course, number_to("/instrumentation/nav[1]/radials/selected-deg", 1.0, 0)},
        {token::kSelectedHeading, number_to("/autopilot/settings/heading-bug-deg", 1.0, 0)},
        {token::kHeadingMode, lateral_mode("hdg-hold", 2)},
        {token::kNavMode, lateral_mode("nav-hold", 3)},
        {token::kBackCourseMode, lateral_mode("rev-hold", 4)},
        {token::kApproachMode, lateral_mode("apr-hold", 5)},
        {token::kAltitudeHold, vertical_autopilot},
        {token::kAltitudeTarget, number_to(std::string(kSettings) + "target-alt-ft", 1.0, 0)},
        {token::kVerticalSpeedTarget,
         number_to(std::string(kSettings) + "target-pressure-rate", 1.0 / kFeetPerMinutePerPressureRate, 6)},
        {token::kPowerLever, number_to("/controls/engines/engine[0]/throttle", 1.0 / units::kLeverFullTravel, 4)},
        {token::kPropellerLever,
         number_to("/controls/engines/engine[0]/propeller-pitch", 1.0 / units::kLeverFullTravel, 4)},
        {token::kMixtureLever, number_to("/controls/engines/engine[0]/mixture", 1.0 / units::kLeverFullTravel, 4)},
        {token::kNav1IdentAudio, audio_switch_to("/instrumentation/kma20/nav1", "/instrumentation/nav[0]/audio-btn")},
        {token::kNav2IdentAudio, audio_switch_to("/instrumentation/kma20/nav2", "/instrumentation/nav[1]/audio-btn")},
        {token::kDmeAudio, audio_switch_to("/instrumentation/kma20/dme", "/instrumentation/dme/ident")},
        {token::kAdfAudio, audio_switch_to("/instrumentation/kma20/adf", "/instrumentation/adf/ident-audible")},
        {token::kMarkerAudio,
         audio_switch_to("/instrumentation/kma20/mkr", "/instrumentation/marker-beacon/audio-btn")},
        {token::kCom1Selected, microphone_to("-1")},
        {token::kCom2Selected, microphone_to("0")},
        {token::kCourseSourceGps, switch_to("/instrumentation/nav[0]/slaved-to-gps")},
        {token::kBatterySwitch, switch_to("/controls/switches/master-bat")},
        {token::kAlternatorSwitch, switch_to("/controls/switches/master-alt")},
        {token::kAvionicsSwitch, switch_to("/controls/switches/master-avionics")},
        {token::kFuelPumpSwitch, switch_to("/controls/engines/engine[0]/fuel-pump")},
        {token::kPanelLights, number_to("/controls/lighting/panel-norm", 1.0, 1)},
    };
    return kTable;
}

const TokenWrites* find(uint32_t id) {
    // A linear search matching on each entry's `token`; the first match wins.
    const auto found = std::ranges::find(table(), id, &TokenWrites::token);
    return found == table().end() ? nullptr : &*found;
}

}  // namespace

bool writable(uint32_t id) { return find(id) != nullptr; }

std::vector<PropertyWrite> property_writes(uint32_t id, const Store& store) {
    const TokenWrites* entry = find(id);
    // A token missing from the table gives no writes rather than an error.
    return entry == nullptr ? Writes{} : entry->writes(store, id);
}

const std::vector<uint32_t>& writable_tokens() {
    // Built once, in table order, from the same table `find` searches.
    static const std::vector<uint32_t> kTokens = [] {
        std::vector<uint32_t> tokens;
        for (const TokenWrites& entry : table()) tokens.push_back(entry.token);
        return tokens;
    }();
    return kTokens;
}

}  // namespace panel_flightgear
