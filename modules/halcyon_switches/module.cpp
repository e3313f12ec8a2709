// The module descriptor: the one gauge of the halcyon_switches module.
#include "panel_abi/module.h"
#include "panel_abi/records.h"
#include "switch_panel.h"

GAUGE_EXPORT panel_abi::LinkageOf<1> Linkage;

panel_abi::LinkageOf<1> Linkage = {
    .module_id = panel_abi::kModuleId,
    .init = panel_abi::module_init,
    .deinit = panel_abi::module_deinit,
    .flags = 0,
    .status = 0,
    .module_version = panel_abi::kModuleVersion320,
    .gauges = {&halcyon_switches::switch_panel_gauge.header, nullptr},
};
