// The glide slope: armed by the approach mode, captured as the glideslope pointer centres,
// flown down the glide path by the vertical autopilot, and ended by the pilot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "aircraft_fixture.h"

namespace sim_test {
namespace {

constexpr uint32_t kWaypoint = token::kGpsWaypointIdentifier;
constexpr uint32_t kGlideslopeDeviation = token::kVor1GlideslopeDeviation;
constexpr uint32_t kLocalizerDeviation = token::kVor1CourseDeviation;
constexpr uint32_t kVerticalModeLamp = token::kVerticalModeLamp;
constexpr uint32_t kCourseSource = token::kCourseSourceGps;
constexpr int32_t kLocalizer = 0x1030;  // 110.30, with its glideslope and DME at the airport

// The runway lies at 500 ft; the decision height is 200 ft above it.
constexpr double kDecisionHeightFt = 700.0;
// The glideslope scale's five dots spread over its 160 pixel picture, 32 pixels apart, and its
// pointer moves 0.6 pixel a unit: a dot is some 53 units of the 127 of full scale.
constexpr double kDotUnits = 32.0 / 0.6;
// The glide path's own descent at 3 degrees: feet per minute for each knot of ground speed.
constexpr double kPathFpmPerKnot = 6076.12 / 60.0 * 0.0524078;

bool lamp(const Aircraft& a, uint32_t token) { return a.store.number(token) == 1.0; }

// Holds `altitude_ft` with the vertical autopilot, as the autopilot head's ALT does.
void hold_altitude(Aircraft& a, double altitude_ft) {
    a.set(kAltitude, altitude_ft);
    a.set_vertical_speed_fpm(0.0);
    a.send(kSetVerticalSpeedTarget, 0);
    a.send(kSetAltitudeTarget, static_cast<int32_t>(altitude_ft));
    a.engage();
}

// Flies the flight plan with the GPS (NAV mode, course indicator on the GPS) until KSIM is
// the active waypoint: on the final leg, which runs along the localizer's course, some 20
// miles out. Then NAV 1 is tuned to the localizer and the course indicator put back on it.
void fly_to_the_final_leg(Aircraft& a) {
    a.send(kNavButton);
    a.send(event::kToggleCourseSource);
    for (int second = 0; second < 3600 && a.store.text(kWaypoint) != "KSIM"; ++second) a.run_seconds(1);
    ASSERT_EQ(a.store.text(kWaypoint), "KSIM");
    a.send(event::kSetNav1Standby, kLocalizer);
    a.send(event::kSwapNav1);
    a.send(event::kToggleCourseSource);
    a.run_frames(1);
    ASSERT_EQ(a.store.number(kCourseSource), 0.0);
    ASSERT_LT(std::abs(a.store.number(kLocalizerDeviation)), 10.0);
}

// What the aircraft did on the approach, frame by frame from the approach button.
struct ApproachFlown {
    bool flashed = false;                // the lamp went dark while armed
    int captured_frame = -1;             // the frame its lamp was seen to stop flashing
    double deviation_at_capture = 0.0;   // the glideslope pointer then
    double worst_deviation_after = 0.0;  // from 20 s after the capture down to the decision height
    bool lamps_right_after = true;       // captured: GS steady, ALT and VS dark
    bool reached_decision_height = false;
    double deviation_at_decision_height = 0.0;
    double fpm_per_knot_at_decision_height = 0.0;
    // The flight director's pitch command and the pitch there, degrees nose up.
    double director_pitch_at_decision_height = 0.0;
    double pitch_at_decision_height = 0.0;
};

// Presses APR and flies on, at most `seconds`, until the decision height.
ApproachFlown fly_the_approach(Aircraft& a, double seconds) {
    ApproachFlown flown;
    a.send(kApproachButton);
    // Armed, the lamp is lit half a second at a time; lit for longer, it has stopped flashing.
    constexpr int kFlash = panel_sim::kFramesPerSecond / 2;
    int lit_frames = 0;
    const int frames = static_cast<int>(seconds * panel_sim::kFramesPerSecond);
    for (int frame = 0; frame < frames; ++frame) {
        a.run_frames(1);
        const double deviation = a.store.number(kGlideslopeDeviation);
        if (flown.captured_frame < 0) {
            lit_frames = lamp(a, kGlideslopeMode) ? lit_frames + 1 : 0;
            if (lit_frames == 0) flown.flashed = true;
            if (lit_frames > kFlash) {
                flown.captured_frame = frame;
                flown.deviation_at_capture = deviation;
            }
            continue;
        }
        flown.lamps_right_after = flown.lamps_right_after && lamp(a, kGlideslopeMode) &&
                                  !lamp(a, kAltitudeHold) && !lamp(a, kVerticalModeLamp);
        if (frame > flown.captured_frame + 20 * panel_sim::kFramesPerSecond)
            flown.worst_deviation_after = std::max(flown.worst_deviation_after, std::abs(deviation));
        if (a.altitude() <= kDecisionHeightFt) {
            flown.reached_decision_height = true;
            flown.deviation_at_decision_height = deviation;
            flown.fpm_per_knot_at_decision_height = -a.vertical_speed_fpm() / a.ground_speed_kt();
            flown.director_pitch_at_decision_height = a.store.number(token::kFlightDirectorPitch);
            flown.pitch_at_decision_height = a.store.number(token::kPitchAttitude);
            break;
        }
    }
    return flown;
}

struct CaptureCase {
    const char* name;
    double height_over_path_ft;  // where the aircraft is put on the final leg, 12 miles out
    int32_t vertical_speed_fpm;  // flown toward the path; 0 holds the altitude
    bool vertical_autopilot;
    bool captures;
};

class GlideslopeCapture : public ::testing::TestWithParam<CaptureCase> {};

TEST_P(GlideslopeCapture, HappensAsThePointerCentresAndTheAutopilotFliesThePathDown) {
    const CaptureCase& c = GetParam();
    Aircraft a;
    fly_to_the_final_leg(a);
    // Twelve miles out, by the DME of the localizer.
    while (a.store.number(token::kDme1Distance) > 12.0) a.run_frames(1);
    const double path_ft = 500.0 + 12.0 * 6076.12 * std::tan(3.0 * M_PI / 180.0);
    a.set(kAltitude, path_ft + c.height_over_path_ft);
    if (c.vertical_autopilot) {
        a.disengage();
        a.send(kSetVerticalSpeedTarget, c.vertical_speed_fpm);
        a.send(kSetAltitudeTarget, c.vertical_speed_fpm == 0 ? static_cast<int32_t>(a.altitude()) : 0);
        a.engage();
    } else {
        a.disengage();
        a.set_vertical_speed_fpm(c.vertical_speed_fpm);
    }
    EXPECT_FALSE(lamp(a, kGlideslopeMode));
    const ApproachFlown flown = fly_the_approach(a, 8 * 60);
    EXPECT_TRUE(flown.flashed) << "armed, the lamp flashes";
    if (!c.captures) {
        EXPECT_EQ(flown.captured_frame, -1);
        EXPECT_EQ(a.store.number(kApproachMode), 1.0);
        return;
    }
    ASSERT_GE(flown.captured_frame, 0);
    EXPECT_LT(std::abs(flown.deviation_at_capture), 3.0) << "captured as the pointer centres";
    EXPECT_TRUE(flown.lamps_right_after);
    EXPECT_LT(flown.worst_deviation_after, kDotUnits / 4.0) << "on the path all the way down";
    ASSERT_TRUE(flown.reached_decision_height);
    EXPECT_LT(std::abs(flown.deviation_at_decision_height), kDotUnits);
    // Down the path at the ground speed's rate.
    EXPECT_NEAR(flown.fpm_per_knot_at_decision_height, kPathFpmPerKnot, 0.5);
    // The flight director asks for the path too: nose down, where the nose is.
    EXPECT_LT(flown.director_pitch_at_decision_height, -1.5);
    EXPECT_NEAR(flown.director_pitch_at_decision_height, flown.pitch_at_decision_height, 0.5);
    // Still on the localizer.
    EXPECT_LT(std::abs(a.store.number(kLocalizerDeviation)), 10.0);
}

INSTANTIATE_TEST_SUITE_P(
    Approaches, GlideslopeCapture,
    ::testing::Values(
        // Level below the path, the path comes down to the aircraft.
        CaptureCase{"FromBelowHoldingAltitude", -1500.0, 0, true, true},
        // Descending faster than the path from above it.
        CaptureCase{"FromAboveDescending", 400.0, -1500, true, true},
        // Without the vertical autopilot nothing can fly the path: it stays armed.
        CaptureCase{"NotWithoutTheVerticalAutopilot", -1500.0, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Armed, the lamp flashes once a second, lit the first half of it from the moment APR is
// pressed; the other lamps stay as they were.
TEST(GlideslopeArmed, ItsLampFlashesFromTheMomentApproachIsPressed) {
    Aircraft a;
    a.send(kSetVerticalSpeedTarget, 0);
    a.send(kSetAltitudeTarget, 8500);
    a.engage();
    a.run_frames(5);
    a.send(kApproachButton);
    for (int frame = 0; frame <= 2 * panel_sim::kFramesPerSecond; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(lamp(a, kGlideslopeMode), frame % panel_sim::kFramesPerSecond < panel_sim::kFramesPerSecond / 2);
        EXPECT_TRUE(lamp(a, kAltitudeHold));
        EXPECT_TRUE(lamp(a, kApproachMode));
        a.run_frames(1);
    }
    a.send(kNavButton);
    EXPECT_FALSE(lamp(a, kGlideslopeMode)) << "another lateral mode disarms it";
    a.send(kApproachButton);
    EXPECT_TRUE(lamp(a, kGlideslopeMode)) << "armed afresh";
    a.run_frames(panel_sim::kFramesPerSecond / 2);
    EXPECT_FALSE(lamp(a, kGlideslopeMode));
    a.send(kApproachButton);
    a.run_frames(panel_sim::kFramesPerSecond);
    EXPECT_FALSE(lamp(a, kGlideslopeMode)) << "approach dropped";
}

// Captured and flown down the path for a minute, then the pilot ends it. The glide slope then
// stays off, however well centred its pointer, until APR is engaged anew.
struct EndCase {
    const char* name;
    void (*end)(Aircraft&);
    bool vertical_autopilot_after;  // engaged, holding the altitude the aircraft is at
    bool approach_after;
};

class GlideslopeEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(GlideslopeEnd, LeavesTheGlideSlopeOffUntilApproachIsEngagedAgain) {
    const EndCase& c = GetParam();
    Aircraft a;
    fly_to_the_final_leg(a);
    hold_altitude(a, 2500.0);
    const ApproachFlown flown = fly_the_approach(a, 6 * 60);
    ASSERT_GE(flown.captured_frame, 0);
    ASSERT_FALSE(flown.reached_decision_height);
    a.run_seconds(60);
    ASSERT_LT(a.vertical_speed_fpm(), -300.0) << "descending on the path";

    c.end(a);
    a.run_seconds(20);
    EXPECT_FALSE(lamp(a, kGlideslopeMode));
    EXPECT_EQ(lamp(a, kAltitudeHold), c.vertical_autopilot_after);
    EXPECT_EQ(lamp(a, kApproachMode), c.approach_after);
    if (c.vertical_autopilot_after) {
        EXPECT_NEAR(a.vertical_speed_fpm(), 0.0, 1.0) << "level";
        const double altitude = a.altitude();
        a.run_seconds(30);
        EXPECT_NEAR(a.altitude(), altitude, 2.0);
    }
    EXPECT_FALSE(lamp(a, kGlideslopeMode)) << "not armed again";
}

INSTANTIATE_TEST_SUITE_P(
    ByThePilot, GlideslopeEnd,
    ::testing::Values(
        // The autopilot head's ALT: the altitude as it is, then the engage pair.
        EndCase{"AltitudeHoldEngaged",
                [](Aircraft& a) {
                    a.send(kSetVerticalSpeedTarget, 0);
                    a.send(kSetAltitudeTarget, static_cast<int32_t>(a.altitude()));
                    a.engage();
                },
                true, true},
        EndCase{"VerticalAutopilotDisengaged", [](Aircraft& a) { a.disengage(); }, false, true},
        // Still engaged, the vertical autopilot flies its own targets again: a rate of 0 holds
        // the altitude the aircraft is at, below the target it held before.
        EndCase{"HeadingModeChosen", [](Aircraft& a) { a.send(kHeadingButton); }, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sim_test
