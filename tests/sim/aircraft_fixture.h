// The tokens and key events the autopilot and flight path tests use, and the simulated
// aircraft (tests/support/test_aircraft.h) with the helpers that drive it.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "panel_abi/vocabulary/key_events.h"
#include "panel_abi/vocabulary/tokens.h"
#include "panel_abi/vocabulary/units.h"
#include "test_aircraft.h"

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
using aircraft_test::PrintTo;  // table cases print as their names
}  // namespace

// The aircraft with the autopilot's buttons and the flight path's readings.
struct Aircraft : aircraft_test::Aircraft {
    void send_all(std::initializer_list<uint32_t> ids) {
        for (uint32_t id : ids) send(id);
    }
    void engage() { send_all({kEngageFirst, kEngageSecond}); }
    void disengage() { send_all({kDisengageFirst, kDisengageSecond}); }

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
