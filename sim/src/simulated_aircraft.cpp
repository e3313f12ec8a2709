#include "panel_sim/simulated_aircraft.h"

#include <cstdint>
#include <tuple>

#include "autopilot/autopilot_system.h"
#include "autopilot/glideslope_guidance.h"
#include "autopilot/lateral_guidance.h"
#include "common/tick_count.h"
#include "efis/altimeter_setting.h"
#include "efis/efis_system.h"
#include "electrical/electrical_system.h"
#include "engine/engine_system.h"
#include "flight/flight_system.h"
#include "panel_abi/numbers.h"
#include "panel_abi/vocabulary/tokens.h"
#include "radios/radio_stack_system.h"

namespace panel_sim {

namespace {

// Not every system answers key events or takes values from outside: one that has no apply
// (or set_token) knows none. One that has it must take them as the others do, or the
// aircraft does not build.
template <class System>
bool apply_to(System& system, const panel_abi::KeyEvent& event) {
    if constexpr (requires { &System::apply; }) {
        return system.apply(event);
    } else {
        return false;
    }
}

template <class System>
bool set_token_of(System& system, uint32_t token, double value) {
    if constexpr (requires { &System::set_token; }) {
        return system.set_token(token, value);
    } else {
        return false;
    }
}

}  // namespace

// The systems the aircraft is made of. Each keeps its own state; what one needs of another is
// handed to it explicitly in advance_frame.
struct SimulatedAircraft::Systems {
    TickCount ticks;
    EngineSystem engine;
    AutopilotSystem autopilot;
    FlightSystem flight;
    RadioStackSystem radios;
    ElectricalSystem electrical;
    EfisSystem efis;
    AltimeterSetting altimeter;

    // Every system once, in the order they run in a frame (advance_frame):
    // - ticks: the frame is counted first.
    // - engine: it runs in the air the aircraft is in and gives the flight its power.
    // - autopilot: it decides what to fly from where the aircraft is, before it moves.
    // - flight: the aircraft moves with the engine's power, as the autopilot commands.
    // - radios: the GPS, the DME and the marker receiver follow the aircraft to where it moved.
    // - electrical: the alternator turns at the engine's new speed; the avionics bus then
    //   powers the autopilot, or its loss disengages it.
    // - efis: the flight instruments read the aircraft, its autopilot and its radios as they
    //   now are.
    // - altimeter: the pilot's barometric setting, which nothing in a frame changes.
    // Key events, values from outside and publishing go through the systems in this same
    // order. No key event and no token belongs to two systems, so there the order decides
    // nothing; it only keeps one order to read.
    template <class Self>
    static auto in_frame_order(Self& self) {
        return std::tie(self.ticks, self.engine, self.autopilot, self.flight, self.radios, self.electrical,
                        self.efis, self.altimeter);
    }

    // The event's effect on the one system it belongs to; false when it is no system's.
    bool apply(const panel_abi::KeyEvent& event) {
        return std::apply([&](auto&... system) { return (apply_to(system, event) || ...); }, in_frame_order(*this));
    }

    // The value taken by the one system that owns the token; false when no system does.
    bool set_token(uint32_t token, double value) {
        return std::apply([&](auto&... system) { return (set_token_of(system, token, value) || ...); },
                          in_frame_order(*this));
    }

    void publish(panel_variables::VariableStore& store) const {
        std::apply([&](const auto&... system) { (system.publish(store), ...); }, in_frame_order(*this));
    }

    GroundPath ground_path() const {
        const FlightState& f = flight.state();
        return {.position = f.position, .ground_speed_kt = ground_speed_kt(f), .track_deg = ground_track_deg(f)};
    }

    // The instruments read the aircraft as it is now.
    void read_instruments() {
        radios.read_instruments(flight.state().altitude_ft, ground_path());
        efis.read_instruments({.flight = flight.state(),
                               .autopilot = autopilot.state(),
                               .radios = radios.radios(),
                               .gps = radios.gps(),
                               .position = flight.state().position});
    }

    // The autopilot runs on the avionics bus.
    void power_autopilot() { autopilot.set_powered(electrical.buses().avionics_powered); }

    // What NAV 1 shows of the glide slope, as the instruments last read it.
    GlideslopeSignal glideslope_signal() const {
        return nav1_glideslope_signal(efis.receivers().vor1, radios.radios().nav1_active, flight.state().position,
                                      ground_speed_kt(flight.state()));
    }
};

SimulatedAircraft::SimulatedAircraft(panel_variables::VariableStore& store)
    : store_(store), systems_(std::make_unique<Systems>()) {
    reset();
}

SimulatedAircraft::~SimulatedAircraft() = default;

// Each system is reset by name: the engine, the flight and the radios start from each
// other's values, the others from nothing.
void SimulatedAircraft::reset() {
    Systems& s = *systems_;
    s.ticks.reset();
    s.autopilot.reset();
    // The engine's speed at start depends on the airspeed, the airspeed on the engine's power:
    // once from a cruise airspeed, then again from the airspeed found.
    constexpr double kCruiseAirspeedKt = 145.0;
    s.engine.reset(kAltitudeAtStartFt, kCruiseAirspeedKt);
    s.flight.reset(s.engine.shaft_power_hp());
    s.engine.reset(kAltitudeAtStartFt, indicated_airspeed_kt(s.flight.state()));
    s.flight.reset(s.engine.shaft_power_hp());
    s.radios.reset(s.flight.state().altitude_ft, s.ground_path());
    s.efis.reset();
    s.electrical.reset();
    s.altimeter.reset();
    s.electrical.advance(s.engine.state().readings.rpm);
    s.power_autopilot();
    s.read_instruments();
    publish();
}

bool SimulatedAircraft::apply(const panel_abi::KeyEvent& event) {
    Systems& s = *systems_;
    if (!s.apply(event)) return false;
    s.power_autopilot();
    publish();
    return true;
}

// The frame runs the systems in their frame order (Systems::in_frame_order) by name, not in a
// loop: each one advances on what the ones before it just worked out (the engine's power, the
// autopilot's commands, the position flown, the engine's speed), handed over here.
void SimulatedAircraft::advance_frame() {
    Systems& s = *systems_;
    s.ticks.advance();

    // The engine runs in the air the aircraft is in and gives the flight its power.
    s.engine.advance(s.flight.state().altitude_ft, indicated_airspeed_kt(s.flight.state()));

    // The autopilot decides what to fly from where the aircraft is; the flight follows.
    const double altitude_before_ft = s.flight.state().altitude_ft;
    const FlightCommands commands{
        .vertical_speed_fpm = s.autopilot.commanded_vertical_speed_fpm(altitude_before_ft, s.glideslope_signal()),
        .heading_deg = commanded_heading_deg({.autopilot = s.autopilot.state(),
                                              .selectors = s.efis.selectors(),
                                              .radios = s.radios.radios(),
                                              .gps = s.radios.gps(),
                                              .flight = s.flight.state()}),
    };
    s.flight.advance(commands, s.engine.shaft_power_hp());
    s.autopilot.note_altitude_flown(altitude_before_ft, s.flight.state().altitude_ft);

    s.radios.advance(s.flight.state().position);
    s.electrical.advance(s.engine.state().readings.rpm);
    s.power_autopilot();
    s.read_instruments();
    publish();
    if (s.flight.reached_ground() && report_observer_) report_observer_(ground_reached_report());
}

bool SimulatedAircraft::set_token(uint32_t token, double value) {
    switch (panel_abi::value_form(token)) {
    case panel_abi::ValueForm::integer: return set_token_integer(token, panel_abi::truncate_to_int(value));
    case panel_abi::ValueForm::text: return set_token_text(token, {});
    case panel_abi::ValueForm::number: break;
    }
    Systems& s = *systems_;
    if (!s.set_token(token, value)) return false;
    s.power_autopilot();
    s.read_instruments();
    publish();
    return true;
}

bool SimulatedAircraft::set_token_integer(uint32_t token, int64_t value) {
    switch (panel_abi::value_form(token)) {
    case panel_abi::ValueForm::number: return set_token(token, static_cast<double>(value));
    case panel_abi::ValueForm::text: return set_token_text(token, {});
    case panel_abi::ValueForm::integer: break;
    }
    if (!systems_->radios.set_token_integer(token, panel_abi::truncate_to_int(static_cast<double>(value))))
        return false;
    systems_->read_instruments();
    publish();
    return true;
}

bool SimulatedAircraft::set_token_text(uint32_t token, const std::string&) {
    // The only text the aircraft owns is the GPS's, which it works out itself.
    if (!systems_->radios.owns_text(token)) return false;
    publish();
    return true;
}

void SimulatedAircraft::publish() { systems_->publish(store_); }

}  // namespace panel_sim
