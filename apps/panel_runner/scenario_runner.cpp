/*
 * Carries out a parsed scenario. run_script builds one Scenario and hands each command to it
 * through std::visit, which picks the operator() overload for the command's type. The Scenario
 * owns a panel session and the map from the script's instance names to host instance ids: Place
 * fills the map, Remove empties it, and every command naming an instance looks it up there.
 * Callbacks registered in the constructor print key events, window toggles, gauge faults and
 * aircraft reports as frames run them, each stamped with the session's current frame. A command
 * that cannot be carried out throws CommandFault, which run_script turns into a ScriptFault for
 * that command's line, and the run stops there.
 */
#include "scenario_runner.h"

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <thread>

#include "drag_path.h"
#include "output_lines.h"
#include "panel_session.h"
#include "panel_view/renderer.h"
#include "sound_root.h"

namespace panel_runner {

namespace {

// Thrown by command handlers and caught only in run_script, where the message becomes that
// command's ScriptFault.
struct CommandFault {
    std::string message;
};

// A module named by a path (it contains a '/') is a file the script names, taken from the
// folder the runner was started in; a bare module name is looked up in the modules folder.
std::string module_from_start_dir(const std::string& start_dir, const std::string& module) {
    // For example, "gauges/a.so" is resolved through from_folder, while "a" passes through
    // unchanged.
    return module.find('/') == std::string::npos ? module : panel_apps::from_folder(start_dir, module);
}

// Any button other than right is pressed as left.
panel_host::MouseButton host_button(Button button) {
    return button == Button::right ? panel_host::MouseButton::right : panel_host::MouseButton::left;
}

// A panel session with the gauges the script placed (the simulated aircraft unless bare),
// and the frame count the output lines carry.
class Scenario {
public:
    // paced_ is set only when FlightGear is given and the panel is not bare. host_ refers into
    // session_, which is declared before it and so is built first.
    Scenario(const RunnerOptions& options, std::ostream& out)
        : out_(out),
          start_dir_(options.start_dir),
          session_({.module_dir = options.module_dir, .bare = options.bare, .flightgear = options.flightgear}),
          host_(session_.host()),
          paced_(options.flightgear.has_value() && !options.bare) {
        session_.on_key_event([this](const panel_abi::KeyEvent& event) {
            print(key_event_line(session_.frame(), event));
        });
        host_.on_window_toggle([this](uint32_t window, bool visible) {
            print(window_toggle_line(session_.frame(), window, visible));
        });
        // The fault's instance id is turned back into the script's name through name_of, which
        // also names a fault raised during a Place, before the name is in the map.
        session_.on_gauge_fault([this](const panel_host::GaugeFault& fault) {
            print(gauge_fault_line(session_.frame(), name_of(fault.instance), fault));
        });
        session_.on_aircraft_report([this](const std::string& text) { print(aircraft_line(session_.frame(), text)); });
    }

    std::string aircraft_problem() const { return session_.aircraft_problem(); }

    void operator()(const Place& place) {
        std::string error;
        // The name is known before the install calls run, so a fault in them can be named.
        placing_ = place.instance;
        const panel_host::InstanceId instance = session_.place(module_from_start_dir(start_dir_, place.module), place.gauge, &error);
        // Cleared as soon as place returns, so a later fault from an id not in the map gets an
        // empty name rather than this one.
        placing_.clear();
        // On failure nothing is added to instances_, and the error text from place becomes the
        // fault message.
        if (instance == panel_host::kNoInstance) throw CommandFault{error};
        // Placing again under a name already in the map overwrites the id kept for it.
        instances_[place.instance] = instance;
    }

    void operator()(const Remove& remove) {
        // The host removes the instance before its name is dropped from the map.
        host_.remove(instances_.at(remove.instance));
        instances_.erase(remove.instance);
    }

    void operator()(const SetNumber& set) { session_.set_number(set.token, set.value); }
    void operator()(const SetInteger& set) { session_.set_integer(set.token, set.value); }
    void operator()(const SetText& set) {
        // A false return from set_text becomes a fault that names the token in hex, as hex()
        // formats it.
        if (!session_.set_text(set.token, set.text)) throw CommandFault{"token " + hex(set.token) + " does not take a text"};
    }

    void operator()(const Frames& frames) { run_frames(frames.count); }

    void operator()(const Click& click) {
        host_.mouse_press(instances_.at(click.instance), click.x, click.y, host_button(click.button));
        // The press and release come with no frame run between them.
        host_.mouse_release();
    }

    void operator()(const Hold& hold) {
        host_.mouse_press(instances_.at(hold.instance), hold.x, hold.y, host_button(hold.button));
        // The button stays down through the given frames and is released only after the last of
        // them.
        run_frames(hold.frames);
        host_.mouse_release();
    }

    void operator()(const Drag& drag) {
        const panel_host::InstanceId instance = instances_.at(drag.instance);
        // A drag always uses the left button. It presses at the start point and moves through each
        // position drag_path yields, then releases, with no frames run during it.
        host_.mouse_press(instance, drag.x0, drag.y0, panel_host::MouseButton::left);
        for (const PointerPosition& position : drag_path(drag)) host_.mouse_move(instance, position.x, position.y);
        host_.mouse_release();
    }

    void operator()(const Hover& hover) {
        print(hover_line(hover.instance, hover.x, hover.y, host_.hover(instances_.at(hover.instance), hover.x, hover.y)));
    }

    void operator()(const Fail& fail) { session_.set_failure(fail.key, fail.active); }
    void operator()(const Window& window) { host_.define_window(window.number, window.visible); }

    void operator()(const Show& show) {
        const auto& elements = host_.elements(instances_.at(show.instance));
        if (show.index) {
            // The index is checked before elements is indexed. For example, index 3 on an instance
            // with 3 elements gives "... has no element 3 (it has 3)".
            if (static_cast<size_t>(*show.index) >= elements.size())
                throw CommandFault{"instance \"" + show.instance + "\" has no element " + std::to_string(*show.index) +
                                   " (it has " + std::to_string(elements.size()) + ")"};
            print(element_line(show.instance, *show.index, elements[*show.index]));
            return;
        }
        // With no index, every element is printed in order, from index 0.
        for (size_t index = 0; index < elements.size(); ++index)
            print(element_line(show.instance, static_cast<int>(index), elements[index]));
    }

    void operator()(const Token& token) { print(token_line(session_.store(), token.token)); }
    void operator()(const Echo& echo) { print(echo_line(echo.text)); }

    void operator()(const Snapshot& snapshot) {
        const panel_host::InstanceId instance = instances_.at(snapshot.instance);
        const panel_abi::ImageSize size = host_.design_size(instance);
        // Both design dimensions must be positive before the renderer is used.
        if (size.width <= 0 || size.height <= 0)
            throw CommandFault{"instance \"" + snapshot.instance + "\" has no background picture to take its size from"};
        // The renderer is created on the first snapshot and kept for later ones.
        if (!renderer_) renderer_ = std::make_unique<panel_view::GaugeRenderer>(host_);
        cairo_surface_t* surface = renderer_->draw_alone(instance);
        const cairo_status_t status = cairo_surface_write_to_png(surface, panel_apps::from_folder(start_dir_, snapshot.file).c_str());
        // The surface is destroyed before the status is checked, so it is released whether or not
        // the write succeeded.
        cairo_surface_destroy(surface);
        if (status != CAIRO_STATUS_SUCCESS)
            throw CommandFault{"cannot write " + snapshot.file + ": " + cairo_status_to_string(status)};
        print(snapshot_line(snapshot.instance, snapshot.file));
    }

private:
    // Lowercase digits with a 0x prefix, so 26 gives 0x1a. The 16 bytes hold the longest case,
    // 0xffffffff, with its terminator.
    static std::string hex(uint32_t value) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "0x%x", value);
        return digits;
    }

    // With FlightGear behind the panel the frames run at the panel's own pace, 18 a second,
    // as FlightGear flies in its own time; otherwise as fast as they can.
    void run_frames(int count) {
        for (int i = 0; i < count; ++i) {
            if (paced_) {
                // next_frame_ starts at the clock's epoch, so the first paced frame is due at
                // once. Taking the max with now also keeps a late frame from being followed by a
                // burst of catch-up frames.
                next_frame_ = std::max(next_frame_, std::chrono::steady_clock::now());
                std::this_thread::sleep_until(next_frame_);
                // Frames are spaced by integer microseconds: at 18 frames a second, 1000000 / 18
                // gives 55555.
                next_frame_ += std::chrono::microseconds(1000000 / panel_sim::kFramesPerSecond);
            }
            session_.advance_frame();
        }
    }

    // Each line goes out as soon as it is made, so whatever happens later cannot lose it.
    void print(const std::string& line) { out_ << line << '\n' << std::flush; }

    // Searches the map by id. An id not in the map yields placing_, which is empty outside a
    // Place.
    std::string name_of(panel_host::InstanceId instance) const {
        for (const auto& [name, id] : instances_)
            if (id == instance) return name;
        return placing_;
    }

    std::ostream& out_;
    std::string start_dir_;
    panel_apps::PanelSession session_;
    panel_host::PanelHost& host_;
    bool paced_;
    std::chrono::steady_clock::time_point next_frame_{};
    std::unique_ptr<panel_view::GaugeRenderer> renderer_;
    std::map<std::string, panel_host::InstanceId> instances_;
    std::string placing_;  // the instance being placed
};

}  // namespace

std::optional<ScriptFault> run_script(const std::vector<ScriptCommand>& commands, const RunnerOptions& options,
                                      std::ostream& out) {
    Scenario scenario(options, out);
    if (const std::string problem = scenario.aircraft_problem(); !problem.empty()) return ScriptFault{0, problem};
    for (const ScriptCommand& command : commands) {
        try {
            // std::visit calls the Scenario overload that matches the command's alternative.
            std::visit(scenario, command.command);
        } catch (const CommandFault& fault) {
            return ScriptFault{command.line, fault.message};
        }
    }
    return std::nullopt;
}

}  // namespace panel_runner
