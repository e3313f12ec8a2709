// A gauge module loaded into the host: its library handle, descriptor and import record.
#pragma once

#include <memory>
#include <string>

#include "panel_abi/records.h"
#include "panel_abi/resources.h"

namespace panel_host {

class LoadedModule {
public:
    // Open the library, check that it is a gauge module, publish the service table into its
    // import record and call its init routine. Null with a one-line reason when any step
    // fails: the records are checked (they lie inside the module, their generations are
    // known, their names end) before anything in the module is called, and an init routine
    // that faults or overruns `call_budget_ms` refuses the module.
    static std::unique_ptr<LoadedModule> open(const std::string& path, int call_budget_ms, std::string* error);
    ~LoadedModule();  // calls the deinit routine, then unloads unless it must stay mapped

    // One of its gauges faulted: its code may still be running on threads of its own (a call
    // abandoned mid-way, a start-up the gauge began), so it is never unloaded; it goes with
    // the process, whose exit runs its clean-up without holding the loader's lock.
    void stay_mapped() { stay_mapped_ = true; }

    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    const std::string& path() const { return path_; }
    // The gauge of that exact name, or null.
    panel_abi::GaugeHeader* find_gauge(const std::string& name) const;
    // The Linux resource directory, or null when the module carries no pictures.
    const panel_abi::ResourceDirectory* resources() const { return resources_; }

private:
    LoadedModule() = default;

    std::string path_;
    void* handle_ = nullptr;
    panel_abi::Linkage* linkage_ = nullptr;
    const panel_abi::ResourceDirectory* resources_ = nullptr;
    int call_budget_ms_ = 0;
    bool stay_mapped_ = false;
};

}  // namespace panel_host
