// The simulated aircraft behind the panel: it answers every key event the gauges send, moves
// the aircraft frame by frame and publishes its state into the variable store.
//
// The aircraft keeps its state in its own systems (autopilot, flight, engine, radio stack,
// flight instruments) and writes it into the store after every change; it never reads the
// store back. The store is what the gauges see: a value written into it directly for a token
// the aircraft owns lasts only until the aircraft publishes again. A value for such a token
// from outside (a scenario's `set`) goes through set_token, which checks it and takes it into
// the aircraft's own state.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "panel_abi/records.h"
#include "panel_variables/variable_store.h"

namespace panel_sim {

// The panel frame rate: the tick count token counts frames at this rate.
constexpr int kFramesPerSecond = 18;

class SimulatedAircraft {
public:
    // Publishes the aircraft's state at start into the store.
    explicit SimulatedAircraft(panel_variables::VariableStore& store);
    ~SimulatedAircraft();
    SimulatedAircraft(const SimulatedAircraft&) = delete;
    SimulatedAircraft& operator=(const SimulatedAircraft&) = delete;

    // Back to the state at start, published.
    void reset();

    // The effect of one key event on the aircraft, published; false for an event it does not
    // know (which then changes nothing).
    bool apply(const panel_abi::KeyEvent& event);

    // One panel frame: the tick count advances by one and the dynamics by 1/18 s; then the
    // aircraft publishes.
    void advance_frame();

    // Where the aircraft tells the pilot of what happened to it in a frame, one line once:
    // "the aircraft reached the ground at 500 ft" in the frame a descent reaches the ground.
    void on_report(std::function<void(const std::string&)> observer) { report_observer_ = std::move(observer); }

    // A value for one token given from outside the aircraft, in the token's own unit.
    //
    // For a token the aircraft owns, the value is checked and taken into the aircraft's state,
    // and the aircraft publishes again at once; the result is true whether the value was
    // taken as given, corrected or refused:
    // - A value the aircraft keeps as state (altitude, vertical speed, heading, tick count,
    //   autopilot modes and targets, levers, engine readings, fuel, selectors, frequencies,
    //   switches, transponder code...) is held to the range the aircraft keeps it in (the
    //   flight envelope, a lever's travel, a tank never below empty, an angle within the
    //   circle, a switch on or off), as each system documents. Not-a-number is refused where
    //   no value in range stands for it.
    // - A value the aircraft works out from its state every frame (attitude, flight director,
    //   radio altitude, wind, receivers, GPS, DME, marker) is refused: the aircraft's own
    //   value stands.
    // For a token the aircraft does not own the result is false and nothing changes; the
    // caller then sets the store itself.
    //
    // set_token takes a number: for a BCD token it is truncated toward zero and held within
    // the 32-bit range, as the store does. set_token_integer takes the integer form (BCD
    // words as their integer; for a number token, the integer as a number). set_token_text
    // takes a text, for the text tokens (the aircraft owns the GPS waypoint identifier, which
    // it works out itself).
    bool set_token(uint32_t token, double value);
    bool set_token_integer(uint32_t token, int64_t value);
    bool set_token_text(uint32_t token, const std::string& text);

private:
    struct Systems;

    void publish();

    panel_variables::VariableStore& store_;
    std::unique_ptr<Systems> systems_;
    std::function<void(const std::string&)> report_observer_;
};

}  // namespace panel_sim
