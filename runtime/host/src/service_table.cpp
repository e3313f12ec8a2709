// The host services at their slots. Module code reaches the host only through this table;
// each service acts on the host and gauge instance whose call is in progress.
#include "service_table.h"

#include "gauge_instance.h"
#include "panel_host/panel_host.h"

namespace panel_host {

namespace {

// thread_local, so each thread sees only the module call running on it.
thread_local PanelHost* current_host = nullptr;
thread_local GaugeInstance* current_instance = nullptr;

}  // namespace

// Scopes nest. Each one saves the host and instance it replaces and restores them on exit, so an
// inner call hands the outer call's context back when it ends.
ModuleCallScope::ModuleCallScope(PanelHost& host, GaugeInstance* instance)
    : previous_host_(current_host), previous_instance_(current_instance) {
    current_host = &host;
    current_instance = instance;
}

ModuleCallScope::~ModuleCallScope() {
    current_host = previous_host_;
    current_instance = previous_instance_;
}

PanelHost* active_host() { return current_host; }
GaugeInstance* active_instance() { return current_instance; }

struct PanelHost::Services {
    template <panel_abi::LifecyclePhase phase>
    static void GAUGE_CALL run_phase(panel_abi::Element*) {
        // The root a hook forwards may be another gauge's (shared hooks pass the first
        // gauge's root), so the instance being driven is always processed from its own tree.
        GaugeInstance* instance = current_instance;
        if (current_host == nullptr || instance == nullptr) return;
        // A forward counts only while run_phase is running this same phase and the phase has not
        // been served. Repeated forwards, forwards for another phase and forwards made outside a
        // phase are ignored.
        if (instance->running_phase != phase || instance->phase_served) return;
        instance->phase_served = true;
        // The current instance is processed, never the root the hook passed.
        current_host->process_phase(*instance, phase);
    }
    template <panel_abi::LifecyclePhase phase>
    static void GAUGE_CALL run_phase_with_argument(panel_abi::Element* root, uintptr_t) {
        // The argument is not used.
        run_phase<phase>(root);
    }

    static void GAUGE_CALL install_mouse_areas(panel_abi::MouseArea* list, panel_abi::GaugeHeader*,
                                               panel_abi::ImageSize*) {
        if (current_host == nullptr || current_instance == nullptr) return;
        // Installing only records the list; mouse input starts when the list is registered.
        current_instance->mouse_list = list;
    }
    static void GAUGE_CALL register_mouse_areas(panel_abi::MouseArea* list, panel_abi::GaugeHeader*) {
        if (current_host == nullptr || current_instance == nullptr) return;
        // Only the list that was installed can be registered; a null list or any other list is
        // ignored.
        if (current_instance->mouse_list == list && list != nullptr)
            current_instance->mouse_registered = true;
    }
    static void GAUGE_CALL unregister_mouse_areas(panel_abi::MouseArea* list, panel_abi::GaugeHeader*) {
        if (current_host == nullptr || current_instance == nullptr) return;
        if (current_instance->mouse_list == list) current_instance->mouse_registered = false;
    }
    // This returns 1 whenever a host is active, whether or not the window number was ever defined.
    static int32_t GAUGE_CALL panel_window_toggle(uint32_t number) {
        if (current_host == nullptr) return 0;
        current_host->toggle_window(number);
        return 1;
    }
    static int32_t GAUGE_CALL trigger_key_event(uint32_t id, int32_t value) {
        if (current_host == nullptr) return 0;
        current_host->send_key_event({id, value});
        return 1;
    }
    static void GAUGE_CALL show_message(const char* text) {
        if (current_host == nullptr) return;
        current_host->show_message(current_instance, text);
    }
    // Slots no gauge calls answer harmlessly rather than leaving a null to jump through.
    static int32_t unused_slot() { return 0; }
    static void GAUGE_CALL lookup_var(panel_abi::ModuleVariable* variable) {
        if (variable == nullptr) return;
        if (current_host == nullptr) {
            // Outside any module call, the variable reads 0.
            variable->value.number = 0.0;
            return;
        }
        current_host->store().refresh(*variable);
    }
};

panel_abi::HostServiceTable* service_table() {
    using namespace panel_abi;
    using S = PanelHost::Services;
    // Built once, on the first call, and shared by every host.
    static HostServiceTable table = [] {
        HostServiceTable built{};
        // Every slot first gets unused_slot, so slots not set below still have a target.
        for (ServiceEntry& entry : built.entries)
            entry = reinterpret_cast<ServiceEntry>(&S::unused_slot);
        auto put = [&built](uint32_t slot, auto function) {
            // slot_index turns a slot number into its index in entries.
            built.entries[slot_index(slot)] = reinterpret_cast<ServiceEntry>(function);
        };
        put(kSlotPhase0, static_cast<RunPhaseService>(&S::run_phase<kPhaseBeforeInstall>));
        // The slots for phases 1 and 4 take the argument form, as the oldest generation's phase1
        // and phase4 hooks do.
        put(kSlotPhase1, static_cast<RunPhaseWithArgService>(&S::run_phase_with_argument<kPhaseInstall>));
        put(kSlotPhase2, static_cast<RunPhaseService>(&S::run_phase<kPhaseAfterInstall>));
        put(kSlotPhase3, static_cast<RunPhaseService>(&S::run_phase<kPhaseUpdate>));
        put(kSlotPhase4, static_cast<RunPhaseWithArgService>(&S::run_phase_with_argument<kPhaseAfterUpdate>));
        put(kSlotPhase5, static_cast<RunPhaseService>(&S::run_phase<kPhaseDraw>));
        put(kSlotPhase6, static_cast<RunPhaseService>(&S::run_phase<kPhaseTeardown>));
        put(kSlotInstallMouseAreas, static_cast<InstallMouseAreasService>(&S::install_mouse_areas));
        put(kSlotRegisterMouseAreas, static_cast<MouseListService>(&S::register_mouse_areas));
        put(kSlotUnregisterMouseAreas, static_cast<MouseListService>(&S::unregister_mouse_areas));
        put(kSlotPanelWindowToggle, static_cast<PanelWindowToggleService>(&S::panel_window_toggle));
        put(kSlotTriggerKeyEvent, static_cast<TriggerKeyEventService>(&S::trigger_key_event));
        put(kSlotLookupVar, static_cast<LookupVarService>(&S::lookup_var));
        put(kSlotShowMessage, static_cast<ShowMessageService>(&S::show_message));
        return built;
    }();
    return &table;
}

}  // namespace panel_host
