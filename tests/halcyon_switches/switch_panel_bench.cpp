/*
 * Carries out the bench the header declares. The constructor first sends every key event the host
 * raises into events_. It then loads the module file and places its halcyon_switches gauge,
 * skipping the placing when the module does not load, so panel_ keeps kNoInstance and placed() is
 * false. Both steps write into error_, and every other member acts on that one instance.
 */
#include "switch_panel_bench.h"

#include <cctype>
#include <cstdio>

namespace switches_test {

std::ostream& operator<<(std::ostream& out, const Switch& panel_switch) { return out << panel_switch.label; }

std::string test_name(const Switch& panel_switch) {
    std::string name;
    for (const char* c = panel_switch.label; *c != '\0'; ++c)
        if (std::isalpha(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

std::ostream& operator<<(std::ostream& out, const Sent& sent) {
    char id[16];
    // With %x an id such as 0x1A prints as 0x1a; the 16-byte buffer holds "0x", eight hex digits
    // and the terminator.
    std::snprintf(id, sizeof id, "0x%x", sent.id);
    return out << "{" << id << ", " << sent.value << "}";
}

SwitchPanelBench::SwitchPanelBench(const std::string& module_file) {
    host_.on_key_event([this](const panel_abi::KeyEvent& event) { events_.push_back({event.id, event.value}); });
    panel_host::LoadedModule* module = host_.load_module(module_file, &error_);
    if (module != nullptr) panel_ = host_.place(module, "halcyon_switches", &error_);
}

SwitchPanelBench::~SwitchPanelBench() = default;

void SwitchPanelBench::click(int x, int y) {
    host_.mouse_press(panel_, x, y, panel_host::MouseButton::left);
    host_.mouse_release();
}

Events SwitchPanelBench::take_events() {
    Events taken;
    taken.swap(events_);
    return taken;
}

void SwitchPanelBench::remove() {
    host_.remove(panel_);
    panel_ = panel_host::kNoInstance;
}

}  // namespace switches_test
