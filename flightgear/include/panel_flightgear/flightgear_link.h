// FlightGear as the panel's aircraft: its stream (our generic protocol over UDP) sets the
// panel's tokens every frame, and every key event a gauge sends goes back to it as property
// writes on its telnet interface.
//
// While no line has come for a second the link counts as lost: the panel's electronic
// displays and radios are to go to their failed state, as when the buses lose power, and the
// link reports it once; the first good line after that brings it back and is reported too.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "panel_abi/records.h"
#include "panel_variables/variable_store.h"

namespace panel_flightgear {

// The port the stream comes to unless another is given; the telnet interface listens on the
// next one.
inline constexpr uint16_t kDefaultPort = 5510;
// The longest datagram taken: a line of ours is some 700 bytes.
inline constexpr size_t kLongestLine = 4096;
// No line for this long and the link counts as lost.
inline constexpr std::chrono::milliseconds kSilenceLimit{1000};

struct LinkOptions {
    uint16_t port = kDefaultPort;  // 0: any free port (the tests)
    std::string listen_address = "127.0.0.1";
    std::string sender = "127.0.0.1";  // the only address datagrams are taken from
    std::string telnet_address = "127.0.0.1";
    uint16_t telnet_port = 0;  // 0: the stream's port + 1
    // Where the link reads the time; the steady clock unless a test gives another.
    std::function<std::chrono::steady_clock::time_point()> clock = nullptr;
};

// What arrived, by what became of it.
struct LinkCounts {
    uint64_t received = 0;   // good lines
    uint64_t malformed = 0;  // not a line of our protocol
    uint64_t oversized = 0;  // longer than kLongestLine
    uint64_t foreign = 0;    // from another sender
};

class FlightGearLink {
public:
    FlightGearLink(panel_variables::VariableStore& store, LinkOptions options);
    ~FlightGearLink();
    FlightGearLink(const FlightGearLink&) = delete;
    FlightGearLink& operator=(const FlightGearLink&) = delete;

    // Empty once listening; else why the stream cannot be received (the port is taken...).
    const std::string& problem() const { return problem_; }
    uint16_t port() const;  // the port listened on

    // One panel frame: the tick count advances; the newest line waiting sets the tokens; the
    // link's health is checked; waiting writes go out.
    void advance_frame();
    // A key event: its effect on the panel's values, written to FlightGear.
    void apply(const panel_abi::KeyEvent& event);

    // True from the start until the first line, and while no line has come for a second.
    bool lost() const { return lost_; }
    const LinkCounts& counts() const { return counts_; }

    // Where the link's reports go, one line each.
    void on_report(std::function<void(const std::string&)> observer) { report_ = std::move(observer); }

private:
    struct Parts;

    std::chrono::steady_clock::time_point now() const;
    void report(const std::string& line);

    panel_variables::VariableStore& store_;
    LinkOptions options_;
    std::unique_ptr<Parts> parts_;
    std::string problem_;
    LinkCounts counts_;
    bool lost_ = true;
    std::chrono::steady_clock::time_point last_line_{};
    std::function<void(const std::string&)> report_;
};

}  // namespace panel_flightgear
