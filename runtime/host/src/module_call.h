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
        if (instance.guarded_pass) {
            // The pass this call belongs to is guarded as a whole.
            instance.current_call = call;
            function();
            return true;
        }
        const CallFault fault = guarded(host.options_.call_budget_ms, function);
        if (fault == CallFault::none) return true;
        host.gauge_faulted(instance, call, fault_cause_text(fault));
        return false;
    }

    // Runs `work`, which makes many calls through this caller (every element's callbacks in
    // a frame), under one guard and one budget instead of one each: a fault in any of them
    // ends the pass and is reported as that call's, as a guard of its own would report it.
    template <typename Work>
    void pass(const char* name, Work&& work) const {
        if (instance.faulted) return;
        if (instance.guarded_pass) {
            work();
            return;
        }
        instance.guarded_pass = true;
        instance.current_call = name;
        const CallFault fault = guarded(host.options_.call_budget_ms, work);
        instance.guarded_pass = false;
        if (fault != CallFault::none) host.gauge_faulted(instance, instance.current_call, fault_cause_text(fault));
    }
};

}  // namespace panel_host
