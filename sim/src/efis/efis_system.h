// The aircraft's side of the electronic flight instruments: the course and heading selectors
// they set, and the attitude, flight director, radio altitude, wind and navigation receiver
// values they show.
//
// While the GPS drives NAV 1 (the course indicator's source is the GPS) the VOR 1 course the
// instruments show is the GPS leg's desired track, as NAV 1's deviation is the GPS's
// cross-track error; the VOR 1 course selector keeps its own setting for when the source is
// the NAV receiver again, and its key events and values from outside go on setting it.
//
// Values from outside: a selector takes the whole degree nearest the value given, within the
// circle. The readings are worked out every frame from the rest of the aircraft and are not set
// from outside.
#pragma once

#include <cstdint>
#include <optional>

#include "autopilot/autopilot_state.h"
#include "efis/efis_flight.h"
#include "efis/efis_nav_receivers.h"
#include "efis/efis_selectors.h"
#include "flight/flight_system.h"
#include "panel_abi/records.h"
#include "panel_variables/variable_store.h"
#include "radios/gps_navigation.h"
#include "radios/radio_state.h"
#include "world/map_geometry.h"

namespace panel_sim {

// What the instruments are given each frame by the rest of the aircraft.
struct EfisInputs {
    const FlightState& flight;
    const AutopilotState& autopilot;
    const RadioState& radios;
    const GpsNavigation& gps;
    std::optional<MapPosition> position;
};

class EfisSystem {
public:
    void reset() {
        selectors_ = kSelectorsAtStart;
        gps_course_deg_.reset();
    }
    bool apply(const panel_abi::KeyEvent& event) { return apply_efis_selector_event(selectors_, event); }
    // Works out this frame's readings.
    void read_instruments(const EfisInputs& inputs);
    // False for a token the instruments do not own.
    bool set_token(uint32_t token, double value);
    void publish(panel_variables::VariableStore& store) const;
    const EfisSelectors& selectors() const { return selectors_; }
    const NavReceiverReadings& receivers() const { return receivers_; }

private:
    EfisSelectors selectors_ = kSelectorsAtStart;
    FlightInstrumentReadings flight_{};
    NavReceiverReadings receivers_{};
    // The course NAV 1 follows while the GPS drives it.
    std::optional<double> gps_course_deg_;
};

}  // namespace panel_sim
