/*
 * Implements the gauge bench, which owns a variable store and a panel host. The constructor hooks
 * the host's key-event and window-toggle callbacks into vectors that tests drain with the take_
 * calls. Modules are loaded once and cached under the name given. Each placed gauge is kept by
 * instance, so a spot name can be turned into design-pixel coordinates before a press, move or
 * release goes to the host. The first gauge placed becomes the default instance for the overloads
 * that take none. Frames can run with floating-point traps on, and GaugeTest places its gauge in
 * SetUp.
 */
#include "gauge_bench.h"

#include <cfenv>
#include <cctype>

#include "module_path.h"

namespace gauge_test {

namespace {

// Inexact and underflow are left untrapped, since ordinary arithmetic raises them.
constexpr int kTrappedExceptions = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

// Enables the traps for its lifetime and then restores the ones that were enabled before.
class FloatingPointTraps {
public:
    // Saves the set of enabled traps and clears pending flags before enabling the new ones, so
    // only what runs inside the scope is caught.
    FloatingPointTraps() : before_(fegetexcept()) {
        std::feclearexcept(FE_ALL_EXCEPT);
        feenableexcept(kTrappedExceptions);
    }
    // feenableexcept only adds traps, so everything is switched off first; after that, exactly the
    // saved set is turned back on.
    ~FloatingPointTraps() {
        fedisableexcept(FE_ALL_EXCEPT);
        feenableexcept(before_);
    }
    FloatingPointTraps(const FloatingPointTraps&) = delete;
    FloatingPointTraps& operator=(const FloatingPointTraps&) = delete;

private:
    int before_;
};

// A point outside every gauge, for a spot a table does not have.
constexpr int kNowhere = -100000;

}  // namespace

std::ostream& operator<<(std::ostream& out, const Spot& spot) { return out << spot.name; }

// The cast to unsigned char keeps isalnum defined for bytes above 127. For example, "N1 / N2"
// gives "N1N2".
std::string test_name(std::string_view label) {
    std::string name;
    for (char c : label)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

// Prints the id and value in hex and then the value in decimal. A value of -1 prints as 0xffffffff
// (-1). std::dec is restored so the stream is not left in hex.
std::ostream& operator<<(std::ostream& out, const Sent& sent) {
    return out << "{0x" << std::hex << sent.id << ", 0x" << sent.value << std::dec << " ("
               << sent.value << ")}";
}

std::ostream& operator<<(std::ostream& out, const WindowToggle& toggle) {
    return out << "{" << toggle.window << (toggle.visible ? ", shown}" : ", hidden}");
}

// A field left at kAny matches anything. Depth and kind come from the state itself. Picture and
// position need the element record, so a state with no element matches only a key that leaves all
// three unset.
bool matches(const ElementKey& key, const ElementState& state) {
    if (key.depth != kAny && state.depth != key.depth) return false;
    if (key.kind != kAny && state.kind != key.kind) return false;
    if (state.element == nullptr) return key.picture == kAny && key.x == kAny && key.y == kAny;
    if (key.picture != kAny && state.element->image_id != key.picture) return false;
    if (key.x != kAny && state.element->position.x != key.x) return false;
    if (key.y != kAny && state.element->position.y != key.y) return false;
    return true;
}

// host_ is declared after store_ and the sink vectors, so it is built after them and destroyed
// before them. Each key event is recorded first and then passed to every reaction in the order
// they were added.
GaugeBench::GaugeBench(BenchOptions options) : options_(options), host_(store_, options.host) {
    host_.on_key_event([this](const panel_abi::KeyEvent& event) {
        const Sent sent{event.id, event.value};
        events_.push_back(sent);
        for (const auto& reaction : reactions_) reaction(sent);
    });
    host_.on_window_toggle(
        [this](uint32_t number, bool visible) { toggles_.push_back({number, visible}); });
}

// A reaction may reach into a derived test that is already gone: none runs while the host
// tears its gauges down.
GaugeBench::~GaugeBench() { reactions_.clear(); }

// The cache key is the string as given. A name containing '/' is used as a path, and any other
// name is resolved by module_path. A failed load is not cached, so a later call tries again.
panel_host::LoadedModule* GaugeBench::load(const std::string& module) {
    auto loaded = modules_.find(module);
    if (loaded != modules_.end()) return loaded->second;
    const std::string file = module.find('/') != std::string::npos ? module : module_path(module);
    panel_host::LoadedModule* opened = host_.load_module(file, &error_);
    if (opened != nullptr) modules_[module] = opened;
    return opened;
}

// The gauge is recorded under its instance so spot() can find its table. Only the first successful
// placement, or the first after the default was removed, becomes first_.
InstanceId GaugeBench::place(const Gauge& gauge) {
    panel_host::LoadedModule* module = load(gauge.module);
    if (module == nullptr) return kNoInstance;
    const InstanceId instance = host_.place(module, gauge.name, &error_);
    if (instance == kNoInstance) return kNoInstance;
    placed_[instance] = gauge;
    if (first_ == kNoInstance) first_ = instance;
    return instance;
}

// Removing the default instance clears first_, so the next place() becomes the default.
void GaugeBench::remove(InstanceId instance) {
    host_.remove(instance);
    if (instance == first_) first_ = kNoInstance;
}

// The traps object's lifetime covers exactly one run_frame, and the previous traps are restored
// when it goes out of scope.
void GaugeBench::frame() {
    if (!options_.trap_floating_point) {
        host_.run_frame();
        return;
    }
    FloatingPointTraps traps;
    host_.run_frame();
}

void GaugeBench::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

// An unknown instance is reported as a test failure. The returned point lies outside every gauge,
// so the pointer call that follows hits nothing instead of some real button.
Spot GaugeBench::spot(InstanceId instance, std::string_view name) const {
    auto placed = placed_.find(instance);
    if (placed != placed_.end()) return spot_of(placed->second, name);
    ADD_FAILURE() << "no gauge placed as instance " << instance << " for the spot \"" << name
                  << "\"";
    return {"nowhere", kNowhere, kNowhere};
}

// Returns the first spot in the table with that name.
Spot GaugeBench::spot_of(const Gauge& gauge, std::string_view name) {
    for (const Spot& spot : gauge.spots)
        if (name == spot.name) return spot;
    ADD_FAILURE() << gauge.name << " has no spot named \"" << name << "\"";
    return {"nowhere", kNowhere, kNowhere};
}

void GaugeBench::click(InstanceId instance, std::string_view name, MouseButton button) {
    click(instance, spot(instance, name), button);
}

// Press and release go out back to back, so the gauge sees the click with no frame between.
void GaugeBench::click(InstanceId instance, const Spot& spot, MouseButton button) {
    host_.mouse_press(instance, spot.x, spot.y, button);
    host_.mouse_release();
}

// frames() calls the virtual frame(), so a suite's own frame override also runs while the button
// is held.
void GaugeBench::hold(InstanceId instance, std::string_view name, int count,
                      MouseButton button) {
    const Spot at = spot(instance, name);
    host_.mouse_press(instance, at.x, at.y, button);
    frames(count);
    host_.mouse_release();
}

// The first point presses the left button and every later point moves. A single point is a plain
// press and release, and an empty path only releases.
void GaugeBench::drag(InstanceId instance, std::initializer_list<Point> path) {
    bool pressed = false;
    for (const Point& point : path) {
        if (!pressed)
            host_.mouse_press(instance, point.x, point.y, MouseButton::left);
        else
            host_.mouse_move(instance, point.x, point.y);
        pressed = true;
    }
    host_.mouse_release();
}

void GaugeBench::press(InstanceId instance, Point at, MouseButton button) {
    host_.mouse_press(instance, at.x, at.y, button);
}

void GaugeBench::move(InstanceId instance, Point to) { host_.mouse_move(instance, to.x, to.y); }

void GaugeBench::release() { host_.mouse_release(); }

HoverInfo GaugeBench::hover(InstanceId instance, std::string_view name) const {
    return hover(instance, spot(instance, name));
}

HoverInfo GaugeBench::hover(InstanceId instance, const Spot& spot) const {
    return host_.hover(instance, spot.x, spot.y);
}

// Swapping hands over the events and leaves the bench's list empty, so each take returns only what
// arrived since the previous one.
Events GaugeBench::take_events() {
    Events taken;
    taken.swap(events_);
    return taken;
}

WindowToggles GaugeBench::take_window_toggles() {
    WindowToggles taken;
    taken.swap(toggles_);
    return taken;
}

void GaugeBench::react(std::function<void(const Sent&)> reaction) {
    reactions_.push_back(std::move(reaction));
}

const std::vector<ElementState>& GaugeBench::elements(InstanceId instance) const {
    return host_.elements(instance);
}

// Searches the instance's elements in pre-order for the first match. When none matches, it returns
// a default-constructed static state whose reference stays valid for the caller.
const ElementState& GaugeBench::element(InstanceId instance, const ElementKey& key) const {
    for (const ElementState& state : host_.elements(instance))
        if (matches(key, state)) return state;
    ADD_FAILURE() << "no element " << key.name;
    static const ElementState none;
    return none;
}

// The element pointer is reinterpreted as a TextString record only when the state's kind is
// kTextString; any other kind, or a missing element, gives null.
const panel_abi::TextString* GaugeBench::text_record(const ElementState& state) {
    if (state.element == nullptr || state.kind != panel_abi::kTextString) return nullptr;
    return reinterpret_cast<const panel_abi::TextString*>(state.element);
}

char* GaugeBench::text_buffer(const ElementState& state) {
    const panel_abi::TextString* record = text_record(state);
    return record != nullptr ? record->buffer : nullptr;
}

panel_abi::ImageSize GaugeBench::design_size(InstanceId instance) const {
    return host_.design_size(instance);
}

// The ASSERT ends the test at SetUp when the gauge cannot be placed, and error() gives the host's
// reason.
void GaugeTest::SetUp() {
    ASSERT_NE(place(gauge_), kNoInstance) << error();
}

// Uses EXPECT rather than ASSERT because the function returns a value; on failure the caller gets
// kNoInstance and the test goes on.
InstanceId GaugeTest::place_another(const Gauge& gauge) {
    const InstanceId instance = place(gauge);
    EXPECT_NE(instance, kNoInstance) << error();
    return instance;
}

}  // namespace gauge_test
