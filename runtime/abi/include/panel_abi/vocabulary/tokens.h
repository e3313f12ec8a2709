// The simulator variables of this aircraft, by token number, with the form the simulator gives
// each one in: a double (number), four BCD digits in an integer (bcd), or a text. Every module,
// the simulated aircraft, the host, the programs and the tests name tokens from this one list;
// a new gauge adds the tokens it reads here.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "panel_abi/records.h"

namespace panel_abi {

// X(name, token, form): `form` is number, bcd or text. Units are those the gauges read.
#define PANEL_TOKENS(X)                                                                    \
    X(TickCount, 0x01, number)              /* frames since start, 18 a second */          \
    X(PanelLights, 0x0a, number)            /* panel lights switch, 0 or 1 */              \
    X(AdfAudio, 0x15, number)               /* ADF identifier audio, 0 or 1 */             \
    X(Com1Active, 0x17, bcd)                /* 1d3d2.d1d0 MHz */                           \
    X(Nav1Active, 0x18, bcd)                                                               \
    X(Nav1IdentAudio, 0x1a, number)                                                        \
    X(Nav2Active, 0x1b, bcd)                                                               \
    X(Nav2IdentAudio, 0x1d, number)                                                        \
    X(Dme1Distance, 0x1f, number)           /* NM slant range; -1.0 with no DME */         \
    X(Dme1Speed, 0x20, number)              /* knots */                                    \
    X(DmeAudio, 0x21, number)                                                              \
    X(Dme2Distance, 0x23, number)                                                          \
    X(Dme2Speed, 0x24, number)                                                             \
    X(TransponderCode, 0x26, bcd)           /* four digits 0-7 */                          \
    X(AdfRelativeBearing, 0x27, number)     /* degrees from the nose */                    \
    /* Deviation units, full scale +-127; positive when the course lies to the right (the     \
       aircraft is left of it): the deviation bar and the localizer pointer stand right. */  \
    X(Vor1CourseDeviation, 0x28, number)                                                   \
    /* Positive when the glide path lies below the aircraft: the pointer stands low. */      \
    X(Vor1GlideslopeDeviation, 0x29, number)                                               \
    X(Vor1Course, 0x2d, number)             /* degrees 0-359 */                            \
    X(Vor1Flags, 0x2e, number)              /* receiver flag bits */                       \
    X(Vor2CourseDeviation, 0x32, number)                                                   \
    X(Vor2Course, 0x36, number)                                                            \
    X(Vor2Flags, 0x37, number)                                                             \
    X(Vor2RelativeBearing, 0x3b, number)    /* degrees from the nose */                    \
    X(VerticalSpeed, 0x41, number)          /* 1/256 m/s */                                \
    X(Altitude, 0x4a, number)               /* feet */                                     \
    X(BarometricSetting, 0x4c, number)      /* shown as read */                            \
    /* Pitch, degrees, positive nose up; the flight director's pitch command (0x319) takes    \
       the same sense, so the command bars stand above the aircraft symbol while the nose is  \
       below the command. */                                                                \
    X(PitchAttitude, 0x4d, number)                                                         \
    /* The attitude sphere's pitch, degrees, positive nose down (the opposite sense of        \
       PitchAttitude): the sphere's window looks 4 pixels a degree lower into the sphere,   \
       which moves the horizon up: a climb shows sky below the aircraft symbol. */          \
    X(SpherePitch, 0x4e, number)                                                           \
    X(BankScale, 0x4f, number)              /* degrees */                                  \
    X(BankAttitude, 0x50, number)           /* degrees, positive left wing down */         \
    X(Heading, 0x51, number)                /* degrees */                                  \
    X(AutopilotMaster, 0x67, number)                                                       \
    X(NavMode, 0x69, number)                                                               \
    X(HeadingMode, 0x6a, number)                                                           \
    X(SelectedHeading, 0x6b, number)        /* degrees 0-359 */                            \
    X(AltitudeHold, 0x6c, number)           /* vertical autopilot on its own targets */    \
    X(AltitudeTarget, 0x6d, number)         /* feet; 0 means no target */                  \
    X(GlideslopeMode, 0x6f, number)         /* flashing while armed, 1 once captured */    \
    X(ApproachMode, 0x70, number)                                                          \
    X(BackCourseMode, 0x71, number)                                                        \
    X(VerticalModeLamp, 0x77, number)       /* lights VS, CWS and SEL alike */             \
    X(VerticalSpeedTarget, 0x78, number)    /* feet per minute */                          \
    X(PowerLever, 0x80, number)             /* 0-16383 */                                  \
    X(PropellerLever, 0x81, number)         /* 0-16383 */                                  \
    X(MixtureLever, 0x82, number)           /* 0-16383 */                                  \
    X(EngineSpeed, 0x87, number)            /* see engine_speed_units */                   \
    X(CylinderHeadTemperature, 0x92, number) /* degrees C */                               \
    X(OilPressure, 0x94, number)            /* psi x 298 */                                \
    X(ManifoldPressure, 0x98, number)       /* inHg x 1040 */                              \
    X(EngineSpeedScale, 0x9a, number)                                                      \
    X(CentreTankCapacity, 0x122, number)    /* gallons */                                  \
    X(LeftMainTankCapacity, 0x124, number)                                                 \
    X(LeftAuxTankCapacity, 0x126, number)                                                  \
    X(LeftTipTankCapacity, 0x128, number)                                                  \
    X(RightMainTankCapacity, 0x12a, number)                                                \
    X(RightAuxTankCapacity, 0x12c, number)                                                 \
    X(RightTipTankCapacity, 0x12e, number)                                                 \
    X(RightFuelQuantity, 0x12f, number)     /* gallons */                                  \
    X(LeftFuelQuantity, 0x130, number)                                                     \
    X(CentreFuelQuantity, 0x131, number)                                                   \
    X(FuelWeightPerGallon, 0x132, number)   /* pounds */                                   \
    X(WindSpeed, 0x157, number)             /* knots */                                    \
    X(WindDirection, 0x158, number)         /* degrees, the direction it blows from */     \
    X(Suction, 0x161, number)               /* inHg */                                     \
    X(MarkerBeacon, 0x162, number)          /* 0 none, 1 outer, 2 middle, 3 inner */       \
    X(EngineLampsEnabled, 0x16c, number)    /* 0 unlit, 1 lit */                           \
    X(TurbineInletTemperature, 0x19e, number) /* hundreds of degrees F x 128 */            \
    X(OilTemperature, 0x1a0, number)        /* degrees F + 450 */                          \
    X(FuelFlow, 0x1a5, number)              /* pounds per hour */                          \
    X(Vor1RelativeBearing, 0x226, number)   /* degrees from the nose */                    \
    X(RadioAltitude, 0x266, number)         /* metres above the ground */                  \
    X(Com1Standby, 0x269, bcd)                                                             \
    X(BatterySwitch, 0x2ef, number)         /* 0 or 1 */                                   \
    X(FlightDirectorOn, 0x318, number)                                                     \
    X(FlightDirectorPitch, 0x319, number)   /* attitude degrees and senses */              \
    X(FlightDirectorBank, 0x31a, number)                                                   \
    X(GpsGroundSpeed, 0x340, number)        /* metres per second */                        \
    X(GpsTrack, 0x342, number)              /* radians */                                  \
    X(GpsDistance, 0x343, number)           /* metres to the active waypoint */            \
    X(GpsBearing, 0x344, number)            /* radians to the active waypoint */           \
    X(GpsCrossTrack, 0x345, number)         /* metres, positive left of the leg */         \
    X(GpsWaypointIdentifier, 0x347, text)                                                  \
    X(GpsBearingDegrees, 0x34e, number)     /* degrees to the active waypoint */           \
    X(GpsDesiredTrack, 0x34f, number)       /* degrees */                                  \
    X(CourseSourceGps, 0x350, number)       /* 1.0 while the GPS drives the course */      \
    X(CourseRotation, 0x356, number)        /* course pointer rotation, radians */         \
    X(Com2Active, 0x366, bcd)                                                              \
    X(Com2Standby, 0x367, bcd)                                                             \
    X(Nav1Standby, 0x368, bcd)                                                             \
    X(Nav2Standby, 0x369, bcd)                                                             \
    X(Com1Selected, 0x36a, number)                                                         \
    X(Com2Selected, 0x36b, number)                                                         \
    X(ComSplit, 0x36c, number)                                                             \
    X(MarkerAudio, 0x371, number)                                                          \
    X(Vor2GlideslopeDeviation, 0x372, number)                                              \
    X(FuelPumpSwitch, 0x37b, number)        /* 0 or 1 */                                   \
    /* Ours, numbered from 0xe000 up, clear of the simulator's own tokens: the electrical */ \
    /* system's switches the simulator gives no token for, and its buses. */                \
    X(AlternatorSwitch, 0xe001, number)     /* 0 or 1 */                                   \
    X(AvionicsSwitch, 0xe002, number)       /* 0 or 1 */                                   \
    X(MainBusPowered, 0xe010, number)       /* 1 while the main bus has power, else 0 */   \
    X(AvionicsBusPowered, 0xe011, number)   /* 1 while the avionics bus has power */

// token::kName is the token's number.
namespace token {
#define PANEL_TOKEN_CONSTANT(name, id, form) inline constexpr uint32_t k##name = id;
PANEL_TOKENS(PANEL_TOKEN_CONSTANT)
#undef PANEL_TOKEN_CONSTANT
// Token 0 names no variable.
inline constexpr uint32_t kNone = 0;
}  // namespace token

// Bits of the VOR receiver flags (Vor1Flags, Vor2Flags).
namespace vor_flag {
inline constexpr uint32_t kGlideslopeReceived = 0x40;
inline constexpr uint32_t kLocalizerTuned = 0x80;
}  // namespace vor_flag

// The distance a DME (Dme1Distance, Dme2Distance) gives when it has no station.
inline constexpr double kNoDmeDistance = -1.0;

// How a token's value crosses to the gauges: BCD words travel in the integer form.
enum class TokenForm { number, bcd, text };

struct TokenInfo {
    uint32_t id;
    const char* name;
    TokenForm form;
};

inline constexpr TokenInfo kTokens[] = {
#define PANEL_TOKEN_INFO(name, id, form) {id, #name, TokenForm::form},
    PANEL_TOKENS(PANEL_TOKEN_INFO)
#undef PANEL_TOKEN_INFO
};

// The list in the order of the numbers, for finding a token by halving: the host and the
// aircraft ask for a token's form every time a value is read or set.
inline constexpr auto kTokensByNumber = [] {
    std::array<TokenInfo, std::size(kTokens)> sorted{};
    std::copy(std::begin(kTokens), std::end(kTokens), sorted.begin());
    std::sort(sorted.begin(), sorted.end(), [](const TokenInfo& a, const TokenInfo& b) { return a.id < b.id; });
    return sorted;
}();
static_assert(
    [] {
        for (size_t index = 1; index < kTokensByNumber.size(); ++index)
            if (kTokensByNumber[index - 1].id == kTokensByNumber[index].id) return false;
        return true;
    }(),
    "every token has a number of its own");

// The facts of a known token; null for a token outside the list.
constexpr const TokenInfo* token_info(uint32_t id) {
    const auto found = std::lower_bound(kTokensByNumber.begin(), kTokensByNumber.end(), id,
                                        [](const TokenInfo& info, uint32_t wanted) { return info.id < wanted; });
    return found != kTokensByNumber.end() && found->id == id ? &*found : nullptr;
}

// The form of a token's value field; tokens outside the list are numbers.
constexpr ValueForm value_form(uint32_t id) {
    const TokenInfo* info = token_info(id);
    if (info == nullptr) return ValueForm::number;
    switch (info->form) {
    case TokenForm::bcd: return ValueForm::integer;
    case TokenForm::text: return ValueForm::text;
    case TokenForm::number: break;
    }
    return ValueForm::number;
}

}  // namespace panel_abi
