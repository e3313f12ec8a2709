// The lifecycle the host runs every placed gauge through: seven phases, three when the gauge
// is placed, three every panel frame and one when it is removed, each announced to the gauge
// callback by its service code immediately before it runs.
#pragma once

#include <cstdint>

namespace panel_abi {

enum LifecyclePhase : int {
    kPhaseBeforeInstall = 0,
    kPhaseInstall = 1,       // the oldest generation's hook hands over the mouse list
    kPhaseAfterInstall = 2,  // the last before the first frame
    kPhaseUpdate = 3,        // element variables refreshed, element callbacks called in pre-order
    kPhaseAfterUpdate = 4,
    kPhaseDraw = 5,          // every element that is not hidden drawn, in pre-order
    kPhaseTeardown = 6,      // the oldest generation's hook withdraws the mouse list first
};

constexpr int kPhaseCount = 7;

// The phases run once, in this order, when a gauge is placed, and those run every frame.
constexpr LifecyclePhase kPlacementPhases[] = {kPhaseBeforeInstall, kPhaseInstall, kPhaseAfterInstall};
constexpr LifecyclePhase kFramePhases[] = {kPhaseUpdate, kPhaseAfterUpdate, kPhaseDraw};

// The service code the gauge callback receives immediately before a phase: 2k before phase k
// (2 before install, 6 before every update, 12 before teardown).
constexpr int32_t gauge_code_before(LifecyclePhase phase) { return 2 * static_cast<int32_t>(phase); }

// The phases whose element-tree service and routine hook take the host's one argument.
constexpr bool phase_takes_argument(int phase) { return phase == kPhaseInstall || phase == kPhaseAfterUpdate; }

}  // namespace panel_abi
