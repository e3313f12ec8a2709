// The key events the gauges send, by id. The simulated aircraft is the only place that knows
// what each one does; modules, the programs and the tests name them from this one list.
#pragma once

#include <cstdint>

namespace panel_abi::event {

// Transponder digits, first (leftmost) to fourth.
inline constexpr uint32_t kTransponderDigit1Up = 0x10073;
inline constexpr uint32_t kTransponderDigit2Up = 0x10074;
inline constexpr uint32_t kTransponderDigit3Up = 0x10075;
inline constexpr uint32_t kTransponderDigit4Up = 0x10076;
inline constexpr uint32_t kTransponderDigit1Down = 0x10397;
inline constexpr uint32_t kTransponderDigit2Down = 0x10398;
inline constexpr uint32_t kTransponderDigit3Down = 0x10399;
inline constexpr uint32_t kTransponderDigit4Down = 0x1039a;
inline constexpr uint32_t kSetTransponderCode = 0x100b3;  // value: BCD code

// Selected courses and heading.
inline constexpr uint32_t kVor1CourseDown = 0x1007e;
inline constexpr uint32_t kVor1CourseUp = 0x1007f;
inline constexpr uint32_t kVor2CourseDown = 0x10080;
inline constexpr uint32_t kVor2CourseUp = 0x10081;
inline constexpr uint32_t kSetVor1Course = 0x100b4;  // value: degrees
inline constexpr uint32_t kSetVor2Course = 0x100b5;
inline constexpr uint32_t kSelectedHeadingUp = 0x10157;
inline constexpr uint32_t kSelectedHeadingDown = 0x10158;
inline constexpr uint32_t kSetSelectedHeading = 0x101fa;  // value: degrees
// The situation display bezel's triangle buttons.
inline constexpr uint32_t kBezelTriangleUp = 0x10311;
inline constexpr uint32_t kBezelTriangleDown = 0x10312;

// Autopilot: the lateral mode buttons, the targets and the vertical autopilot's switches.
inline constexpr uint32_t kApproachMode = 0x100bc;
inline constexpr uint32_t kBackCourseMode = 0x100c0;
inline constexpr uint32_t kNavMode = 0x100c1;
inline constexpr uint32_t kHeadingMode = 0x10106;
inline constexpr uint32_t kVerticalSpeedTargetUp = 0x10166;
inline constexpr uint32_t kVerticalSpeedTargetDown = 0x10167;
inline constexpr uint32_t kSetVerticalSpeedTarget = 0x101f4;  // value: feet per minute
inline constexpr uint32_t kSetAltitudeTarget = 0x1024c;       // value: feet
inline constexpr uint32_t kVerticalAutopilotFirstOn = 0x10243;
inline constexpr uint32_t kVerticalAutopilotFirstOff = 0x10244;
inline constexpr uint32_t kVerticalAutopilotSecondOn = 0x10237;
inline constexpr uint32_t kVerticalAutopilotSecondOff = 0x10238;

// Engine levers, value 0-16383.
inline constexpr uint32_t kSetPowerLever = 0x1011c;
inline constexpr uint32_t kSetMixtureLever = 0x1017f;
inline constexpr uint32_t kSetPropellerLever = 0x10183;

// Audio panel and course source.
inline constexpr uint32_t kToggleNav1IdentAudio = 0x10132;
inline constexpr uint32_t kToggleNav2IdentAudio = 0x10133;
inline constexpr uint32_t kToggleDmeAudio = 0x10134;
inline constexpr uint32_t kToggleAdfAudio = 0x10136;
inline constexpr uint32_t kToggleCourseSource = 0x10347;
inline constexpr uint32_t kSelectCom1 = 0x1039f;
inline constexpr uint32_t kSelectCom2 = 0x103a0;
inline constexpr uint32_t kToggleComSplit = 0x103a1;
inline constexpr uint32_t kToggleMarkerAudio = 0x103ad;

// Radio tuning: set a standby frequency (value: BCD), step its fraction one channel down or
// up, swap active and standby.
inline constexpr uint32_t kSetCom1Standby = 0x10343;
inline constexpr uint32_t kSwapCom1 = 0x10344;
inline constexpr uint32_t kCom1FractionDown = 0x10382;
inline constexpr uint32_t kCom1FractionUp = 0x10383;
inline constexpr uint32_t kCom2FractionDown = 0x10387;
inline constexpr uint32_t kCom2FractionUp = 0x10389;
inline constexpr uint32_t kSetCom2Standby = 0x1038b;
inline constexpr uint32_t kSwapCom2 = 0x1038c;
inline constexpr uint32_t kNav1FractionDown = 0x1038d;
inline constexpr uint32_t kNav1FractionUp = 0x1038e;
inline constexpr uint32_t kSetNav1Standby = 0x1038f;
inline constexpr uint32_t kSwapNav1 = 0x10390;
inline constexpr uint32_t kNav2FractionDown = 0x10391;
inline constexpr uint32_t kNav2FractionUp = 0x10392;
inline constexpr uint32_t kSetNav2Standby = 0x10393;
inline constexpr uint32_t kSwapNav2 = 0x10394;

// Electrical switches.
inline constexpr uint32_t kTogglePanelLights = 0x100d6;
inline constexpr uint32_t kToggleBattery = 0x102c1;
inline constexpr uint32_t kToggleAlternator = 0x102c2;
inline constexpr uint32_t kToggleAvionics = 0x102f5;
inline constexpr uint32_t kToggleFuelPump = 0x10323;

}  // namespace panel_abi::event
