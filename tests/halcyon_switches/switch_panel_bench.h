// The switch panel placed on a panel host with a variable store of its own and no aircraft:
// tokens in, frames, clicks and hovers, key events and element states out.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "panel_abi/vocabulary.h"
#include "panel_host/panel_host.h"

namespace switches_test {

namespace token = panel_abi::token;
namespace event = panel_abi::event;

// One switch of the panel: its label, a point on its button (design pixels), the key event
// a click sends, the token its picture follows and its place in the element chain.
struct Switch {
    const char* label;
    int x;
    int y;
    uint32_t key_event;
    uint32_t state_token;
    int element;  // pre-order index: 0 is the panel
};
std::ostream& operator<<(std::ostream& out, const Switch& panel_switch);
// The label as a test name: letters only.
std::string test_name(const Switch& panel_switch);

inline constexpr Switch kSwitches[] = {
    {"BATTERY", 120, 66, event::kToggleBattery, token::kBatterySwitch, 1},
    {"ALTERNATOR", 120, 161, event::kToggleAlternator, token::kAlternatorSwitch, 2},
    {"AVIONICS", 120, 251, event::kToggleAvionics, token::kAvionicsSwitch, 3},
    {"PANEL LIGHTS", 85, 376, event::kTogglePanelLights, token::kPanelLights, 4},
    {"FUEL PUMP", 250, 376, event::kToggleFuelPump, token::kFuelPumpSwitch, 5},
};

struct Sent {
    uint32_t id;
    int32_t value;
    bool operator==(const Sent&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Sent& sent);
using Events = std::vector<Sent>;

// A host with the switch panel placed from the given module file.
class SwitchPanelBench {
public:
    explicit SwitchPanelBench(const std::string& module_file);
    ~SwitchPanelBench();

    bool placed() const { return panel_ != panel_host::kNoInstance; }
    const std::string& error() const { return error_; }

    void set(uint32_t token, double value) { store_.set_number(token, value); }
    void frame() { host_.run_frame(); }
    void fail(uint32_t key, bool active) { host_.set_failure(key, active); }
    void click(int x, int y);
    panel_host::HoverInfo hover(int x, int y) const { return host_.hover(panel_, x, y); }
    // The key events sent since the last call.
    Events take_events();
    const std::vector<panel_host::ElementState>& elements() const { return host_.elements(panel_); }
    int icon_case(const Switch& panel_switch) const { return elements().at(panel_switch.element).icon_case; }
    // Tears the panel down (gauge callback code 12).
    void remove();

private:
    panel_variables::VariableStore store_;
    panel_host::PanelHost host_{store_};
    panel_host::InstanceId panel_ = panel_host::kNoInstance;
    std::string error_;
    Events events_;
};

}  // namespace switches_test
