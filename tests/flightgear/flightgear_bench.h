// A panel session flying FlightGear, with what stands in for FlightGear around it: a sender of
// stream lines over UDP on this machine, a telnet interface that writes down the property
// writes it receives, the recorded flight, and a clock the test moves by hand.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "panel_abi/vocabulary.h"
#include "panel_flightgear/stream_sample.h"
#include "panel_session.h"

namespace flightgear_test {

namespace token = panel_abi::token;
namespace event = panel_abi::event;
namespace failure = panel_abi::failure;
using panel_flightgear::Field;
using panel_flightgear::StreamSample;
using panel_host::InstanceId;

// One datagram of the recorded flight: when it came, from the first, and its line.
struct RecordedLine {
    int milliseconds;
    std::string line;
};
// The recorded c172p flight (data/README.md says how it was made).
std::vector<RecordedLine> recorded_flight();
StreamSample sample_of(const std::string& line);

// Sends datagrams to a port of this machine, from `from` (an address of this machine).
class StreamSender {
public:
    explicit StreamSender(const std::string& from = "127.0.0.1");
    ~StreamSender();
    void send(uint16_t port, const std::string& datagram);

private:
    int socket_ = -1;
};

// Takes one connection and reads the lines that come on it.
class TelnetStandIn {
public:
    TelnetStandIn();
    ~TelnetStandIn();
    uint16_t port() const { return port_; }
    // The lines received so far, waiting (at most a few seconds, a guard against a hang) until
    // there are at least `count`.
    std::vector<std::string> lines(size_t count);

private:
    int listener_ = -1;
    int connection_ = -1;
    uint16_t port_ = 0;
    std::string received_;
};

// The panel with FlightGear behind it, on a free port, its time moved by the test.
class FlightGearPanel : public ::testing::Test {
protected:
    FlightGearPanel();

    InstanceId place(const char* module, const char* gauge);
    // One datagram to the panel, then one frame `milliseconds` after the last.
    void send(const std::string& line) { sender_.send(session_.flightgear()->port(), line); }
    void frame(int milliseconds = 56);
    void click(InstanceId instance, int x, int y);

    double number(uint32_t id) { return session_.store().number(id); }
    int32_t integer(uint32_t id) { return session_.store().integer(id); }
    std::string element_text(InstanceId instance, size_t element) const;
    int drawn_texts(InstanceId instance) const;

    std::chrono::steady_clock::time_point now_{};
    TelnetStandIn telnet_;
    std::vector<std::string> reports_;
    StreamSender sender_;
    panel_apps::PanelSession session_;
};

}  // namespace flightgear_test
