// The readouts: distances, ground speed and time to go, headings, course and wind speed.
#include <cmath>
#include <limits>

#include "situation_gauge.h"

namespace efdisplay_test {
namespace {

// Metres in one nautical mile, for GPS distances given in nautical miles.
constexpr double kMetresPerNm = 1.0 / units::kNauticalMilesPerMetre;

// ---------------------------------------------------------------------------------------
// Distances: the navigation distance with the navigation source, each bearing distance with
// its bearing source.

struct DistanceCase {
    Part readout;
    int source;
    uint32_t token;  // 0: nothing to set
    double value;
    // Expected readout text.
    const char* shown;
};

std::ostream& operator<<(std::ostream& out, const DistanceCase& c) {
    return out << "element " << static_cast<int>(c.readout) << " from " << source_name(c.source)
               << " with " << c.value;
}

class SituationDistance : public SituationPanel,
                          public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(SituationDistance, ShowsTheDistanceOfItsSource) {
    const DistanceCase& c = GetParam();
    // The other DME and the GPS hold values that must not show.
    set(token::kDme1Distance, 77.7);
    set(token::kDme2Distance, 88.8);
    set(token::kGpsDistance, 66.6 * kMetresPerNm);
    // The off case has no token, so nothing is set and the defaults stay.
    if (c.token != 0) set(c.token, c.value);
    // Each readout is driven by its own selection. Any readout other than the navigation and
    // bearing 1 distances goes to bearing 2.
    switch (c.readout) {
    case kNavigationDistance: select_navigation(c.source); break;
    case kBearing1Distance: select_bearing1(c.source); break;
    default: select_bearing2(c.source); break;
    }
    frame();
    EXPECT_EQ(text(c.readout), c.shown);
}

// Copies a shared case with its readout changed, so one list serves all three readouts.
DistanceCase on(Part readout, DistanceCase c) {
    c.readout = readout;
    return c;
}

// The cases every distance readout shows alike.
const DistanceCase kSharedDistances[] = {
    {kNavigationDistance, kVor1, token::kDme1Distance, 12.34, "12.3 NM"},
    {kNavigationDistance, kVor1, token::kDme1Distance, -1.0, "--.- NM"},
    {kNavigationDistance, kVor1, token::kDme1Distance, -2.0, "-2.0 NM"},
    {kNavigationDistance, kVor1, token::kDme1Distance, 3.0, " 3.0 NM"},
    {kNavigationDistance, kVor2, token::kDme2Distance, 45.67, "45.7 NM"},
    {kNavigationDistance, kVor2, token::kDme2Distance, -1.0, "--.- NM"},
    {kNavigationDistance, kGps, token::kGpsDistance, 5.0 * kMetresPerNm, " 5.0 NM"},
    {kNavigationDistance, kGps, token::kGpsDistance, 99.9 * kMetresPerNm, "99.9 NM"},
    {kNavigationDistance, kGps, token::kGpsDistance, 100.2 * kMetresPerNm, " 100 NM"},
    {kNavigationDistance, kGps, token::kGpsDistance, 1234.4 * kMetresPerNm, "1234 NM"},
    // Below 100 before rounding: the one-decimal form, cut to the readout's seven characters.
    {kNavigationDistance, kGps, token::kGpsDistance, 99.97 * kMetresPerNm, "100.0 N"},
    {kNavigationDistance, kAdf, token::kAdfRelativeBearing, 10.0, "      "},
};

// The navigation selection has no off position, since it cycles VOR 1 to ADF. So only the bearing
// readouts get the extra off case, which blanks to six spaces.
std::vector<DistanceCase> distances_on(Part readout, bool with_off) {
    std::vector<DistanceCase> cases;
    for (const DistanceCase& c : kSharedDistances) cases.push_back(on(readout, c));
    if (with_off) cases.push_back({readout, kOff, 0, 0.0, "      "});
    return cases;
}

// The shared cases fix the format. Below 100 NM it is one decimal padded to four characters (3
// gives " 3.0 NM"), and from 100 it is whole miles (100.2 gives " 100 NM"). Exactly -1 means no
// data ("--.- NM"), while -2 shows as a number, and ADF is blank.
INSTANTIATE_TEST_SUITE_P(Navigation, SituationDistance,
                         ::testing::ValuesIn(distances_on(kNavigationDistance, false)));
INSTANTIATE_TEST_SUITE_P(Bearing1, SituationDistance,
                         ::testing::ValuesIn(distances_on(kBearing1Distance, true)));
INSTANTIATE_TEST_SUITE_P(Bearing2, SituationDistance,
                         ::testing::ValuesIn(distances_on(kBearing2Distance, true)));

// ---------------------------------------------------------------------------------------
// Ground speed, or time to go to the navigation source.

struct SpeedTimeCase {
    const char* name;
    // False shows ground speed; true switches to time to go first.
    bool time_to_go;
    int source;
    double distance;  // DME NM or GPS metres, into the source's distance token
    double speed;     // DME kt or GPS m/s
    const char* shown;
};

std::ostream& operator<<(std::ostream& out, const SpeedTimeCase& c) { return out << c.name; }

class SituationSpeedTime : public SituationPanel,
                           public ::testing::WithParamInterface<SpeedTimeCase> {};

TEST_P(SituationSpeedTime, ShowsGroundSpeedOrTimeToGo) {
    const SpeedTimeCase& c = GetParam();
    // The source is selected first. In the ground-speed branch only the GPS ground speed is set,
    // whatever the source.
    select_navigation(c.source);
    if (!c.time_to_go) {
        set(token::kGpsGroundSpeed, c.speed);
        frame();
        // Ground speed is m/s converted to knots and truncated: 51.44 m/s is just under 100 kt,
        // shown " 99 KT".
        EXPECT_EQ(text(kSpeedTimeReadout), c.shown);
        return;
    }
    show_time_to_go();
    switch (c.source) {
    // Each source feeds time to go from its own distance and speed tokens; GPS and ADF both land
    // in the default branch.
    case kVor1: set(token::kDme1Distance, c.distance); set(token::kDme1Speed, c.speed); break;
    case kVor2: set(token::kDme2Distance, c.distance); set(token::kDme2Speed, c.speed); break;
    default: set(token::kGpsDistance, c.distance); set(token::kGpsGroundSpeed, c.speed); break;
    }
    frame();
    EXPECT_EQ(text(kSpeedTimeReadout), c.shown);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// DME time is distance over speed: 10 NM at 120 kt is 5 minutes, and 119.99 NM is 59.995 minutes,
// shown 59:59 with the seconds cut. Past an hour, with no speed or with no data, the DME readout
// blanks. GPS time is metres over m/s: 4500 / 50 is 90 s, shown 01:30, and 3930 s drops the hour
// to 05:30. Zero speed, NaN or a result beyond 64-bit range shows 00:00.
INSTANTIATE_TEST_SUITE_P(
    Cases, SituationSpeedTime,
    ::testing::Values(
        SpeedTimeCase{"gs 51.44 m/s", false, kGps, 0, 51.44, " 99 KT"},
        SpeedTimeCase{"gs 100 m/s", false, kVor1, 0, 100.0, "194 KT"},
        SpeedTimeCase{"gs shown whatever the source", false, kAdf, 0, 10.0, " 19 KT"},
        SpeedTimeCase{"dme1 10 NM at 120 kt", true, kVor1, 10.0, 120.0, "05:00"},
        SpeedTimeCase{"dme1 59:59", true, kVor1, 119.99, 120.0, "59:59"},
        SpeedTimeCase{"dme1 65 minutes blanks", true, kVor1, 130.0, 120.0, "      "},
        SpeedTimeCase{"dme1 no speed blanks", true, kVor1, 10.0, 0.0, "      "},
        SpeedTimeCase{"dme1 no data blanks", true, kVor1, -1.0, 120.0, "      "},
        SpeedTimeCase{"dme2 20 NM at 240 kt", true, kVor2, 20.0, 240.0, "05:00"},
        SpeedTimeCase{"gps 1 h 5 min 30 s drops the hour", true, kGps, 3930.0, 1.0, "05:30"},
        SpeedTimeCase{"gps 90 s", true, kGps, 4500.0, 50.0, "01:30"},
        SpeedTimeCase{"gps no ground speed", true, kGps, 4500.0, 0.0, "00:00"},
        SpeedTimeCase{"gps no number", true, kGps, kNaN, 10.0, "00:00"},
        SpeedTimeCase{"gps beyond 64-bit range", true, kGps, 1e30, 1e-5, "00:00"},
        SpeedTimeCase{"adf blanks", true, kAdf, 10.0, 100.0, "      "}));

TEST_F(SituationPanel, SpeedTimeKnobTogglesBackToGroundSpeed) {
    set(token::kGpsGroundSpeed, 10.0);
    set(token::kDme1Distance, 10.0);
    set(token::kDme1Speed, 120.0);
    // The fixture starts on VOR 1, so time to go comes from DME 1: 10 NM at 120 kt is 05:00.
    show_time_to_go();
    EXPECT_EQ(text(kSpeedTimeReadout), "05:00");
    // A second click on the same knob goes back to ground speed: 10 m/s shows 19 KT.
    click_bezel("TST/REF");
    frame();
    EXPECT_EQ(text(kSpeedTimeReadout), " 19 KT");
}

// ---------------------------------------------------------------------------------------
// Heading, selected heading, course and wind speed.

struct NumberCase {
    Part readout;
    uint32_t token;
    double value;
    const char* shown;
};

std::ostream& operator<<(std::ostream& out, const NumberCase& c) {
    return out << "element " << static_cast<int>(c.readout) << " with " << c.value;
}

class SituationNumber : public SituationPanel, public ::testing::WithParamInterface<NumberCase> {
};

TEST_P(SituationNumber, ShowsTheTruncatedValue) {
    set(GetParam().token, GetParam().value);
    frame();
    EXPECT_EQ(text(GetParam().readout), GetParam().shown);
    // The display inside the bezel must show the same text.
    EXPECT_EQ(part(GetParam().readout, cdu_).text, GetParam().shown);
}

// Headings are cut to whole degrees and padded to three digits (7.9 gives 007). Wind speed is not
// cut the same way: 12.7 shows 13 and 12.5 shows 12. A single digit is padded on the right to two
// characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, SituationNumber,
    ::testing::Values(NumberCase{kHeadingReadout, token::kHeading, 359.7, "359"},
                      NumberCase{kHeadingReadout, token::kHeading, 7.9, "007"},
                      NumberCase{kSelectedHeadingReadout, token::kSelectedHeading, 0.0, "000"},
                      NumberCase{kSelectedHeadingReadout, token::kSelectedHeading, 123.9, "123"},
                      NumberCase{kCourseReadout, token::kVor1Course, 45.8, "CRS 045"},
                      NumberCase{kWindSpeedReadout, token::kWindSpeed, 12.7, "13"},
                      NumberCase{kWindSpeedReadout, token::kWindSpeed, 12.5, "12"},
                      NumberCase{kWindSpeedReadout, token::kWindSpeed, 5.0, "5 "}));

// The course readout follows the navigation source: VOR 2's course only for VOR 2.
TEST_F(SituationPanel, CourseReadoutShowsTheVor2CourseOnlyForVor2) {
    set(token::kVor1Course, 90.0);
    set(token::kVor2Course, 270.0);
    const std::pair<int, const char*> expected[] = {
        {kVor1, "CRS 090"}, {kVor2, "CRS 270"}, {kGps, "CRS 090"}, {kAdf, "CRS 090"}};
    // Selections run forward VOR 1, VOR 2, GPS, ADF, so each step needs at most one click from the
    // tracked state.
    for (const auto& [source, shown] : expected) {
        select_navigation(source);
        EXPECT_EQ(text(kCourseReadout), shown) << source_name(source);
    }
}

TEST_F(SituationPanel, BearingLabelsNameTheirSources) {
    // Labels are padded to five characters; off shows four spaces.
    const std::pair<int, const char*> expected[] = {
        {kVor1, "VOR 1"}, {kVor2, "VOR 2"}, {kGps, "GPS  "}, {kAdf, "ADF  "}, {kOff, "    "}};
    // The list ends with off, reached from ADF by one wrapping click per pointer.
    for (const auto& [source, shown] : expected) {
        select_bearing1(source);
        select_bearing2(source);
        EXPECT_EQ(text(kBearing1Label), shown) << source_name(source);
        EXPECT_EQ(text(kBearing2Label), shown) << source_name(source);
    }
}

}  // namespace
}  // namespace efdisplay_test
