// A simulated aircraft on its own variable store, with the tokens and key events the tests
// use and the helpers to drive it.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string_view>

#include "panel_abi/vocabulary/key_events.h"
#include "panel_abi/vocabulary/tokens.h"
#include "panel_abi/vocabulary/units.h"
#include "panel_variables/variable_store.h"
#include "panel_sim/simulated_aircraft.h"

namespace sim_test {

namespace token = panel_abi::token;
namespace event = panel_abi::event;

// Tokens.
constexpr uint32_t kTickCount = token::kTickCount;
constexpr uint32_t kVerticalSpeed = token::kVerticalSpeed;  // 1/256 m/s
constexpr uint32_t kAltitude = token::kAltitude;
constexpr uint32_t kAutopilotMaster = token::kAutopilotMaster;
constexpr uint32_t kNavMode = token::kNavMode;
constexpr uint32_t kHeadingMode = token::kHeadingMode;
constexpr uint32_t kAltitudeHold = token::kAltitudeHold;
constexpr uint32_t kAltitudeTarget = token::kAltitudeTarget;
constexpr uint32_t kApproachMode = token::kApproachMode;
constexpr uint32_t kBackCourseMode = token::kBackCourseMode;
constexpr uint32_t kGlideslopeMode = token::kGlideslopeMode;
constexpr uint32_t kVerticalSpeedTarget = token::kVerticalSpeedTarget;

// Key events.
constexpr uint32_t kHeadingButton = event::kHeadingMode;
constexpr uint32_t kNavButton = event::kNavMode;
constexpr uint32_t kApproachButton = event::kApproachMode;
constexpr uint32_t kBackCourseButton = event::kBackCourseMode;
constexpr uint32_t kSetVerticalSpeedTarget = event::kSetVerticalSpeedTarget;
constexpr uint32_t kSetAltitudeTarget = event::kSetAltitudeTarget;
constexpr uint32_t kEngageFirst = event::kVerticalAutopilotFirstOn;
constexpr uint32_t kEngageSecond = event::kVerticalAutopilotSecondOn;
constexpr uint32_t kDisengageFirst = event::kVerticalAutopilotFirstOff;
constexpr uint32_t kDisengageSecond = event::kVerticalAutopilotSecondOff;

// The tokens the aircraft changes in response to key events and frames.
constexpr uint32_t kChangingTokens[] = {
    kTickCount,     kVerticalSpeed,  kAltitude,       kAutopilotMaster,
    kNavMode,       kHeadingMode,    kAltitudeHold,   kAltitudeTarget,
    kApproachMode,  kBackCourseMode, kVerticalSpeedTarget, kGlideslopeMode,
};

constexpr double kUnitsPerFpm = panel_abi::units::kVerticalSpeedUnitsPerFpm;

namespace {

// A table case prints as its name in test output.
template <typename Case>
    requires requires(const Case& c) { std::string_view(c.name); }
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace

// Not copyable: the simulated aircraft refers to its own store.
struct Aircraft {
    Aircraft() = default;
    Aircraft(const Aircraft&) = delete;
    Aircraft& operator=(const Aircraft&) = delete;

    panel_variables::VariableStore store;
    panel_sim::SimulatedAircraft aircraft{store};

    // A value from outside, as a scenario sets it: through the aircraft.
    bool set(uint32_t token, double value) { return aircraft.set_token(token, value); }

    bool send(uint32_t id, int32_t value = 0) {
        return aircraft.apply({.id = id, .value = value});
    }
    void send_all(std::initializer_list<uint32_t> ids) {
        for (uint32_t id : ids) send(id);
    }
    void engage() { send_all({kEngageFirst, kEngageSecond}); }
    void disengage() { send_all({kDisengageFirst, kDisengageSecond}); }

    void run_frames(int frames) {
        for (int i = 0; i < frames; ++i) aircraft.advance_frame();
    }
    void run_seconds(double seconds) {
        run_frames(static_cast<int>(std::lround(seconds * panel_sim::kFramesPerSecond)));
    }

    // The quadrant's levers at full travel: what the aircraft climbs best on.
    void climb_power() {
        for (uint32_t lever : {event::kSetPowerLever, event::kSetPropellerLever, event::kSetMixtureLever})
            send(lever, static_cast<int32_t>(panel_abi::units::kLeverFullTravel));
    }

    double altitude() const { return store.number(kAltitude); }
    double ground_speed_kt() const {
        return store.number(token::kGpsGroundSpeed) * panel_abi::units::kKnotsPerMetrePerSecond;
    }
    double vertical_speed_fpm() const { return store.number(kVerticalSpeed) / kUnitsPerFpm; }
    void set_vertical_speed_fpm(double fpm) { set(kVerticalSpeed, fpm * kUnitsPerFpm); }
};

}  // namespace sim_test
