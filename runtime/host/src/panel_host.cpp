// The host's lifecycle of placed gauges: install, frames, teardown.
#include "panel_host/panel_host.h"

#include <cstdio>
#include <cstring>
#include <set>

#include "element_update.h"
#include "gauge_instance.h"
#include "held_button.h"
#include "image_records.h"
#include "module_call.h"
#include "record_limits.h"
#include "service_table.h"

namespace panel_host {

using namespace panel_abi;

namespace {

// The elements of a tree in pre-order: an element, then each child with its own subtree.
// An element met twice (a cycle or a shared subtree) is visited only the first time.
void collect_pre_order(Element* element, int depth, std::set<Element*>& seen,
                       std::vector<ElementState>& out) {
    // The limits come from record_limits.h. A subtree deeper than kMostDepth is cut off, and
    // collection stops once kMostElements are held.
    if (element == nullptr || depth > kMostDepth || out.size() >= kMostElements) return;
    if (!seen.insert(element).second) return;
    ElementState state;
    state.element = element;
    state.depth = depth;
    state.kind = element->kind;
    out.push_back(state);
    if (element->children == nullptr) return;
    // The children are read up to the first null or kMostChildren, whichever comes first.
    for (int i = 0; i < kMostChildren && element->children[i] != nullptr; ++i)
        collect_pre_order(element->children[i], depth + 1, seen, out);
}

}  // namespace

// The variable store is held by reference, so it must outlive the host.
PanelHost::PanelHost(VariableStore& store, PanelHostOptions options)
    : store_(store), options_(options) {}

PanelHost::~PanelHost() {
    while (!instances_.empty()) remove(instances_.rbegin()->first);
    while (!modules_.empty()) modules_.pop_back();  // deinit, then unload, last loaded first
}

LoadedModule* PanelHost::load_module(const std::string& path, std::string* error) {
    // Paths are compared as given, so a second load of the same path returns the first module, and
    // a new call budget is not applied.
    for (auto& module : modules_)
        if (module->path() == path) return module.get();
    auto module = LoadedModule::open(path, options_.call_budget_ms, error);
    if (!module) return nullptr;
    modules_.push_back(std::move(module));
    return modules_.back().get();
}

InstanceId PanelHost::place(LoadedModule* module, const std::string& gauge_name, std::string* error) {
    if (module == nullptr) {
        if (error) *error = "no module";
        return kNoInstance;
    }
    GaugeHeader* header = module->find_gauge(gauge_name);
    if (header == nullptr) {
        if (error) *error = "module " + module->path() + " has no gauge named \"" + gauge_name + "\"";
        return kNoInstance;
    }
    // Only element_list[0] is used, as the gauge's root.
    if (!known_header_version(header->version) || header->element_list == nullptr ||
        header->element_list[0] == nullptr) {
        if (error) *error = "gauge \"" + gauge_name + "\" has no usable header";
        return kNoInstance;
    }

    auto instance = std::make_unique<GaugeInstance>();
    // Ids only grow, so a removed instance's id is not handed out again by this host.
    instance->id = next_instance_++;
    instance->module = module;
    instance->header = header;
    instance->gauge_name = gauge_name;
    instance->root = header->element_list[0];
    std::set<Element*> seen;
    // Because of the pre-order walk the root is the first element, so its image record, if it has
    // one, comes first; design_size relies on this.
    collect_pre_order(instance->root, 0, seen, instance->elements);

    // Each text gets its buffer and each static image its image record.
    for (ElementState& state : instance->elements) {
        if (state.kind == kTextString) {
            auto buffer = std::make_unique<std::array<char, kTextBufferBytes>>();
            // Zero-filled, so each text reads as empty until its first update.
            buffer->fill('\0');
            instance->text_buffers.emplace_back(reinterpret_cast<TextString*>(state.element),
                                                std::move(buffer));
        } else if (state.kind == kStaticImage) {
            auto record = std::make_unique<ImageRecord>();
            record->host_tag = 0;
            record->size = bitmap_size(*module, state.element->image_id);
            instance->image_records.emplace_back(reinterpret_cast<StaticImage*>(state.element),
                                                 std::move(record));
        }
    }
    // Newer generations take the mouse list from the header. The oldest generation hands its list
    // over through install_mouse_areas while its hooks run.
    if (!instance->oldest_generation()) instance->mouse_list = header->mouse_list;

    // The reference stays valid after the move, because the map takes over the pointer and the
    // instance stays where it is.
    GaugeInstance& placed = *instance;
    instances_[placed.id] = std::move(instance);
    // The instance is in the map before its placement phases run, so find() and the services
    // already see it.
    for (LifecyclePhase phase : kPlacementPhases) enter_phase(placed, phase);
    return placed.id;
}

void PanelHost::remove(InstanceId id) {
    GaugeInstance* instance = find(id);
    if (instance == nullptr) return;
    // A faulted instance is not called again, not even to say goodbye.
    enter_phase(*instance, kPhaseTeardown);
    instance->mouse_registered = false;
    // A hold on the removed instance is dropped, so repeat_held_button never reaches its area
    // record again.
    if (held_ && held_->instance == id) held_.reset();
    instances_.erase(id);
}

void PanelHost::run_frame() {
    // Repeats fire before any instance's frame phases. Faulted instances get no phases at all.
    repeat_held_button();
    for (auto& [id, instance] : instances_) {
        if (instance->faulted) continue;
        for (LifecyclePhase phase : kFramePhases) enter_phase(*instance, phase);
    }
}

// The gauge callback hears the phase's code first, then the phase runs.
void PanelHost::enter_phase(GaugeInstance& instance, LifecyclePhase phase) {
    // Send the code first, then run the phase.
    send_gauge_code(instance, phase);
    run_phase(instance, phase);
}

// Text buffers and image records are the instance's own, while the element records are the
// module's static data shared by every instance of the gauge: they are written in before
// every call made for the instance.
void PanelHost::bind(GaugeInstance& instance) {
    for (auto& [text, buffer] : instance.text_buffers) text->buffer = buffer->data();
    for (auto& [image, record] : instance.image_records) image->image = record.get();
}

void PanelHost::send_gauge_code(GaugeInstance& instance, LifecyclePhase phase) {
    // The oldest generation never hears gauge codes, nor does a faulted instance or a header
    // without a callback.
    if (instance.faulted || instance.oldest_generation() || instance.header->gauge_callback == nullptr)
        return;
    ModuleCallScope scope(*this, &instance);
    bind(instance);
    // Named by the code sent, as a fault reports the call.
    static const char* const kCallNames[kPhaseCount] = {"gauge callback 0", "gauge callback 2", "gauge callback 4",
                                                        "gauge callback 6", "gauge callback 8", "gauge callback 10",
                                                        "gauge callback 12"};
    const int32_t code = gauge_code_before(phase);
    GaugeHeader* header = instance.header;
    // The header and code are captured by value.
    ModuleCaller{*this, instance}(kCallNames[phase], [header, code] { header->gauge_callback(header, code, 0); });
}

void PanelHost::run_phase(GaugeInstance& instance, LifecyclePhase phase) {
    if (instance.faulted) return;
    ModuleCallScope scope(*this, &instance);
    bind(instance);
    // running_phase and phase_served let the phase services accept exactly one forward, and only
    // for this phase, while the hook runs.
    instance.running_phase = phase;
    instance.phase_served = false;
    if (instance.oldest_generation()) {
        // The oldest generation's hooks forward each phase back to the host (and hand over
        // the mouse list); a hook that is missing or does not forward still gets the work done.
        const RoutineHooks& hooks = instance.header->hooks;
        // The oldest generation's argument-taking hooks receive the instance id.
        const uintptr_t argument = static_cast<uintptr_t>(instance.id);
        static const char* const kHookNames[kPhaseCount] = {"phase 0 hook", "phase 1 hook", "phase 2 hook",
                                                            "phase 3 hook", "phase 4 hook", "phase 5 hook",
                                                            "phase 6 hook"};
        const ModuleCaller call{*this, instance};
        const char* name = kHookNames[phase];
        switch (phase) {
        case kPhaseBeforeInstall: if (hooks.phase0) call(name, [&] { hooks.phase0(); }); break;
        case kPhaseInstall: if (hooks.phase1) call(name, [&] { hooks.phase1(argument); }); break;
        case kPhaseAfterInstall: if (hooks.phase2) call(name, [&] { hooks.phase2(); }); break;
        case kPhaseUpdate: if (hooks.phase3) call(name, [&] { hooks.phase3(); }); break;
        case kPhaseAfterUpdate: if (hooks.phase4) call(name, [&] { hooks.phase4(argument); }); break;
        case kPhaseDraw: if (hooks.phase5) call(name, [&] { hooks.phase5(); }); break;
        case kPhaseTeardown: if (hooks.phase6) call(name, [&] { hooks.phase6(); }); break;
        }
    }
    // When no hook forwarded, including every newer-generation instance, the host does the phase's
    // work itself. Nothing more runs once a hook has faulted.
    if (!instance.phase_served && !instance.faulted) {
        instance.phase_served = true;
        process_phase(instance, phase);
    }
    // -1 marks that no phase is running, so a forward arriving outside run_phase is ignored.
    instance.running_phase = -1;
}

void PanelHost::process_phase(GaugeInstance& instance, LifecyclePhase phase) {
    if (instance.faulted) return;
    switch (phase) {
    case kPhaseInstall:
        // Newer generations are registered at install when their header has a mouse list. The
        // oldest generation registers through the register_mouse_areas service instead.
        if (!instance.oldest_generation() && instance.mouse_list != nullptr)
            instance.mouse_registered = true;
        break;
    case kPhaseUpdate: {
        const ModuleCaller call{*this, instance};
        const bool oldest = instance.oldest_generation();
        call.pass("element update", [&] {
            // The whole update pass, every element included, runs as a single call named "element
            // update".
            for (ElementState& state : instance.elements) update_element(store_, state, oldest, call);
        });
        break;
    }
    case kPhaseDraw:
        // Each element's drawn state is settled against the failures currently active.
        for (ElementState& state : instance.elements) mark_drawn(state, active_failures_);
        break;
    case kPhaseTeardown:
        if (!instance.oldest_generation()) instance.mouse_registered = false;
        break;
    default: break;
    }
}

void PanelHost::gauge_faulted(GaugeInstance& instance, const char* call, const char* cause) {
    // Only the first fault counts; later ones neither change state nor reach the sink.
    if (instance.faulted) return;
    instance.faulted = true;
    instance.module->stay_mapped();
    // Mouse input stops and every element is marked failed and undrawn. With no sink, the fault is
    // recorded without being reported.
    instance.mouse_registered = false;
    instance.running_phase = -1;
    for (ElementState& state : instance.elements) {
        state.failed = true;
        state.drawn = false;
    }
    if (!fault_sink_) return;
    GaugeFault fault;
    fault.module = instance.module->path();
    fault.gauge = instance.gauge_name;
    fault.instance = instance.id;
    fault.call = call;
    fault.cause = cause;
    fault_sink_(fault);
}

void PanelHost::on_gauge_fault(std::function<void(const GaugeFault&)> sink) { fault_sink_ = std::move(sink); }

bool PanelHost::faulted(InstanceId id) const {
    GaugeInstance* instance = find(id);
    return instance != nullptr && instance->faulted;
}

void PanelHost::send_key_event(const KeyEvent& event) {
    if (key_sink_) key_sink_(event);
}

// A null text is dropped. The gauge name and text are each cut at kMostMessageBytes.
void PanelHost::show_message(const GaugeInstance* instance, const char* text) {
    if (text == nullptr) return;
    HostMessage message;
    if (instance != nullptr) message.instance = instance->id;
    if (instance != nullptr && instance->header->name != nullptr)
        message.gauge.assign(instance->header->name, strnlen(instance->header->name, kMostMessageBytes));
    message.text.assign(text, strnlen(text, kMostMessageBytes));
    if (message_observer_) {
        message_observer_(message);
        return;
    }
    // Without an observer the message goes to stderr as "gauge: text", with an empty gauge name
    // when there is no instance.
    std::fprintf(stderr, "%s: %s\n", message.gauge.c_str(), message.text.c_str());
}

void PanelHost::set_failure(uint32_t key, bool active) {
    // A set, so activating a key twice or clearing one never set does no harm.
    if (active)
        active_failures_.insert(key);
    else
        active_failures_.erase(key);
}

// This overwrites any earlier visibility and does not notify the window observer.
void PanelHost::define_window(uint32_t number, bool visible) { windows_[number] = visible; }

bool PanelHost::window_visible(uint32_t number) const {
    auto found = windows_.find(number);
    // An unknown number reads as hidden.
    return found != windows_.end() && found->second;
}

bool PanelHost::toggle_window(uint32_t number) {
    // Toggling an undefined number defines it as visible. The observer hears every toggle.
    const bool visible = !window_visible(number);
    windows_[number] = visible;
    if (window_observer_) window_observer_(number, visible);
    return visible;
}

void PanelHost::on_key_event(std::function<void(const KeyEvent&)> sink) { key_sink_ = std::move(sink); }

void PanelHost::on_window_toggle(std::function<void(uint32_t, bool)> observer) {
    window_observer_ = std::move(observer);
}

void PanelHost::on_message(std::function<void(const HostMessage&)> observer) {
    message_observer_ = std::move(observer);
}

const std::vector<ElementState>& PanelHost::elements(InstanceId id) const {
    // The static empty vector keeps the returned reference valid for unknown ids.
    static const std::vector<ElementState> none;
    GaugeInstance* instance = find(id);
    return instance != nullptr ? instance->elements : none;
}

const GaugeHeader* PanelHost::header(InstanceId id) const {
    GaugeInstance* instance = find(id);
    return instance != nullptr ? instance->header : nullptr;
}

ImageSize PanelHost::design_size(InstanceId id) const {
    GaugeInstance* instance = find(id);
    // The design size is the size of the root's own image record, found first because of the
    // pre-order walk. It is 0 x 0 when the root is not a static image.
    if (instance == nullptr || instance->image_records.empty() ||
        instance->image_records.front().first != reinterpret_cast<StaticImage*>(instance->root))
        return {0, 0};
    return instance->image_records.front().second->size;
}

const LoadedModule* PanelHost::module_of(InstanceId id) const {
    GaugeInstance* instance = find(id);
    return instance != nullptr ? instance->module : nullptr;
}

const panel_abi::ResourceDirectory* PanelHost::resources_of(InstanceId id) const {
    const LoadedModule* module = module_of(id);
    return module != nullptr ? module->resources() : nullptr;
}

bool PanelHost::has_instance(InstanceId id) const { return find(id) != nullptr; }

// Though const, this returns a mutable instance, which the const accessors and hover rely on.
GaugeInstance* PanelHost::find(InstanceId id) const {
    auto found = instances_.find(id);
    return found != instances_.end() ? found->second.get() : nullptr;
}

}  // namespace panel_host
