// The module descriptor: the gauges of the autoflight module in their fixed order, the three
// altitude preselectors, the autopilot head and the remote annunciator. The first gauge
// listed also supplies the routine hooks all five share (module_hooks.h).
#include "annunciator.h"
#include "autopilot.h"
#include "panel_abi/module.h"
#include "panel_abi/records.h"
#include "preselector.h"

GAUGE_EXPORT panel_abi::LinkageOf<5> Linkage;

panel_abi::LinkageOf<5> Linkage = {
    .module_id = panel_abi::kModuleId,
    .init = panel_abi::module_init,
    .deinit = panel_abi::module_deinit,
    .flags = 0,
    .status = 0,
    .module_version = panel_abi::kModuleVersion320,
    .gauges = {&autoflight::altpreselector_gauge.header, &autoflight::vcaltpreselector_gauge.header,
               &autoflight::altpreselectornosnd_gauge.header, &autoflight::autopilot_gauge.header,
               &autoflight::annunciator_gauge.header, nullptr},
};
