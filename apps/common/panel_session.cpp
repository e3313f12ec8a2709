#include "panel_session.h"

#include "default_panel.h"
#include "panel_abi/vocabulary.h"

namespace panel_apps {

namespace {

// The failures the aircraft's electrical power gives: each is active while its bus has no
// power. The lit elements of the radios, the autopilot and the flight displays carry both.
struct PowerFailure {
    uint32_t key;
    uint32_t bus_token;  // 1 while the bus has power
};

constexpr PowerFailure kPowerFailures[] = {
    {.key = panel_abi::failure::kElectrical, .bus_token = panel_abi::token::kMainBusPowered},
    {.key = panel_abi::failure::kAvionics, .bus_token = panel_abi::token::kAvionicsBusPowered},
};

}  // namespace

PanelSession::PanelSession(SessionOptions options)
    : modules_(options.module_dir.empty() ? modules_folder() : options.module_dir),
      aircraft_(options.bare || options.flightgear ? nullptr : std::make_unique<panel_sim::SimulatedAircraft>(store_)),
      flightgear_(options.flightgear && !options.bare
                      ? std::make_unique<panel_flightgear::FlightGearLink>(store_, *options.flightgear)
                      : nullptr),
      host_(store_) {
    host_.on_key_event([this](const panel_abi::KeyEvent& event) { send_key_event(event); });
}

// Members go in reverse order: the host and its gauges first, then the aircraft and store.
PanelSession::~PanelSession() = default;

panel_host::InstanceId PanelSession::place(std::string_view module, const std::string& gauge, std::string* error) {
    const std::string file = modules_.find(module, error);
    if (file.empty()) return panel_host::kNoInstance;
    panel_host::LoadedModule* loaded = host_.load_module(file, error);
    if (loaded == nullptr) return panel_host::kNoInstance;
    return host_.place(loaded, gauge, error);
}

// A value set from outside goes to the aircraft first: what it keeps or works out itself it
// checks, corrects or refuses, and publishes again. Only a token it does not own is set in the
// store directly.
bool PanelSession::set_number(uint32_t token, double value) {
    if (aircraft_ && aircraft_->set_token(token, value)) return true;
    return store_.set_number(token, value);
}

bool PanelSession::set_integer(uint32_t token, int64_t value) {
    if (aircraft_ && aircraft_->set_token_integer(token, value)) return true;
    return store_.set_integer(token, value);
}

bool PanelSession::set_text(uint32_t token, const std::string& text) {
    if (aircraft_ && aircraft_->set_token_text(token, text)) return true;
    return store_.set_text(token, text);
}

void PanelSession::set_failure(uint32_t key, bool active) {
    set_failures_[key] = active;
    host_.set_failure(key, active || power_failure(key));
}

// Without an aircraft there is no electrical system: only failures set from outside count.
// FlightGear's buses are its own; while its link is lost they count as without power.
bool PanelSession::power_failure(uint32_t key) const {
    if (!aircraft_ && !flightgear_) return false;
    for (const PowerFailure& failure : kPowerFailures)
        if (failure.key == key)
            return (flightgear_ && flightgear_->lost()) || store_.number(failure.bus_token) == 0.0;
    return false;
}

void PanelSession::apply_failures() {
    for (const PowerFailure& failure : kPowerFailures) {
        const auto set = set_failures_.find(failure.key);
        const bool set_from_outside = set != set_failures_.end() && set->second;
        host_.set_failure(failure.key, set_from_outside || power_failure(failure.key));
    }
}

void PanelSession::send_key_event(const panel_abi::KeyEvent& event) {
    if (aircraft_) aircraft_->apply(event);
    if (flightgear_) flightgear_->apply(event);
    if (key_observer_) key_observer_(event);
}

void PanelSession::on_key_event(std::function<void(const panel_abi::KeyEvent&)> observer) {
    key_observer_ = std::move(observer);
}

void PanelSession::on_gauge_fault(std::function<void(const panel_host::GaugeFault&)> observer) {
    host_.on_gauge_fault(std::move(observer));
}

void PanelSession::on_aircraft_report(std::function<void(const std::string&)> observer) {
    if (aircraft_) aircraft_->on_report(std::move(observer));
    else if (flightgear_) flightgear_->on_report(std::move(observer));
}

void PanelSession::advance_frame() {
    ++frame_;
    if (aircraft_) aircraft_->advance_frame();
    if (flightgear_) flightgear_->advance_frame();
    apply_failures();
    host_.run_frame();
}

}  // namespace panel_apps
