/*
 * Loads a gauge module with the dynamic loader, tests its Linkage and ImportTable records against
 * the module's mapped image before reading them further, publishes the host's service table into
 * the import record and runs the init routine under a guard and the call budget. The destructor
 * runs deinit under the same budget and then closes the library unless it was asked to stay
 * mapped. Gauges are found by name in the table held in the Linkage record.
 */
#include "loaded_module.h"

#include <dlfcn.h>

#include <cstddef>
#include <cstring>

#include "guarded_call.h"
#include "module_image.h"
#include "module_validation.h"
#include "panel_abi/services.h"
#include "record_limits.h"
#include "service_table.h"

namespace panel_host {

namespace {

// Points at the gauges field by its offset from the record's start, so the table entries are read
// where they lie in the record.
panel_abi::GaugeHeader* const* gauge_list(panel_abi::Linkage* linkage) {
    auto* base = reinterpret_cast<char*>(linkage) + offsetof(panel_abi::Linkage, gauges);
    return reinterpret_cast<panel_abi::GaugeHeader* const*>(base);
}

}  // namespace

std::unique_ptr<LoadedModule> LoadedModule::open(const std::string& path, int call_budget_ms,
                                                 std::string* error) {
    std::unique_ptr<LoadedModule> module(new LoadedModule());
    module->path_ = path;
    // RTLD_NOW resolves every symbol at load, so a missing import fails here rather than in a
    // later call; RTLD_LOCAL keeps the module's symbols out of lookups made for other libraries.
    module->handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module->handle_ == nullptr) {
        const char* reason = dlerror();
        if (error) *error = std::string("cannot load module ") + path + ": " + (reason ? reason : "unknown error");
        return nullptr;
    }
    // Both records are found by symbol name; either may be absent, which is reported below as not
    // a gauge module.
    module->linkage_ = static_cast<panel_abi::Linkage*>(dlsym(module->handle_, "Linkage"));
    auto* import = static_cast<panel_abi::ImportTable*>(dlsym(module->handle_, "ImportTable"));
    const ModuleImage image = ModuleImage::of(module->handle_);
    // Clearing linkage_ makes the destructor, which runs as the unique_ptr goes, skip the deinit
    // routine of a refused module while still closing its handle.
    const auto refuse = [&](const std::string& fault) {
        if (error) *error = "module " + path + " refused: " + fault;
        module->linkage_ = nullptr;
        return nullptr;
    };
    // Only a uint32_t's worth is tested here, enough for the id comparison below;
    // module_records_fault tests the rest.
    if (module->linkage_ != nullptr && !image.holds(module->linkage_, sizeof(uint32_t)))
        return refuse("Linkage lies outside the module");
    if (import != nullptr && !image.holds(import, sizeof(panel_abi::ImportTable)))
        return refuse("ImportTable lies outside the module");
    // The ids are compared only after both records are known to lie inside the module.
    if (module->linkage_ == nullptr || import == nullptr ||
        module->linkage_->module_id != panel_abi::kModuleId ||
        import->panel.id != panel_abi::kImportPanelServices) {
        if (error) *error = "not a gauge module (no valid Linkage and ImportTable): " + path;
        module->linkage_ = nullptr;
        return nullptr;
    }
    const std::string fault = module_records_fault(image, module->linkage_);
    if (!fault.empty()) return refuse(fault);
    module->resources_ = static_cast<const panel_abi::ResourceDirectory*>(
        dlsym(module->handle_, PANEL_RESOURCE_DIRECTORY_SYMBOL));
    module->call_budget_ms_ = call_budget_ms;
    // The service table goes in before any call into the module.
    import->panel.services = service_table();
    // The routine is copied out so the lambda captures a plain function pointer rather than the
    // record.
    if (panel_abi::ModuleRoutine init = module->linkage_->init; init != nullptr) {
        const CallFault init_fault = guarded(call_budget_ms, [init] { init(); });
        if (init_fault != CallFault::none) {
            // Its deinit routine is not called: the module is left as it is and unloaded.
            return refuse(std::string("init routine faulted (") + fault_cause_text(init_fault) + ")");
        }
    }
    return module;
}

LoadedModule::~LoadedModule() {
    // A module whose dlopen failed has nothing to deinit or close.
    if (handle_ == nullptr) return;
    // linkage_ is null for a refused module, so only an accepted one reaches its deinit routine.
    if (linkage_ != nullptr && linkage_->module_id == panel_abi::kModuleId &&
        linkage_->deinit != nullptr) {
        const panel_abi::ModuleRoutine deinit = linkage_->deinit;
        // A deinit routine that faults only loses its own clean-up.
        guarded(call_budget_ms_, [deinit] { deinit(); });
    }
    // Unloading runs the module's own destructors under the loader's lock: one that waits for
    // a thread of the module still loading a library of its own would wait for ever.
    if (!stay_mapped_) dlclose(handle_);
}

panel_abi::GaugeHeader* LoadedModule::find_gauge(const std::string& name) const {
    panel_abi::GaugeHeader* const* gauges = gauge_list(linkage_);
    // Stops at the first null entry or after kMostGaugesPerModule entries, the bound
    // module_records_fault holds the table to; a name that appears twice matches its first entry.
    for (int i = 0; i < kMostGaugesPerModule && gauges[i] != nullptr; ++i) {
        const char* gauge_name = gauges[i]->name;
        if (gauge_name != nullptr && name == gauge_name) return gauges[i];
    }
    return nullptr;
}

}  // namespace panel_host
