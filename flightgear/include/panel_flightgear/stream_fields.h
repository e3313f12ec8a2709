// The values FlightGear sends the panel, one line per datagram, in this order: our generic
// protocol (Protocol/turbo-panel.xml) lists the same properties in the same order, and a test
// holds the two together.
//
// X(name, property, kind): kind is number (a number or a 0/1 switch) or text.
#pragma once

#include <array>
#include <cstddef>

namespace panel_flightgear {

#define FLIGHTGEAR_STREAM_FIELDS(X)                                                   \
    /* attitude, heading, height */                                                   \
    X(pitch_deg, "/orientation/pitch-deg", number)                                    \
    X(roll_deg, "/orientation/roll-deg", number)                                      \
    X(heading_true_deg, "/orientation/heading-deg", number)                           \
    X(heading_magnetic_deg, "/orientation/heading-magnetic-deg", number)              \
    X(altitude_ft, "/instrumentation/altimeter/indicated-altitude-ft", number)        \
    X(altimeter_setting_inhg, "/instrumentation/altimeter/setting-inhg", number)      \
    X(vertical_speed_fps, "/velocities/vertical-speed-fps", number)                   \
    X(height_above_ground_ft, "/position/altitude-agl-ft", number)                    \
    X(airspeed_kt, "/velocities/airspeed-kt", number)                                 \
    X(wind_from_deg, "/environment/wind-from-heading-deg", number)                    \
    X(wind_speed_kt, "/environment/wind-speed-kt", number)                            \
    /* the engine and its levers */                                                   \
    X(engine_rpm, "/engines/engine[0]/rpm", number)                                   \
    X(manifold_inhg, "/engines/engine[0]/mp-inhg", number)                            \
    X(fuel_flow_gph, "/engines/engine[0]/fuel-flow-gph", number)                      \
    X(exhaust_gas_degf, "/engines/engine[0]/egt-degf", number)                        \
    X(cylinder_head_degf, "/engines/engine[0]/cht-degf", number)                      \
    X(oil_temperature_degf, "/engines/engine[0]/oil-temperature-degf", number)        \
    X(oil_pressure_psi, "/engines/engine[0]/oil-pressure-psi", number)                \
    X(suction_inhg, "/systems/vacuum/suction-inhg", number)                           \
    X(left_fuel_gal, "/consumables/fuel/tank[0]/level-gal_us", number)                \
    X(right_fuel_gal, "/consumables/fuel/tank[1]/level-gal_us", number)               \
    X(left_capacity_gal, "/consumables/fuel/tank[0]/capacity-gal_us", number)         \
    X(right_capacity_gal, "/consumables/fuel/tank[1]/capacity-gal_us", number)        \
    X(fuel_pounds_per_gal, "/consumables/fuel/tank[0]/density-ppg", number)           \
    X(throttle_norm, "/controls/engines/engine[0]/throttle", number)                  \
    X(propeller_norm, "/controls/engines/engine[0]/propeller-pitch", number)          \
    X(mixture_norm, "/controls/engines/engine[0]/mixture", number)                    \
    /* the radios */                                                                  \
    X(com1_active_mhz, "/instrumentation/comm[0]/frequencies/selected-mhz", number)   \
    X(com1_standby_mhz, "/instrumentation/comm[0]/frequencies/standby-mhz", number)   \
    X(com2_active_mhz, "/instrumentation/comm[1]/frequencies/selected-mhz", number)   \
    X(com2_standby_mhz, "/instrumentation/comm[1]/frequencies/standby-mhz", number)   \
    X(nav1_active_mhz, "/instrumentation/nav[0]/frequencies/selected-mhz", number)    \
    X(nav1_standby_mhz, "/instrumentation/nav[0]/frequencies/standby-mhz", number)    \
    X(nav2_active_mhz, "/instrumentation/nav[1]/frequencies/selected-mhz", number)    \
    X(nav2_standby_mhz, "/instrumentation/nav[1]/frequencies/standby-mhz", number)    \
    X(nav1_course_deg, "/instrumentation/nav[0]/radials/selected-deg", number)        \
    X(nav1_deflection_norm, "/instrumentation/nav[0]/heading-needle-deflection-norm", number) \
    X(nav1_glideslope_norm, "/instrumentation/nav[0]/gs-needle-deflection-norm", number) \
    X(nav1_in_range, "/instrumentation/nav[0]/in-range", number)                      \
    X(nav1_localizer, "/instrumentation/nav[0]/nav-loc", number)                      \
    X(nav1_has_glideslope, "/instrumentation/nav[0]/has-gs", number)                  \
    X(nav1_station_true_deg, "/instrumentation/nav[0]/heading-deg", number)           \
    X(nav1_ident_audio, "/instrumentation/nav[0]/audio-btn", number)                  \
    X(nav1_slaved_to_gps, "/instrumentation/nav[0]/slaved-to-gps", number)            \
    X(nav2_course_deg, "/instrumentation/nav[1]/radials/selected-deg", number)        \
    X(nav2_deflection_norm, "/instrumentation/nav[1]/heading-needle-deflection-norm", number) \
    X(nav2_glideslope_norm, "/instrumentation/nav[1]/gs-needle-deflection-norm", number) \
    X(nav2_in_range, "/instrumentation/nav[1]/in-range", number)                      \
    X(nav2_localizer, "/instrumentation/nav[1]/nav-loc", number)                      \
    X(nav2_has_glideslope, "/instrumentation/nav[1]/has-gs", number)                  \
    X(nav2_station_true_deg, "/instrumentation/nav[1]/heading-deg", number)           \
    X(nav2_ident_audio, "/instrumentation/nav[1]/audio-btn", number)                  \
    X(dme_in_range, "/instrumentation/dme/in-range", number)                          \
    X(dme_distance_nm, "/instrumentation/dme/indicated-distance-nm", number)          \
    X(dme_speed_kt, "/instrumentation/dme/indicated-ground-speed-kt", number)         \
    X(dme_audio, "/instrumentation/dme/ident", number)                                \
    X(adf_bearing_deg, "/instrumentation/adf/indicated-bearing-deg", number)          \
    X(adf_audio, "/instrumentation/adf/ident-audible", number)                        \
    X(marker_outer, "/instrumentation/marker-beacon/outer", number)                   \
    X(marker_middle, "/instrumentation/marker-beacon/middle", number)                 \
    X(marker_inner, "/instrumentation/marker-beacon/inner", number)                   \
    X(marker_audio, "/instrumentation/marker-beacon/audio-btn", number)               \
    X(transponder_code, "/instrumentation/transponder/id-code", number)               \
    /* the GPS */                                                                     \
    X(gps_waypoint, "/instrumentation/gps/wp/wp[1]/ID", text)                         \
    X(gps_distance_nm, "/instrumentation/gps/wp/wp[1]/distance-nm", number)           \
    X(gps_bearing_deg, "/instrumentation/gps/wp/wp[1]/bearing-mag-deg", number)       \
    X(gps_desired_track_deg, "/instrumentation/gps/wp/wp[1]/desired-course-deg", number) \
    X(gps_cross_track_nm, "/instrumentation/gps/wp/wp[1]/course-error-nm", number)    \
    X(gps_track_deg, "/instrumentation/gps/indicated-track-magnetic-deg", number)     \
    X(gps_ground_speed_kt, "/instrumentation/gps/indicated-ground-speed-kt", number)  \
    /* the autopilot (the c172p's KAP 140) */                                         \
    X(heading_bug_deg, "/autopilot/settings/heading-bug-deg", number)                 \
    X(ap_roll_axis, "/autopilot/KAP140/locks/roll-axis", number)                      \
    X(ap_heading_hold, "/autopilot/KAP140/locks/hdg-hold", number)                    \
    X(ap_nav_hold, "/autopilot/KAP140/locks/nav-hold", number)                        \
    X(ap_approach_hold, "/autopilot/KAP140/locks/apr-hold", number)                   \
    X(ap_back_course_hold, "/autopilot/KAP140/locks/rev-hold", number)                \
    X(ap_glideslope_hold, "/autopilot/KAP140/locks/gs-hold", number)                  \
    X(ap_pitch_axis, "/autopilot/KAP140/locks/pitch-axis", number)                    \
    X(ap_pitch_mode, "/autopilot/KAP140/locks/pitch-mode", number)                    \
    X(ap_altitude_target_ft, "/autopilot/KAP140/settings/target-alt-ft", number)      \
    X(ap_vertical_speed_fpm, "/autopilot/KAP140/settings/target-pressure-rate-fpm", number) \
    /* electrical power and switches */                                               \
    X(battery_switch, "/controls/switches/master-bat", number)                        \
    X(alternator_switch, "/controls/switches/master-alt", number)                     \
    X(avionics_switch, "/controls/switches/master-avionics", number)                  \
    X(fuel_pump_switch, "/controls/engines/engine[0]/fuel-pump", number)              \
    X(panel_lights_norm, "/controls/lighting/panel-norm", number)                     \
    X(main_bus_volts, "/systems/electrical/volts", number)                            \
    X(avionics_bus_volts, "/systems/electrical/outputs/comm[0]", number)

// `number` covers both measured values and 0/1 switches, which are all read as doubles; `text` is
// kept as a string.
enum class FieldKind { number, text };

// Field::name is the field's place in the line.
enum class Field : size_t {
// Each entry becomes its name and a comma, so the enumerators count up from 0 in list order:
// `Field::pitch_deg` is 0 and `Field::roll_deg` is 1. The trailing comma after the last one is
// allowed in an enum.
#define FLIGHTGEAR_FIELD_ENUM(name, property, kind) name,
    // The helper macro is undefined right after use, so the same name can be used for another
    // expansion.
    FLIGHTGEAR_STREAM_FIELDS(FLIGHTGEAR_FIELD_ENUM)
#undef FLIGHTGEAR_FIELD_ENUM
};

// One record per field, in the same order, for code that walks every field at run time instead of
// naming one.
struct StreamField {
    // Made by stringizing the macro argument, so it is exactly the identifier in the list, for
    // example "pitch_deg".
    const char* name;
    // The FlightGear property path, which the generic protocol file must list in the same place.
    const char* property;
    // The macro pastes the list's bare `number` or `text` after `FieldKind::`, so any other word
    // in the list fails to compile.
    FieldKind kind;
};

// Indexed by `static_cast<size_t>(Field::x)`, the same index `StreamSample` uses into `numbers`.
inline constexpr StreamField kStreamFields[] = {
#define FLIGHTGEAR_FIELD_INFO(name, property, kind) {#name, property, FieldKind::kind},
    FLIGHTGEAR_STREAM_FIELDS(FLIGHTGEAR_FIELD_INFO)
#undef FLIGHTGEAR_FIELD_INFO
};

// Counts every field, the text one included. It sizes `StreamSample::numbers`, so each field has a
// slot there, and a text field's slot holds 0.
inline constexpr size_t kFieldCount = std::size(kStreamFields);

}  // namespace panel_flightgear
