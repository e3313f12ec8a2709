// The player's routine hooks: each forwards its phase to the host with the player's root.
#pragma once

#include "panel_abi/routine_hooks.h"
#include "radiocd.h"

namespace radio {

inline constexpr panel_abi::RoutineHooks module_hooks =
    panel_abi::ForwardingHooks<&radiocd_gauge.header>::hooks;

}  // namespace radio
