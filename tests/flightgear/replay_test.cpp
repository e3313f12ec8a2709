// The recorded c172p flight replayed into the panel over UDP, at its own pace, with the panel
// running its frames between the datagrams: every token follows the flight in its own unit
// and sense, and the gauges show it.
#include <cmath>

#include "flightgear_bench.h"

namespace flightgear_test {
namespace {

constexpr double kFramePeriodMs = 1000.0 / 18.0;

// The GPS/NAV/COM unit's elements, in pre-order: its COM frequencies and the GPS waypoint.
constexpr size_t kComStandbyText = 5;
constexpr size_t kComActiveText = 6;
constexpr size_t kWaypointText = 13;

double degrees_on_circle(double degrees) { return std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0); }

class Replay : public FlightGearPanel {
protected:
    // Sends the recorded line and runs the panel's frames until the next line is due.
    void replay(const std::vector<RecordedLine>& flight, size_t index) {
        send(flight[index].line);
        const int next = index + 1 < flight.size() ? flight[index + 1].milliseconds : flight[index].milliseconds + 100;
        int at = flight[index].milliseconds;
        frame(0);
        while (at + kFramePeriodMs < next) {
            at += static_cast<int>(kFramePeriodMs);
            frame(static_cast<int>(kFramePeriodMs));
        }
        now_ += std::chrono::milliseconds(next - at);
    }
};

TEST_F(Replay, EveryTokenFollowsTheRecordedFlight) {
    const std::vector<RecordedLine> flight = recorded_flight();
    for (size_t index = 0; index < flight.size(); ++index) {
        replay(flight, index);
        const StreamSample s = sample_of(flight[index].line);
        SCOPED_TRACE("recorded line " + std::to_string(index));
        EXPECT_DOUBLE_EQ(number(token::kAltitude), s[Field::altitude_ft]);
        EXPECT_NEAR(number(token::kHeading), degrees_on_circle(s[Field::heading_magnetic_deg]), 1e-9);
        EXPECT_DOUBLE_EQ(number(token::kPitchAttitude), s[Field::pitch_deg]);
        EXPECT_DOUBLE_EQ(number(token::kSpherePitch), -s[Field::pitch_deg]);
        EXPECT_DOUBLE_EQ(number(token::kBankAttitude), -s[Field::roll_deg]);  // left wing down positive
        EXPECT_NEAR(number(token::kVerticalSpeed), s[Field::vertical_speed_fps] * 60.0 * 1.30048, 1e-9);
        EXPECT_NEAR(number(token::kEngineSpeed), s[Field::engine_rpm] * 4.0, 1e-9);
        EXPECT_NEAR(number(token::kManifoldPressure), s[Field::manifold_inhg] * 1040.0, 1e-9);
        EXPECT_NEAR(number(token::kOilTemperature), s[Field::oil_temperature_degf] + 450.0, 1e-9);
        EXPECT_NEAR(number(token::kCylinderHeadTemperature), (s[Field::cylinder_head_degf] - 32.0) / 1.8, 1e-9);
        EXPECT_NEAR(number(token::kGpsDistance), s[Field::gps_distance_nm] / 0.00054, 1e-6);
        EXPECT_EQ(session_.store().text(token::kGpsWaypointIdentifier), s.gps_waypoint);
        EXPECT_EQ(number(token::kHeadingMode), s[Field::ap_heading_hold]);
    }
    EXPECT_EQ(reports_, std::vector<std::string>{"FlightGear is sending: the panel flies its aircraft"})
        << "the link was lost during the replay";
}

TEST_F(Replay, TheRadiosAndTheGpsShowTheRecordedTuningAndWaypoint) {
    const InstanceId navcom = place("navstack", "navcom1");
    const std::vector<RecordedLine> flight = recorded_flight();
    for (size_t index = 0; index < flight.size(); ++index) replay(flight, index);
    const StreamSample last = sample_of(flight.back().line);
    ASSERT_EQ(last[Field::com1_active_mhz], 121.5);
    ASSERT_EQ(last[Field::com1_standby_mhz], 118.75);
    ASSERT_EQ(last.gps_waypoint, "OAK");
    EXPECT_EQ(integer(token::kCom1Active), 0x2150);
    EXPECT_EQ(element_text(navcom, kComActiveText), "121.50");
    EXPECT_EQ(element_text(navcom, kComStandbyText), "118.75");
    EXPECT_EQ(element_text(navcom, kWaypointText), "OAK");
}

TEST_F(Replay, TheFlightMovesThePanel) {
    // The recording is a real descending turn: the panel's altitude and heading move with it.
    const std::vector<RecordedLine> flight = recorded_flight();
    replay(flight, 0);
    const double first_altitude = number(token::kAltitude);
    double least_heading = 360.0, most_heading = 0.0;
    for (size_t index = 1; index < flight.size(); ++index) {
        replay(flight, index);
        least_heading = std::min(least_heading, number(token::kHeading));
        most_heading = std::max(most_heading, number(token::kHeading));
    }
    EXPECT_LT(number(token::kAltitude), first_altitude - 300.0);
    EXPECT_GT(most_heading - least_heading, 300.0);
}

}  // namespace
}  // namespace flightgear_test
