// A simulated aircraft on a variable store of its own, driven as a scenario drives it: values
// set from outside, key events sent, frames run. The aircraft test programs (tests/sim*) build
// their own helpers on it.
#pragma once

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string_view>

#include "panel_variables/variable_store.h"
#include "panel_sim/simulated_aircraft.h"

namespace aircraft_test {

// A table case prints as its name in test output. A test folder brings it into the namespace
// of its cases with `using aircraft_test::PrintTo;`.
template <typename Case>
    requires requires(const Case& c) { std::string_view(c.name); }
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Not copyable: the simulated aircraft refers to its own store.
class Aircraft {
public:
    Aircraft() = default;
    virtual ~Aircraft() = default;
    Aircraft(const Aircraft&) = delete;
    Aircraft& operator=(const Aircraft&) = delete;

    panel_variables::VariableStore store;
    panel_sim::SimulatedAircraft aircraft{store};

    // Values from outside, as a scenario sets them: through the aircraft.
    bool set(uint32_t token, double value) { return aircraft.set_token(token, value); }
    bool set_word(uint32_t token, int64_t word) { return aircraft.set_token_integer(token, word); }
    bool send(uint32_t id, int32_t value = 0) { return aircraft.apply({.id = id, .value = value}); }

    void run_frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            aircraft.advance_frame();
            after_frame();
        }
    }
    void run_seconds(double seconds) {
        run_frames(static_cast<int>(std::lround(seconds * panel_sim::kFramesPerSecond)));
    }

    double number(uint32_t token) const { return store.number(token); }
    int32_t word(uint32_t token) const { return store.integer(token); }

protected:
    // What a test stand does to the aircraft after each frame it runs; nothing by default.
    virtual void after_frame() {}
};

}  // namespace aircraft_test
