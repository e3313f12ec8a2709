// The constant-speed propeller's governor: the propeller lever selects the engine speed, the
// red line is the top, and the speed stays governed at idle while the airspeed turns the
// propeller fast enough.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine_fixture.h"

namespace engine_test {
namespace {

constexpr double kRedLineRpm = 2500.0;
constexpr int32_t kCruisePower = 11702;

struct SelectCase {
    const char* name;
    int32_t propeller;
    double rpm;
};

class PropellerLever : public ::testing::TestWithParam<SelectCase> {};

TEST_P(PropellerLever, SelectsTheSpeedTheGovernorHolds) {
    EngineAircraft a;
    a.send(kSetPropeller, GetParam().propeller);
    a.run_seconds(60);
    EXPECT_NEAR(a.rpm(), GetParam().rpm, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Positions, PropellerLever,
                         ::testing::Values(SelectCase{"Back", 0, 2000.0}, SelectCase{"Middle", 8192, 2250.0},
                                           SelectCase{"Cruise", 13107, 2400.0},
                                           SelectCase{"FullForward", kFullTravel, kRedLineRpm}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Governor, NeverLetsTheEnginePassTheRedLine) {
    EngineAircraft a;
    double fastest = 0.0;
    // Full forward at cruise power, then full power, then from idle to full power at once.
    a.set_levers({.power = kCruisePower, .propeller = kFullTravel, .mixture = kFullTravel});
    for (const int32_t power : {kCruisePower, kFullTravel, 0, kFullTravel}) {
        a.send(kSetPower, power);
        for (int frame = 0; frame < 3 * 60 * panel_sim::kFramesPerSecond; ++frame) {
            a.run_frames(1);
            fastest = std::max(fastest, a.rpm());
        }
    }
    EXPECT_LE(fastest, kRedLineRpm + 1e-6);
    EXPECT_GT(fastest, kRedLineRpm - 1.0);
}

TEST(Governor, HoldsTheSelectedSpeedAtIdleWhileTheAirspeedIsHigh) {
    EngineAircraft a;
    a.run_seconds(10);
    ASSERT_NEAR(a.rpm(), 2400.0, 1.0);
    a.send(kSetPower, 0);
    // The manifold pressure falls at once; the airspeed, and with it the governed speed, stays
    // for a while.
    a.run_seconds(10);
    EXPECT_LT(a.manifold_inhg(), 12.0);
    EXPECT_NEAR(a.rpm(), 2400.0, 1.0);
}

TEST(Governor, LetsTheSpeedFallAtIdleOnceTheAircraftIsSlow) {
    EngineAircraft a;
    a.send(kSetPower, 0);
    a.run_seconds(5 * 60);
    // Slowed to the best glide speed: the propeller on its fine-pitch stop turns slower than
    // the 2400 RPM selected, as a real propeller does at low power and low speed.
    EXPECT_LT(a.rpm(), 2300.0);
    EXPECT_GT(a.rpm(), 1000.0);
    // Power back: governed again.
    a.send(kSetPower, kCruisePower);
    a.run_seconds(30);
    EXPECT_NEAR(a.rpm(), 2400.0, 1.0);
}

}  // namespace
}  // namespace engine_test
