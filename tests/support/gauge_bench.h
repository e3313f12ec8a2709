// One panel host with a variable store of its own and no simulated aircraft: the bench every
// gauge test places its gauges on. A test sets tokens, runs frames, clicks, holds or drags at
// the gauge's named spots, collects the key events and window toggles the host sends, and
// reads the elements back.
//
// A gauge is named by its module and its name in the module, with a table of its spots: the
// points of its face a test touches (buttons, knob halves, lever strips), in the gauge's own
// design pixels. Each suite declares its gauges' tables; the bench looks a spot up by name
// in the table of the gauge that was placed.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "panel_abi/records.h"
#include "panel_abi/vocabulary.h"
#include "panel_host/panel_host.h"

namespace gauge_test {

// The vocabulary the tests name tokens, key events, failures, scales and help ids from.
namespace token = panel_abi::token;
namespace event = panel_abi::event;
namespace failure = panel_abi::failure;
namespace units = panel_abi::units;
namespace help = panel_abi::help;

using panel_host::ElementState;
using panel_host::HoverInfo;
using panel_host::InstanceId;
using panel_host::kNoInstance;
using panel_host::MouseButton;

// A point of a gauge's face, in its design pixels.
struct Point {
    int x;
    int y;
};

// A named point of a gauge's face.
struct Spot {
    const char* name;
    int x;
    int y;
    Point point() const { return {x, y}; }
};
std::ostream& operator<<(std::ostream& out, const Spot& spot);

// A gauge the tests place: the module it is built into (its name in this build, or the path of
// a module file: a name with a '/'), its name in that module, and its spots.
struct Gauge {
    const char* module;
    const char* name;
    std::span<const Spot> spots = {};
};

// A name fit for a parameterised test: the letters and digits of a label ("DIR left half"
// gives "DIRlefthalf").
std::string test_name(std::string_view label);

// A key event as the tests compare them.
struct Sent {
    uint32_t id;
    int32_t value;
    bool operator==(const Sent&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Sent& sent);
using Events = std::vector<Sent>;

// A panel window shown or hidden by a gauge.
struct WindowToggle {
    uint32_t window;
    bool visible;
    bool operator==(const WindowToggle&) const = default;
};
std::ostream& operator<<(std::ostream& out, const WindowToggle& toggle);
using WindowToggles = std::vector<WindowToggle>;

// Which element of a placed gauge a test reads: the first in pre-order that matches every
// field given. `name` says which one in failure messages.
inline constexpr int kAny = INT32_MIN;
struct ElementKey {
    const char* name;
    int depth = kAny;
    int kind = kAny;       // panel_abi::ElementKind
    int32_t picture = kAny;  // the element's image id
    int x = kAny;          // the element's position
    int y = kAny;
};
bool matches(const ElementKey& key, const ElementState& state);

struct BenchOptions {
    panel_host::PanelHostOptions host{};
    // Run every frame with the traps for division by zero, invalid operations and overflow
    // enabled: a gauge that raises one of them stops the test program with SIGFPE.
    bool trap_floating_point = false;
};

class GaugeBench {
public:
    explicit GaugeBench(BenchOptions options = {});
    virtual ~GaugeBench();
    GaugeBench(const GaugeBench&) = delete;
    GaugeBench& operator=(const GaugeBench&) = delete;

    // Load a module of this build, or a module file by its path (once); null, with the reason
    // in error(), when it cannot.
    panel_host::LoadedModule* load(const std::string& module);
    // Load the gauge's module if needed and place the gauge; kNoInstance, with the reason in
    // error(), when it cannot. A gauge placed while the bench has none becomes the bench's
    // own gauge(), which the calls without an instance act on.
    InstanceId place(const Gauge& gauge);
    // Code 12 and phase 6 for the instance; it is gone from the host afterwards, and the bench
    // has no gauge() when it was that one.
    void remove(InstanceId instance);
    InstanceId gauge() const { return first_; }
    const std::string& error() const { return error_; }

    // Tokens, in the form the vocabulary gives them.
    void set(uint32_t token, double value) { store_.set_number(token, value); }
    void set_bcd(uint32_t token, int64_t digits) { store_.set_integer(token, digits); }
    void set_text(uint32_t token, const std::string& text) { store_.set_text(token, text); }
    double number(uint32_t token) const { return store_.number(token); }

    // Simulator failures by key.
    void fail(uint32_t key, bool active = true) { host_.set_failure(key, active); }

    // One panel frame; a suite that runs its frames its own way (a tick count that moves
    // with them, say) overrides it, and holds and frames() follow.
    virtual void frame();
    void frames(int count);

    // The spot of that name on the instance's gauge; a failure, and a point no gauge has,
    // when its table has none.
    Spot spot(std::string_view name) const { return spot(first_, name); }
    Spot spot(InstanceId instance, std::string_view name) const;
    static Spot spot_of(const Gauge& gauge, std::string_view name);

    // A click: press and release at once, with no frame between.
    void click(std::string_view spot, MouseButton button = MouseButton::left) {
        click(first_, spot, button);
    }
    void click(InstanceId instance, std::string_view spot,
               MouseButton button = MouseButton::left);
    void click(const Spot& spot, MouseButton button = MouseButton::left) {
        click(first_, spot, button);
    }
    void click(InstanceId instance, const Spot& spot, MouseButton button = MouseButton::left);
    // Press, run the frames with the button held, release.
    void hold(std::string_view spot, int frames, MouseButton button = MouseButton::left) {
        hold(first_, spot, frames, button);
    }
    void hold(InstanceId instance, std::string_view spot, int frames,
              MouseButton button = MouseButton::left);
    // A left-button drag: press at the first point, move through the others, release.
    void drag(std::initializer_list<Point> path) { drag(first_, path); }
    void drag(InstanceId instance, std::initializer_list<Point> path);
    // The pointer's single steps, for what a click or a drag does not cover.
    void press(InstanceId instance, Point at, MouseButton button = MouseButton::left);
    void move(InstanceId instance, Point to);
    void release();

    HoverInfo hover(std::string_view spot) const { return hover(first_, spot); }
    HoverInfo hover(InstanceId instance, std::string_view spot) const;
    HoverInfo hover(const Spot& spot) const { return hover(first_, spot); }
    HoverInfo hover(InstanceId instance, const Spot& spot) const;

    // What the host sent since the last take.
    Events take_events();
    WindowToggles take_window_toggles();
    // Plays the simulator's part for key events a test needs answered: every reaction sees
    // each key event once it is recorded.
    void react(std::function<void(const Sent&)> reaction);

    // The instance's elements after its last frame, in pre-order.
    const std::vector<ElementState>& elements() const { return elements(first_); }
    const std::vector<ElementState>& elements(InstanceId instance) const;
    // The element the key names; a failure, and an empty state, when there is none.
    const ElementState& element(const ElementKey& key) const { return element(first_, key); }
    const ElementState& element(InstanceId instance, const ElementKey& key) const;
    // A text element's own buffer, as the gauge last wrote it; null when it has none.
    static char* text_buffer(const ElementState& state);
    static const panel_abi::TextString* text_record(const ElementState& state);

    panel_abi::ImageSize design_size() const { return design_size(first_); }
    panel_abi::ImageSize design_size(InstanceId instance) const;

    panel_host::PanelHost& host() { return host_; }
    const panel_host::PanelHost& host() const { return host_; }
    panel_variables::VariableStore& store() { return store_; }

private:
    BenchOptions options_;
    panel_variables::VariableStore store_;
    // What the host's sinks fill: they outlive the host, whose teardown may still send.
    Events events_;
    WindowToggles toggles_;
    std::vector<std::function<void(const Sent&)>> reactions_;
    std::string error_;
    panel_host::PanelHost host_;
    std::map<std::string, panel_host::LoadedModule*> modules_;
    std::map<InstanceId, Gauge> placed_;
    InstanceId first_ = kNoInstance;
};

// A test with one gauge placed on a bench of its own before it starts.
class GaugeTest : public ::testing::Test, public GaugeBench {
protected:
    explicit GaugeTest(const Gauge& gauge, BenchOptions options = {})
        : GaugeBench(options), gauge_(gauge) {}
    // Places the gauge (it runs no frame); the test fails when it cannot.
    void SetUp() override;

    // Another instance of the same gauge, or of another gauge; the test fails when it cannot.
    InstanceId place_another() { return place_another(gauge_); }
    InstanceId place_another(const Gauge& gauge);

private:
    Gauge gauge_;
};

}  // namespace gauge_test
