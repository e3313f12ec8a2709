// The autopilot runs on the avionics bus: losing its power disengages every mode, and nothing
// engages without it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aircraft_fixture.h"

namespace sim_test {
namespace {

constexpr uint32_t kModeLamps[] = {kHeadingMode,  kNavMode,       kApproachMode,           kBackCourseMode,
                                   kAltitudeHold, kGlideslopeMode, token::kVerticalModeLamp};

struct PowerCase {
    const char* name;
    std::vector<uint32_t> switches_off;  // toggled off, then on again
};

class AutopilotPower : public ::testing::TestWithParam<PowerCase> {};

TEST_P(AutopilotPower, LostDisengagesEveryModeForGood) {
    Aircraft a;
    a.send(event::kSetSelectedHeading, 90);
    a.send(kSetVerticalSpeedTarget, -500);
    a.send(kSetAltitudeTarget, 0);
    a.engage();
    a.send(kApproachButton);  // turning onto the VOR course, the glide slope armed
    a.run_seconds(2);
    ASSERT_EQ(a.store.number(kApproachMode), 1.0);
    ASSERT_EQ(a.store.number(kAltitudeHold), 1.0);

    for (uint32_t power_switch : GetParam().switches_off) a.send(power_switch);
    const double heading = a.store.number(token::kHeading);
    EXPECT_EQ(a.store.number(token::kAvionicsBusPowered), 0.0);
    for (uint32_t token : kModeLamps) EXPECT_EQ(a.store.number(token), 0.0) << "token 0x" << std::hex << token;

    // Without power: the modes and the vertical autopilot do not engage, and the aircraft
    // neither turns to a new heading nor changes its vertical speed.
    a.send(kHeadingButton);
    a.engage();
    a.send(kSetVerticalSpeedTarget, 0);
    a.send(event::kSetSelectedHeading, 180);
    const double vertical_speed = a.vertical_speed_fpm();
    a.run_seconds(60);
    EXPECT_EQ(a.store.number(token::kHeading), heading);
    EXPECT_NEAR(a.vertical_speed_fpm(), vertical_speed, 1e-9);
    for (uint32_t token : kModeLamps) EXPECT_EQ(a.store.number(token), 0.0) << "token 0x" << std::hex << token;

    // Power back: nothing is picked up again until the pilot engages it.
    for (uint32_t power_switch : GetParam().switches_off) a.send(power_switch);
    EXPECT_EQ(a.store.number(token::kAvionicsBusPowered), 1.0);
    a.run_seconds(60);
    for (uint32_t token : kModeLamps) EXPECT_EQ(a.store.number(token), 0.0) << "token 0x" << std::hex << token;
    EXPECT_EQ(a.store.number(token::kHeading), heading);
    EXPECT_EQ(a.store.number(kAutopilotMaster), 1.0) << "the master switch stays on";

    a.send(kHeadingButton);
    a.run_seconds(60);
    EXPECT_EQ(a.store.number(kHeadingMode), 1.0);
    EXPECT_NEAR(a.store.number(token::kHeading), 180.0, 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, AutopilotPower,
    ::testing::Values(PowerCase{"AvionicsSwitch", {event::kToggleAvionics}},
                      PowerCase{"BatteryAndAlternator", {event::kToggleBattery, event::kToggleAlternator}}),
    [](const auto& info) { return std::string(info.param.name); });

// A lateral mode set from outside while the autopilot has no power is refused, as its button
// is; switched off it may be.
TEST(AutopilotPower, ModesSetFromOutsideNeedPowerToo) {
    Aircraft a;
    a.send(event::kToggleAvionics);
    a.set(kNavMode, 1.0);
    EXPECT_EQ(a.store.number(kNavMode), 0.0);
    a.send(event::kToggleAvionics);
    a.set(kNavMode, 1.0);
    EXPECT_EQ(a.store.number(kNavMode), 1.0);
}

}  // namespace
}  // namespace sim_test
