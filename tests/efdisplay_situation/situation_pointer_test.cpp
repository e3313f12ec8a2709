// The moving parts: compass card, course pointer and deviation bar, bearing pointers, heading
// bug, glideslope, wind arrow and the navigation source annunciator.
#include "situation_gauge.h"

namespace efdisplay_test {
namespace {

// Metres in one nautical mile, so cases can give cross-track lengths as whole nautical miles.
constexpr double kMetresPerNm = 1.0 / units::kNauticalMilesPerMetre;

// The card turns by the negated heading: heading 30 gives -30.
TEST_F(SituationPanel, CompassCardTurnsAgainstTheHeading) {
    set(token::kHeading, 30.0);
    frame();
    EXPECT_DOUBLE_EQ(part(kCompassCard).value, -30.0);
}

// The course pointer and the deviation bar turn by the course of the navigation source less
// the heading, the bar in the sprite's counterclockwise sense.
struct CourseCase {
    int source;
    double heading;
    // Expected course pointer value. The cases make it the course less the heading plus half a
    // degree, with GPS and ADF using the VOR 1 course: 90 less 100 plus 0.5 is -9.5.
    double pointer;
};

std::ostream& operator<<(std::ostream& out, const CourseCase& c) {
    return out << source_name(c.source) << " at heading " << c.heading;
}

class SituationCourse : public SituationPanel, public ::testing::WithParamInterface<CourseCase> {
};

TEST_P(SituationCourse, PointerAndBarTurnTogether) {
    set(token::kVor1Course, 90.0);
    set(token::kVor2Course, 200.0);
    set(token::kHeading, GetParam().heading);
    select_navigation(GetParam().source);
    EXPECT_DOUBLE_EQ(part(kCoursePointer).value, GetParam().pointer);
    // The bar sprite turns by the same amount with the opposite sign.
    EXPECT_DOUBLE_EQ(part(kDeviationBar).sprite_rotation, -GetParam().pointer);
}

INSTANTIATE_TEST_SUITE_P(Cases, SituationCourse,
                         ::testing::Values(CourseCase{kVor1, 30.0, 60.5},
                                           CourseCase{kVor1, 90.0, 0.5},
                                           CourseCase{kVor2, 30.0, 170.5},
                                           CourseCase{kGps, 100.0, -9.5},
                                           CourseCase{kAdf, 0.0, 90.5}));

struct DeviationCase {
    int source;
    uint32_t token;
    double value;
    double bar_offset;  // pixels along the bar's axis
};

std::ostream& operator<<(std::ostream& out, const DeviationCase& c) {
    return out << source_name(c.source) << " " << c.value;
}

class SituationDeviation : public SituationPanel,
                           public ::testing::WithParamInterface<DeviationCase> {};

TEST_P(SituationDeviation, ShiftsTheBarAcrossThePointer) {
    // Every deviation source holds a value; only the selected one may move the bar.
    set(token::kVor1CourseDeviation, 33.0);
    set(token::kVor2CourseDeviation, -44.0);
    set(token::kGpsCrossTrack, 3000.0);
    set(GetParam().token, GetParam().value);
    select_navigation(GetParam().source);
    EXPECT_DOUBLE_EQ(part(kDeviationBar).sprite_x, GetParam().bar_offset);
    // The display inside the bezel must show the same offset.
    EXPECT_DOUBLE_EQ(part(kDeviationBar, cdu_).sprite_x, GetParam().bar_offset);
}

// Offsets run at -0.4 pixel per unit: VOR 20 gives -8. GPS cross-track is scaled to 127 units at 5
// NM (25.4 per NM), truncated, and held at that limit. So 4.995 NM is 126.873 units, truncated to
// 126, giving -50.4. ADF leaves the bar at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SituationDeviation,
    ::testing::Values(DeviationCase{kVor1, token::kVor1CourseDeviation, 20.0, -8.0},
                      DeviationCase{kVor2, token::kVor2CourseDeviation, -50.0, 20.0},
                      // 12 km is 6.48 NM, held at 5 NM: 127 units.
                      DeviationCase{kGps, token::kGpsCrossTrack, 12000.0, -50.8},
                      DeviationCase{kGps, token::kGpsCrossTrack, -12000.0, 50.8},
                      // 1 km is 0.54 NM: 13.716 units, truncated to 13.
                      DeviationCase{kGps, token::kGpsCrossTrack, 1000.0, -5.2},
                      DeviationCase{kGps, token::kGpsCrossTrack, 5.0 * kMetresPerNm * 0.999, -50.4},
                      DeviationCase{kAdf, token::kAdfRelativeBearing, 45.0, 0.0}));

struct BearingCase {
    int source;
    uint32_t token;
    double value;
    double heading;
    // Expected pointer value. Relative bearings are taken less 90: VOR 1 at 100 gives 10, and ADF
    // at 270 gives 180 whatever the heading. The GPS bearing is taken less the heading, plus 0.5,
    // less 90: 90 − 30 + 0.5 − 90 is -29.5.
    double pointer;
};

std::ostream& operator<<(std::ostream& out, const BearingCase& c) {
    return out << source_name(c.source) << " " << c.value;
}

class SituationBearing : public SituationPanel,
                         public ::testing::WithParamInterface<BearingCase> {};

TEST_P(SituationBearing, PointsBothPointersAtTheirSources) {
    const BearingCase& c = GetParam();
    set(token::kVor1RelativeBearing, 11.0);
    set(token::kVor2RelativeBearing, 22.0);
    set(token::kAdfRelativeBearing, 33.0);
    set(token::kGpsBearingDegrees, 44.0);
    set(token::kHeading, c.heading);
    set(c.token, c.value);
    // Both pointers are set to the same source so one case checks both.
    select_bearing1(c.source);
    select_bearing2(c.source);
    for (Part pointer : {kBearing1Pointer, kBearing2Pointer}) {
        // Labels any failure with the pointer being checked.
        SCOPED_TRACE(pointer == kBearing1Pointer ? "pointer 1" : "pointer 2");
        EXPECT_FALSE(part(pointer).hidden);
        EXPECT_TRUE(part(pointer).drawn);
        EXPECT_DOUBLE_EQ(part(pointer).value, c.pointer);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SituationBearing,
    ::testing::Values(BearingCase{kVor1, token::kVor1RelativeBearing, 100.0, 0.0, 10.0},
                      BearingCase{kVor2, token::kVor2RelativeBearing, 45.0, 0.0, -45.0},
                      // The GPS bearing is a compass bearing: the heading comes off it.
                      BearingCase{kGps, token::kGpsBearingDegrees, 90.0, 30.0, -29.5},
                      BearingCase{kAdf, token::kAdfRelativeBearing, 270.0, 30.0, 180.0}));

TEST_F(SituationPanel, BearingPointersHideWhenSwitchedOffAgain) {
    select_bearing1(kAdf);
    select_bearing2(kVor2);
    EXPECT_FALSE(part(kBearing1Pointer).hidden);
    EXPECT_FALSE(part(kBearing2Pointer).hidden);
    // From kAdf, one click wraps bearing 1 back to off; bearing 2 must stay shown.
    select_bearing1(kOff);
    EXPECT_TRUE(part(kBearing1Pointer).hidden);
    EXPECT_FALSE(part(kBearing1Pointer).drawn);
    EXPECT_FALSE(part(kBearing2Pointer).hidden);
    // With its source off, the bearing 1 distance is blanked to six spaces.
    EXPECT_EQ(text(kBearing1Distance), "      ");
}

TEST_F(SituationPanel, HeadingBugStandsAtTheTopOnTheHeading) {
    set(token::kHeading, 30.0);
    set(token::kSelectedHeading, 30.0);
    frame();
    // The bug value is the selected heading less the heading, less 90, plus 0.5. So 30 − 30 − 90 +
    // 0.5 is -89.5, and with 120 selected it is 0.5.
    EXPECT_DOUBLE_EQ(part(kHeadingBug).value, -89.5);
    set(token::kSelectedHeading, 120.0);
    frame();
    EXPECT_DOUBLE_EQ(part(kHeadingBug).value, 0.5);
}

struct WindCase {
    double heading;
    double wind_from;
    // The cases fit the arrow as the wind direction less the heading plus 89.5, truncated toward
    // zero and brought into 0 to 360 when negative. Example: 10 − 350 + 89.5 is -250.5, truncated
    // to -250, shown as 110.
    double arrow;
};

std::ostream& operator<<(std::ostream& out, const WindCase& c) {
    return out << "wind " << c.wind_from << " heading " << c.heading;
}

class SituationWind : public SituationPanel, public ::testing::WithParamInterface<WindCase> {};

TEST_P(SituationWind, ArrowTurnsWithTheWindRelativeToTheNose) {
    set(token::kHeading, GetParam().heading);
    set(token::kWindDirection, GetParam().wind_from);
    frame();
    EXPECT_DOUBLE_EQ(part(kWindArrow).value, GetParam().arrow);
}

INSTANTIATE_TEST_SUITE_P(Cases, SituationWind,
                         ::testing::Values(WindCase{350.0, 10.0, 110.0},
                                           WindCase{0.0, 90.0, 179.0},
                                           WindCase{90.0, 0.0, 0.0},  // truncate(-0.5) is 0: no wrap
                                           WindCase{91.0, 0.0, 359.0},
                                           WindCase{0.0, 0.0, 89.0}));

struct GlideslopeCase {
    const char* name;
    int source;
    int32_t vor1_flags;
    int32_t vor2_flags;
    // Whether the glideslope scale and pointer are expected to show.
    bool shown;
    double pointer_offset;  // pixels down
};

std::ostream& operator<<(std::ostream& out, const GlideslopeCase& c) { return out << c.name; }

class SituationGlideslope : public SituationPanel,
                            public ::testing::WithParamInterface<GlideslopeCase> {};

TEST_P(SituationGlideslope, ScaleAndPointerShowOnlyWithAGlideslope) {
    const GlideslopeCase& c = GetParam();
    set(token::kVor1Flags, c.vor1_flags);
    set(token::kVor2Flags, c.vor2_flags);
    set(token::kVor1GlideslopeDeviation, 10.0);
    set(token::kVor2GlideslopeDeviation, -20.0);
    select_navigation(c.source);
    // A shown scale is expected as picture case 0, a hidden one as -1.
    EXPECT_EQ(part(kGlideslopeScale).icon_case, c.shown ? 0 : -1);
    EXPECT_EQ(part(kGlideslopePointer).hidden, !c.shown);
    if (c.shown) {
        // The pointer moves 0.6 pixel per unit of the selected receiver's glideslope deviation:
        // VOR 1 at 10 gives 6, VOR 2 at -20 gives -12.
        EXPECT_DOUBLE_EQ(part(kGlideslopePointer).slider_y, c.pointer_offset);
    }
}

// Only the selected VOR's own glideslope bit counts. The other receiver's bit does not show the
// scale, and neither does a localizer bit alone. GPS and ADF show nothing even with both bits set.
INSTANTIATE_TEST_SUITE_P(
    Cases, SituationGlideslope,
    ::testing::Values(
        GlideslopeCase{"vor1 with glideslope", kVor1, kGlideslopeBit, 0, true, 6.0},
        GlideslopeCase{"vor1 with localizer only", kVor1, kLocalizerBit, kGlideslopeBit, false, 0},
        GlideslopeCase{"vor2 with glideslope", kVor2, 0, kGlideslopeBit | kLocalizerBit, true,
                       -12.0},
        GlideslopeCase{"vor2 without", kVor2, kGlideslopeBit, 0, false, 0},
        GlideslopeCase{"gps", kGps, kGlideslopeBit, kGlideslopeBit, false, 0},
        GlideslopeCase{"adf", kAdf, kGlideslopeBit, kGlideslopeBit, false, 0}));

TEST_F(SituationPanel, GlideslopePointerHidesWhenTheGlideslopeIsLost) {
    set(token::kVor1Flags, kGlideslopeBit);
    // No selection is made, so the navigation source is the fixture's starting VOR 1.
    frame();
    EXPECT_FALSE(part(kGlideslopePointer).hidden);
    set(token::kVor1Flags, 0);
    frame();
    // Once the bit clears, the pointer is both hidden and no longer drawn.
    EXPECT_TRUE(part(kGlideslopePointer).hidden);
    EXPECT_FALSE(part(kGlideslopePointer).drawn);
}

struct AnnunciatorCase {
    int source;
    int32_t vor1_flags;
    int32_t vor2_flags;
    // Expected annunciator picture case.
    int picture;
};

std::ostream& operator<<(std::ostream& out, const AnnunciatorCase& c) {
    return out << source_name(c.source) << " flags " << c.vor1_flags << "/" << c.vor2_flags;
}

class SituationAnnunciator : public SituationPanel,
                             public ::testing::WithParamInterface<AnnunciatorCase> {};

TEST_P(SituationAnnunciator, NamesTheNavigationSource) {
    set(token::kVor1Flags, GetParam().vor1_flags);
    set(token::kVor2Flags, GetParam().vor2_flags);
    select_navigation(GetParam().source);
    EXPECT_EQ(part(kAnnunciator).icon_case, GetParam().picture);
    EXPECT_EQ(part(kAnnunciator, cdu_).icon_case, GetParam().picture);
}

// Pictures 0 and 1 are VOR 1 without and with its own localizer bit, 2 and 3 are the same for VOR
// 2, 4 is GPS and 5 is ADF. The other receiver's localizer bit does not change the picture.
INSTANTIATE_TEST_SUITE_P(Cases, SituationAnnunciator,
                         ::testing::Values(AnnunciatorCase{kVor1, 0, kLocalizerBit, 0},
                                           AnnunciatorCase{kVor1, kLocalizerBit, 0, 1},
                                           AnnunciatorCase{kVor2, kLocalizerBit, 0, 2},
                                           AnnunciatorCase{kVor2, 0, kLocalizerBit, 3},
                                           AnnunciatorCase{kGps, kLocalizerBit, 0, 4},
                                           AnnunciatorCase{kAdf, kLocalizerBit, 0, 5}));

TEST_F(SituationPanel, AdfSourceCentresTheBarAndBlanksDistanceAndTime) {
    set(token::kVor1Course, 123.0);
    set(token::kVor1CourseDeviation, 40.0);
    set(token::kVor1Flags, kGlideslopeBit);
    set(token::kDme1Distance, 10.0);
    set(token::kDme1Speed, 120.0);
    // Time to go is chosen before the source, so the blank speed and time readout is checked in
    // time-to-go mode.
    show_time_to_go();
    select_navigation(kAdf);
    EXPECT_DOUBLE_EQ(part(kDeviationBar).sprite_x, 0.0);
    // The course readout keeps the VOR 1 course under ADF even though the bar is centred.
    EXPECT_EQ(text(kCourseReadout), "CRS 123");
    EXPECT_EQ(text(kNavigationDistance), "      ");
    EXPECT_EQ(text(kSpeedTimeReadout), "      ");
    // The VOR 1 glideslope bit is set, yet ADF hides both the scale and the pointer.
    EXPECT_EQ(part(kGlideslopeScale).icon_case, -1);
    EXPECT_TRUE(part(kGlideslopePointer).hidden);
}

}  // namespace
}  // namespace efdisplay_test
