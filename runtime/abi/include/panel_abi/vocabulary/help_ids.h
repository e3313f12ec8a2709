// The help ids gauges give their mouse groups, and the text the host shows for each. A gauge
// that adds a help id adds its text here.
#pragma once

#include <cstdint>

namespace panel_abi::help {

inline constexpr uint32_t kPowerLever = 0xa019;
inline constexpr uint32_t kEngineRpm = 0xa020;
inline constexpr uint32_t kManifoldPressure = 0xa021;
inline constexpr uint32_t kOilTemperature = 0xa022;
inline constexpr uint32_t kOilPressure = 0xa023;
inline constexpr uint32_t kPropellerLever = 0xa024;
inline constexpr uint32_t kMixtureLever = 0xa025;
inline constexpr uint32_t kFuelFlow = 0xa031;
inline constexpr uint32_t kCylinderHeadTemperature = 0xa032;
inline constexpr uint32_t kSuction = 0xa036;
inline constexpr uint32_t kEngineMonitor = 0xa40f;
inline constexpr uint32_t kTransponderCode = 0xa70a;
inline constexpr uint32_t kTurbineInletTemperature = 0xab6f;

struct HelpText {
    uint32_t id;
    const char* text;
};

inline constexpr HelpText kHelpTexts[] = {
    {kPowerLever, "Power lever"},
    {kPropellerLever, "Propeller lever"},
    {kMixtureLever, "Mixture lever"},
    {kEngineRpm, "Engine RPM"},
    {kManifoldPressure, "Manifold pressure"},
    {kOilTemperature, "Oil temperature"},
    {kOilPressure, "Oil pressure"},
    {kFuelFlow, "Fuel flow"},
    {kCylinderHeadTemperature, "Cylinder head temperature"},
    {kSuction, "Suction"},
    {kTurbineInletTemperature, "Turbine inlet temperature"},
    {kEngineMonitor, "Engine monitor"},
    {kTransponderCode, "Transponder code"},
};

// The text for a help id; null for an id no gauge uses.
constexpr const char* help_text(uint32_t id) {
    for (const HelpText& entry : kHelpTexts)
        if (entry.id == id) return entry.text;
    return nullptr;
}

}  // namespace panel_abi::help
