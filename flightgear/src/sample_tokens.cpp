/*
 * Turns one parsed FlightGear stream sample into the panel's token values, each in the token's own
 * unit and sign, and says which tokens that stream owns. publish_sample reads the StreamSample
 * field by field, passes each value through the small converters in the unnamed namespace or in
 * token_forms, and writes the result into the VariableStore. publish_fixed_tokens writes constants
 * for tokens the stream never touches. kStreamTokens lists what publish_sample writes and
 * stream_sets answers only from that list, so adding or dropping a write in publish_sample needs
 * the same change to the list.
 */
#include "sample_tokens.h"

#include <algorithm>
#include <cmath>

#include "panel_abi/vocabulary.h"
#include "token_forms.h"

namespace panel_flightgear {

namespace {

namespace token = panel_abi::token;
namespace units = panel_abi::units;
using F = Field;

// Gives the radio altitude in metres from FlightGear's feet: 100 ft becomes 30.48.
constexpr double kMetresPerFoot = 0.3048;
constexpr double kFullScaleDeviation = 127.0;
// The buses count as powered from this many volts.
constexpr double kPoweredVolts = 12.0;

// Any non-zero input counts as on, negative or fractional alike: a dimmer at 0.3 gives 1.
double on_off(double value) { return value != 0.0 ? 1.0 : 0.0; }
// The 0 to 1 position is clamped before scaling, so an over-travel of 1.2 still gives exactly full
// travel.
double lever(double norm) { return std::clamp(norm, 0.0, 1.0) * units::kLeverFullTravel; }
// The offset is taken away before dividing, so the scale factor applies only to the difference
// from the freezing point.
double celsius(double fahrenheit) {
    return (fahrenheit - units::kFahrenheitAtZeroCelsius) / units::kFahrenheitPerCelsius;
}
// Wraps before converting, so the result is never negative: -90 degrees becomes 270 degrees, about
// 4.71 radians.
double radians(double degrees) { return on_circle(degrees) / units::kDegreesPerRadian; }

// The glideslope bit is set only with the localizer bit; a glideslope reported with no localizer
// tuned gives 0. The bits come back as a double because the flags token is written with
// set_number.
double receiver_flags(double localizer, double has_glideslope) {
    uint32_t flags = 0;
    if (localizer != 0.0) flags |= panel_abi::vor_flag::kLocalizerTuned;
    if (localizer != 0.0 && has_glideslope != 0.0) flags |= panel_abi::vor_flag::kGlideslopeReceived;
    return flags;
}

// FlightGear's needles are -1 to 1: the course needle positive when the course lies to the
// right (the panel's sense), the glideslope needle positive when the path lies above (the
// opposite of the panel's).
double course_deviation(double norm, double in_range) {
    // Out of range the needle is centred at 0, not left at its last deflection. In range, 0.5
    // gives 63.5 and an out-of-scale 1.4 is held to 127.
    return in_range != 0.0 ? std::clamp(norm, -1.0, 1.0) * kFullScaleDeviation : 0.0;
}
double glideslope_deviation(double norm, double has_glideslope) {
    // The sign is flipped to the panel's sense: a FlightGear 0.5 gives -63.5, and no glideslope
    // gives 0.
    return has_glideslope != 0.0 ? -std::clamp(norm, -1.0, 1.0) * kFullScaleDeviation : 0.0;
}

// Inner is checked first, so when several markers report at once the innermost wins: inner 3,
// middle 2, outer 1, none 0.
double marker(const StreamSample& s) {
    if (s[F::marker_inner] != 0.0) return 3.0;
    if (s[F::marker_middle] != 0.0) return 2.0;
    if (s[F::marker_outer] != 0.0) return 1.0;
    return 0.0;
}

// Must name exactly the tokens publish_sample writes; the tokens publish_fixed_tokens writes are
// left out of it.
constexpr uint32_t kStreamTokens[] = {
    token::kPitchAttitude, token::kSpherePitch, token::kBankAttitude, token::kBankScale, token::kHeading,
    token::kAltitude, token::kBarometricSetting, token::kVerticalSpeed, token::kRadioAltitude,
    token::kWindDirection, token::kWindSpeed, token::kFlightDirectorOn, token::kFlightDirectorPitch,
    token::kFlightDirectorBank, token::kEngineSpeed, token::kManifoldPressure, token::kFuelFlow,
    token::kTurbineInletTemperature, token::kCylinderHeadTemperature, token::kOilTemperature,
    token::kOilPressure, token::kSuction, token::kLeftFuelQuantity, token::kRightFuelQuantity,
    token::kLeftMainTankCapacity, token::kRightMainTankCapacity, token::kFuelWeightPerGallon,
    token::kPowerLever, token::kPropellerLever, token::kMixtureLever, token::kCom1Active, token::kCom1Standby,
    token::kCom2Active, token::kCom2Standby, token::kNav1Active, token::kNav1Standby, token::kNav2Active,
    token::kNav2Standby, token::kVor1Course, token::kVor1CourseDeviation, token::kVor1GlideslopeDeviation,
    token::kVor1Flags, token::kVor1RelativeBearing, token::kNav1IdentAudio, token::kCourseSourceGps,
    token::kVor2Course, token::kVor2CourseDeviation, token::kVor2GlideslopeDeviation, token::kVor2Flags,
    token::kVor2RelativeBearing, token::kNav2IdentAudio, token::kDme1Distance, token::kDme1Speed,
    token::kDmeAudio, token::kAdfRelativeBearing, token::kAdfAudio, token::kMarkerBeacon, token::kMarkerAudio,
    token::kTransponderCode, token::kGpsWaypointIdentifier, token::kGpsDistance, token::kGpsBearing,
    token::kGpsBearingDegrees, token::kGpsDesiredTrack, token::kGpsCrossTrack, token::kGpsTrack,
    token::kGpsGroundSpeed, token::kSelectedHeading, token::kAutopilotMaster, token::kHeadingMode,
    token::kNavMode, token::kApproachMode, token::kBackCourseMode, token::kGlideslopeMode,
    token::kAltitudeHold, token::kVerticalModeLamp, token::kAltitudeTarget, token::kVerticalSpeedTarget,
    token::kBatterySwitch, token::kAlternatorSwitch, token::kAvionicsSwitch, token::kFuelPumpSwitch,
    token::kPanelLights, token::kMainBusPowered, token::kAvionicsBusPowered,
};

}  // namespace

// A linear search of kStreamTokens; a token written by publish_sample but missing from the list
// reports false here.
bool stream_sets(uint32_t id) { return std::ranges::find(kStreamTokens, id) != std::end(kStreamTokens); }

// None of these tokens is in kStreamTokens, so publish_sample never overwrites them and one call
// keeps them in force.
void publish_fixed_tokens(panel_variables::VariableStore& store) {
    // kEngineSpeed is divided by this same constant, so the published scale and the published
    // speed agree.
    store.set_number(token::kEngineSpeedScale, units::kStandardEngineSpeedScale);
    store.set_number(token::kEngineLampsEnabled, 1.0);
    // The centre tank's capacity and its quantity are both zero, as are the auxiliary and tip
    // tanks.
    for (uint32_t tank : {token::kCentreTankCapacity, token::kLeftAuxTankCapacity, token::kLeftTipTankCapacity,
                          token::kRightAuxTankCapacity, token::kRightTipTankCapacity, token::kCentreFuelQuantity})
        store.set_number(tank, 0.0);
    // The second DME shows the same no-distance value the first one shows out of range.
    store.set_number(token::kDme2Distance, panel_abi::kNoDmeDistance);
    store.set_number(token::kDme2Speed, 0.0);
}

// Writes every token in kStreamTokens unconditionally on each call. Fields are finite because
// read_stream_line rejects anything else, so no write here sees NaN.
void publish_sample(const StreamSample& s, panel_variables::VariableStore& store) {
    // Attitude, heading and height.
    const double pitch = s[F::pitch_deg];
    // Negating here gives the panel's bank sense for all three bank tokens below.
    const double bank = -s[F::roll_deg];  // FlightGear's roll is positive right wing down
    store.set_number(token::kPitchAttitude, pitch);
    // The attitude sphere takes pitch in the opposite sign from the pitch attitude token.
    store.set_number(token::kSpherePitch, -pitch);
    store.set_number(token::kBankAttitude, bank);
    store.set_number(token::kBankScale, bank);
    // The heading token uses the magnetic heading, while the relative bearings below use the true
    // one.
    store.set_number(token::kHeading, on_circle(s[F::heading_magnetic_deg]));
    store.set_number(token::kAltitude, s[F::altitude_ft]);
    store.set_number(token::kBarometricSetting, s[F::altimeter_setting_inhg]);
    // Feet per second times 60 gives feet per minute before the unit scale: 10 fps is 600 fpm.
    store.set_number(token::kVerticalSpeed, s[F::vertical_speed_fps] * 60.0 * units::kVerticalSpeedUnitsPerFpm);
    // A negative height above ground is held at 0 before conversion, so the radio altitude never
    // goes below zero.
    store.set_number(token::kRadioAltitude, std::max(s[F::height_above_ground_ft], 0.0) * kMetresPerFoot);
    store.set_number(token::kWindDirection, on_circle(s[F::wind_from_deg]));
    store.set_number(token::kWindSpeed, s[F::wind_speed_kt]);
    // The KAP 140 has no flight director: its bars stand on the aircraft symbol while the
    // autopilot flies.
    store.set_number(token::kFlightDirectorOn, on_off(s[F::ap_roll_axis]));
    // The bars take the aircraft's own pitch and bank, so they always sit on the aircraft symbol
    // and show no command.
    store.set_number(token::kFlightDirectorPitch, pitch);
    store.set_number(token::kFlightDirectorBank, bank);

    // The engine (the c172p's exhaust gas temperature stands for the turbine inlet's).
    const double pounds_per_gallon = s[F::fuel_pounds_per_gal];
    // The divisor and the standard scale are the ones publish_fixed_tokens publishes, so a change
    // to that scale changes this conversion too.
    store.set_number(token::kEngineSpeed, s[F::engine_rpm] * units::kEngineSpeedScaleDivisor *
                                              units::kEngineSpeedUnitsPerFactor / units::kStandardEngineSpeedScale);
    store.set_number(token::kManifoldPressure, s[F::manifold_inhg] * units::kManifoldUnitsPerInHg);
    // Gallons per hour times pounds per gallon gives pounds per hour; the same weight is published
    // as kFuelWeightPerGallon.
    store.set_number(token::kFuelFlow, s[F::fuel_flow_gph] * pounds_per_gallon);
    store.set_number(token::kTurbineInletTemperature, s[F::exhaust_gas_degf] * units::kTurbineInletUnitsPerDegreeF);
    store.set_number(token::kCylinderHeadTemperature, celsius(s[F::cylinder_head_degf]));
    // Oil temperature stays in Fahrenheit with an offset, while the cylinder head above is
    // converted to Celsius.
    store.set_number(token::kOilTemperature, s[F::oil_temperature_degf] + units::kOilTemperatureOffsetF);
    store.set_number(token::kOilPressure, s[F::oil_pressure_psi] * units::kOilPressureUnitsPerPsi);
    store.set_number(token::kSuction, s[F::suction_inhg]);
    store.set_number(token::kLeftFuelQuantity, s[F::left_fuel_gal]);
    store.set_number(token::kRightFuelQuantity, s[F::right_fuel_gal]);
    store.set_number(token::kLeftMainTankCapacity, s[F::left_capacity_gal]);
    store.set_number(token::kRightMainTankCapacity, s[F::right_capacity_gal]);
    store.set_number(token::kFuelWeightPerGallon, pounds_per_gallon);
    store.set_number(token::kPowerLever, lever(s[F::throttle_norm]));
    store.set_number(token::kPropellerLever, lever(s[F::propeller_norm]));
    store.set_number(token::kMixtureLever, lever(s[F::mixture_norm]));

    // The radios.
    store.set_integer(token::kCom1Active, frequency_word(s[F::com1_active_mhz]));
    store.set_integer(token::kCom1Standby, frequency_word(s[F::com1_standby_mhz]));
    store.set_integer(token::kCom2Active, frequency_word(s[F::com2_active_mhz]));
    store.set_integer(token::kCom2Standby, frequency_word(s[F::com2_standby_mhz]));
    store.set_integer(token::kNav1Active, frequency_word(s[F::nav1_active_mhz]));
    store.set_integer(token::kNav1Standby, frequency_word(s[F::nav1_standby_mhz]));
    store.set_integer(token::kNav2Active, frequency_word(s[F::nav2_active_mhz]));
    store.set_integer(token::kNav2Standby, frequency_word(s[F::nav2_standby_mhz]));
    // Shared by both relative bearings, each the station's true bearing minus this heading,
    // wrapped: station 10, heading 350 gives 20.
    const double true_heading = s[F::heading_true_deg];
    store.set_number(token::kVor1Course, on_circle(s[F::nav1_course_deg]));
    store.set_number(token::kVor1CourseDeviation, course_deviation(s[F::nav1_deflection_norm], s[F::nav1_in_range]));
    store.set_number(token::kVor1GlideslopeDeviation,
                     glideslope_deviation(s[F::nav1_glideslope_norm], s[F::nav1_has_glideslope]));
    store.set_number(token::kVor1Flags, receiver_flags(s[F::nav1_localizer], s[F::nav1_has_glideslope]));
    store.set_number(token::kVor1RelativeBearing, on_circle(s[F::nav1_station_true_deg] - true_heading));
    store.set_number(token::kNav1IdentAudio, on_off(s[F::nav1_ident_audio]));
    store.set_number(token::kCourseSourceGps, on_off(s[F::nav1_slaved_to_gps]));
    store.set_number(token::kVor2Course, on_circle(s[F::nav2_course_deg]));
    store.set_number(token::kVor2CourseDeviation, course_deviation(s[F::nav2_deflection_norm], s[F::nav2_in_range]));
    store.set_number(token::kVor2GlideslopeDeviation,
                     glideslope_deviation(s[F::nav2_glideslope_norm], s[F::nav2_has_glideslope]));
    store.set_number(token::kVor2Flags, receiver_flags(s[F::nav2_localizer], s[F::nav2_has_glideslope]));
    store.set_number(token::kVor2RelativeBearing, on_circle(s[F::nav2_station_true_deg] - true_heading));
    store.set_number(token::kNav2IdentAudio, on_off(s[F::nav2_ident_audio]));
    // Out of range the distance shows kNoDmeDistance and the speed 0, not the last values
    // received.
    const bool dme = s[F::dme_in_range] != 0.0;
    store.set_number(token::kDme1Distance, dme ? s[F::dme_distance_nm] : panel_abi::kNoDmeDistance);
    store.set_number(token::kDme1Speed, dme ? s[F::dme_speed_kt] : 0.0);
    store.set_number(token::kDmeAudio, on_off(s[F::dme_audio]));
    store.set_number(token::kAdfRelativeBearing, on_circle(s[F::adf_bearing_deg]));
    store.set_number(token::kAdfAudio, on_off(s[F::adf_audio]));
    // A single value from 0 to 3 stands for whichever marker marker() picks.
    store.set_number(token::kMarkerBeacon, marker(s));
    store.set_number(token::kMarkerAudio, on_off(s[F::marker_audio]));
    // transponder_word gives 0 for a code with a digit above 7 or outside 0 to 7777.
    store.set_integer(token::kTransponderCode, transponder_word(s[F::transponder_code]));

    // The GPS (no active waypoint: FlightGear gives a distance below zero).
    const bool leg = s[F::gps_distance_nm] >= 0.0;
    // The identifier is published whether or not there is a leg.
    store.set_text(token::kGpsWaypointIdentifier, s.gps_waypoint);
    // Nautical miles divided by nautical miles per metre gives metres; with no leg, distance and
    // both bearings read 0.
    store.set_number(token::kGpsDistance, leg ? s[F::gps_distance_nm] / units::kNauticalMilesPerMetre : 0.0);
    store.set_number(token::kGpsBearing, leg ? radians(s[F::gps_bearing_deg]) : 0.0);
    store.set_number(token::kGpsBearingDegrees, leg ? on_circle(s[F::gps_bearing_deg]) : 0.0);
    // Desired track, cross track, track and ground speed are published whether or not there is a
    // leg.
    store.set_number(token::kGpsDesiredTrack, on_circle(s[F::gps_desired_track_deg]));
    store.set_number(token::kGpsCrossTrack, s[F::gps_cross_track_nm] / units::kNauticalMilesPerMetre);
    store.set_number(token::kGpsTrack, radians(s[F::gps_track_deg]));
    // Knots divided by knots per metre per second gives metres per second.
    store.set_number(token::kGpsGroundSpeed, s[F::gps_ground_speed_kt] / units::kKnotsPerMetrePerSecond);

    // The autopilot: the KAP 140's locks are its modes.
    store.set_number(token::kSelectedHeading, on_circle(s[F::heading_bug_deg]));
    // The master follows the roll axis, the same field that turns the flight director on.
    store.set_number(token::kAutopilotMaster, on_off(s[F::ap_roll_axis]));
    store.set_number(token::kHeadingMode, on_off(s[F::ap_heading_hold]));
    store.set_number(token::kNavMode, on_off(s[F::ap_nav_hold]));
    store.set_number(token::kApproachMode, on_off(s[F::ap_approach_hold]));
    store.set_number(token::kBackCourseMode, on_off(s[F::ap_back_course_hold]));
    store.set_number(token::kGlideslopeMode, on_off(s[F::ap_glideslope_hold]));
    const bool vertical = s[F::ap_pitch_axis] != 0.0;
    // Altitude hold shows only while the pitch axis is engaged and glideslope hold is not, so
    // glideslope capture turns it off.
    store.set_number(token::kAltitudeHold, on_off(vertical && s[F::ap_glideslope_hold] == 0.0));
    // Lit only when the pitch mode is exactly 1.0; every other pitch mode leaves it dark.
    store.set_number(token::kVerticalModeLamp, on_off(vertical && s[F::ap_pitch_mode] == 1.0));
    store.set_number(token::kAltitudeTarget, s[F::ap_altitude_target_ft]);
    // Rounded to a whole number of feet per minute.
    store.set_number(token::kVerticalSpeedTarget, std::round(s[F::ap_vertical_speed_fpm]));

    // Electrical power.
    store.set_number(token::kBatterySwitch, on_off(s[F::battery_switch]));
    store.set_number(token::kAlternatorSwitch, on_off(s[F::alternator_switch]));
    store.set_number(token::kAvionicsSwitch, on_off(s[F::avionics_switch]));
    store.set_number(token::kFuelPumpSwitch, on_off(s[F::fuel_pump_switch]));
    // Any dimmer setting above zero counts as lights on.
    store.set_number(token::kPanelLights, on_off(s[F::panel_lights_norm]));
    // A bus counts as powered at 12 V or more: 11.9 V reads unpowered.
    store.set_number(token::kMainBusPowered, on_off(s[F::main_bus_volts] >= kPoweredVolts));
    store.set_number(token::kAvionicsBusPowered, on_off(s[F::avionics_bus_volts] >= kPoweredVolts));
}

}  // namespace panel_flightgear
