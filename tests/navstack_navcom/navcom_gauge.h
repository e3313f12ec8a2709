// The two GPS/NAV/COM units as their tests see them: the radios each one reads and tunes,
// where their controls are, and what their faces show. Both units are placed on one bench,
// which can stand in for the simulator's tuning of the standby frequencies.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "gauge_bench.h"

namespace navcom_test {

using namespace gauge_test;

// The controls of either unit's face: every one of them.
inline constexpr Spot kUnitSpots[] = {
    {"PUSH CRSR knob", 472, 169}, {"CDI", 146, 192},     {"COM swap", 97, 51},
    {"NAV swap", 97, 101},        {"VLOC knob", 38, 82}, {"COM MHz", 145, 72},
    {"COM kHz", 177, 72},         {"NAV MHz", 145, 125}, {"NAV kHz", 177, 125},
};
inline constexpr Gauge kNavcom1{"navstack", "navcom1", kUnitSpots};
inline constexpr Gauge kNavcom2{"navstack", "navcom2", kUnitSpots};

enum class Unit { one, two };
inline constexpr Unit kBothUnits[] = {Unit::one, Unit::two};
std::ostream& operator<<(std::ostream& out, Unit unit);

// What each unit reads and sends, as the simulator knows its radios.
struct UnitRadios {
    Gauge gauge;
    // BCD frequency tokens and the NAV receiver's distance.
    uint32_t com_active;
    uint32_t com_standby;
    uint32_t nav_active;
    uint32_t nav_standby;
    uint32_t nav_distance;
    // Key events.
    uint32_t set_com_standby;
    uint32_t set_nav_standby;
    uint32_t com_fraction_left;
    uint32_t com_fraction_right;
    uint32_t nav_fraction_left;
    uint32_t nav_fraction_right;
    uint32_t com_swap;
    uint32_t nav_swap;
    uint32_t nav_ident;
};

inline constexpr UnitRadios kRadios[] = {
    {
        .gauge = kNavcom1,
        .com_active = token::kCom1Active,
        .com_standby = token::kCom1Standby,
        .nav_active = token::kNav1Active,
        .nav_standby = token::kNav1Standby,
        .nav_distance = token::kDme1Distance,
        .set_com_standby = event::kSetCom1Standby,
        .set_nav_standby = event::kSetNav1Standby,
        .com_fraction_left = event::kCom1FractionDown,
        .com_fraction_right = event::kCom1FractionUp,
        .nav_fraction_left = event::kNav1FractionDown,
        .nav_fraction_right = event::kNav1FractionUp,
        .com_swap = event::kSwapCom1,
        .nav_swap = event::kSwapNav1,
        .nav_ident = event::kToggleNav1IdentAudio,
    },
    {
        .gauge = kNavcom2,
        .com_active = token::kCom2Active,
        .com_standby = token::kCom2Standby,
        .nav_active = token::kNav2Active,
        .nav_standby = token::kNav2Standby,
        .nav_distance = token::kDme2Distance,
        .set_com_standby = event::kSetCom2Standby,
        .set_nav_standby = event::kSetNav2Standby,
        .com_fraction_left = event::kCom2FractionDown,
        .com_fraction_right = event::kCom2FractionUp,
        .nav_fraction_left = event::kNav2FractionDown,
        .nav_fraction_right = event::kNav2FractionUp,
        .com_swap = event::kSwapCom2,
        .nav_swap = event::kSwapNav2,
        .nav_ident = event::kToggleNav2IdentAudio,
    },
};

inline const UnitRadios& radios(Unit unit) { return kRadios[unit == Unit::one ? 0 : 1]; }

// The panel window both units show and hide.
inline constexpr uint32_t kUnitWindow = 225;
// The throttled texts are rebuilt at most once in this many ticks.
inline constexpr uint32_t kRefreshTicks = 6;

// What the face shows, by its element's place in the tree (pre-order, the face is 0).
enum class Shown : int {
    nav_distance = 1,
    source_label,
    nav_standby,
    nav_active,
    com_standby,
    com_active,
    ete,
    track,
    ground_speed,
    bearing,
    desired_track,
    gps_distance,
    waypoint,
    deviation_bar,
};
const char* shown_name(Shown shown);
std::ostream& operator<<(std::ostream& out, Shown shown);

// The throttled texts.
inline constexpr Shown kThrottledTexts[] = {Shown::source_label, Shown::ete, Shown::track,
                                            Shown::ground_speed, Shown::bearing,
                                            Shown::desired_track, Shown::gps_distance,
                                            Shown::waypoint};

const char* button_name(MouseButton button);

class NavcomPanel : public GaugeTest {
protected:
    NavcomPanel() : GaugeTest(radios(Unit::one).gauge) {}
    // Defines the units' panel window (hidden), then places unit 1 and unit 2; runs no frame.
    void SetUp() override;

    // One frame with the tick count at `tick`.
    void frame_at(double tick);
    // One frame at the current tick.
    void frame() override { frame_at(tick_); }
    // One frame a whole refresh period after the last: every throttled text is rebuilt.
    void refresh() { frame_at(tick_ + kRefreshTicks); }

    using GaugeBench::click;
    void click(Unit unit, std::string_view spot, MouseButton button = MouseButton::left) {
        click(instance(unit), spot, button);
    }
    void click(Unit unit, const Spot& spot, MouseButton button = MouseButton::left) {
        click(instance(unit), spot, button);
    }
    using GaugeBench::hold;
    // Press, run the frames with the button held, release.
    void hold(Unit unit, std::string_view spot, MouseButton button, int frames) {
        hold(instance(unit), spot, frames, button);
    }

    // Let set-standby key events tune the store's standby frequencies, as the simulator does.
    void tune_standby_on_key_events() { simulate_tuning_ = true; }

    InstanceId instance(Unit unit) const;
    const ElementState& element(Unit unit, Shown shown) const;
    // The text as the host shows it, and as the gauge left it in its buffer.
    std::string text(Unit unit, Shown shown) const;
    std::string buffer(Unit unit, Shown shown) const;

    InstanceId units_[2] = {kNoInstance, kNoInstance};
    double tick_ = 0;

private:
    void simulate_tuning(const Sent& sent);

    bool simulate_tuning_ = false;
};

}  // namespace navcom_test
