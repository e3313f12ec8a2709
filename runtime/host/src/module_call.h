// Every call the host makes into a placed gauge's code goes through here: it is skipped once
// the instance has faulted, and a call that faults marks the instance faulted and reports it.
#pragma once

#include "gauge_instance.h"
#include "guarded_call.h"
#include "panel_host/panel_host.h"

namespace panel_host {

struct PanelHost::ModuleCaller {
    PanelHost& host;
    GaugeInstance& instance;

    // True when the call ran and returned.
    template <typename Function>
    bool operator()(const char* call, Function&& function) const {
        if (instance.faulted) return false;
        const CallFault fault = guarded(host.options_.call_budget_ms, function);
        if (fault == CallFault::none) return true;
        host.gauge_faulted(instance, call, fault_cause_text(fault));
        return false;
    }
};

}  // namespace panel_host
