// Simulator failure keys and the failure lists the gauges attach to their lit elements.
#pragma once

#include <cstdint>

#include "panel_abi/records.h"

namespace panel_abi::failure {

inline constexpr uint32_t kCompass = 0x05;          // the compass system
inline constexpr uint32_t kTransponder = 0x11;
inline constexpr uint32_t kElectrical = 0x14;       // main electrical power
inline constexpr uint32_t kAvionics = 0x15;         // avionics power

// The list almost every lit element carries: without main or avionics power it goes dark.
inline constexpr FailureRecord kElectricalBlank[] = {
    {.key = kElectrical, .action = kFailureActionBlank, .reserved = 0},
    {.key = kAvionics, .action = kFailureActionBlank, .reserved = 0},
    {.key = 0, .action = 0, .reserved = 0},
};

}  // namespace panel_abi::failure
