// One running panel session, the same for the window and the headless runner: the variable
// store, the aircraft (the simulated one, FlightGear, or none when the session runs bare), the
// host, where modules are found, the order of a frame and where key events go.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "panel_abi/records.h"
#include "panel_flightgear/flightgear_link.h"
#include "panel_host/module_locator.h"
#include "panel_host/panel_host.h"
#include "panel_sim/simulated_aircraft.h"
#include "panel_variables/variable_store.h"

namespace panel_apps {

struct SessionOptions {
    std::string module_dir;  // empty: the build's or installation's modules folder (modules_folder())
    // Without the simulated aircraft the tokens hold only what is set from outside, and key
    // events go only to the observer.
    bool bare = false;
    // FlightGear instead of the simulated aircraft: its stream sets the tokens and key events
    // go to it (see panel_flightgear::FlightGearLink).
    std::optional<panel_flightgear::LinkOptions> flightgear = std::nullopt;
};

class PanelSession {
public:
    explicit PanelSession(SessionOptions options);
    ~PanelSession();
    PanelSession(const PanelSession&) = delete;
    PanelSession& operator=(const PanelSession&) = delete;

    panel_variables::VariableStore& store() { return store_; }
    panel_host::PanelHost& host() { return host_; }
    const panel_host::PanelHost& host() const { return host_; }
    const panel_host::ModuleLocator& modules() const { return modules_; }
    // Empty when the aircraft is ready; else why it cannot fly (FlightGear's port is taken).
    std::string aircraft_problem() const { return flightgear_ ? flightgear_->problem() : std::string(); }
    // The link to FlightGear; null unless the session flies FlightGear.
    const panel_flightgear::FlightGearLink* flightgear() const { return flightgear_.get(); }

    // Load a module, named or given by its path, once, and place one of its gauges. Returns
    // kNoInstance with a one-line reason when the module or gauge cannot be found or loaded.
    panel_host::InstanceId place(std::string_view module, const std::string& gauge, std::string* error);

    // A token set from outside the aircraft (a script, a test). A token the aircraft owns goes
    // through the aircraft, which keeps it within what the airframe allows; any other token is
    // set in the store. False when the token takes no value of that form.
    bool set_number(uint32_t token, double value);
    bool set_integer(uint32_t token, int64_t value);
    bool set_text(uint32_t token, const std::string& text);

    // A simulator failure switched on or off from outside (a script). It holds whatever the
    // aircraft's electrical power does: a failure is active while it is switched on here or
    // the aircraft's power takes it away (main bus: 0x14, avionics bus: 0x15); with FlightGear
    // both are active too while its link is lost.
    void set_failure(uint32_t key, bool active);

    // A key event from outside the gauges (a script, a benchmark), as a gauge would send it:
    // the aircraft acts on it, then the observer sees it.
    void send_key_event(const panel_abi::KeyEvent& event);

    // Where each key event goes after the aircraft has acted on it.
    void on_key_event(std::function<void(const panel_abi::KeyEvent&)> observer);
    // Where a gauge whose call faulted is reported (once; the gauge is then drawn as failed
    // and never called again, and the rest of the panel runs on).
    void on_gauge_fault(std::function<void(const panel_host::GaugeFault&)> observer);
    // Where the simulated aircraft's own reports go, one line each ("the aircraft reached the
    // ground at 500 ft"), or FlightGear's link ("no data from FlightGear for 1 s: ..."); the
    // panel runs on. A bare session has none.
    void on_aircraft_report(std::function<void(const std::string&)> observer);

    // One panel frame: the aircraft moves, the failures follow its electrical power, then
    // every placed gauge runs.
    void advance_frame();
    // Frames run so far; during a frame, that frame's number.
    int frame() const { return frame_; }

private:
    bool power_failure(uint32_t key) const;
    void apply_failures();

    panel_host::ModuleLocator modules_;
    panel_variables::VariableStore store_;
    std::unique_ptr<panel_sim::SimulatedAircraft> aircraft_;
    std::unique_ptr<panel_flightgear::FlightGearLink> flightgear_;
    panel_host::PanelHost host_;
    std::function<void(const panel_abi::KeyEvent&)> key_observer_;
    int frame_ = 0;
    std::map<uint32_t, bool> set_failures_;  // switched from outside, by key
};

}  // namespace panel_apps
