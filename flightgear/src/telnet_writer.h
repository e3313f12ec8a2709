// The panel's property writes on their way to FlightGear's telnet interface: one TCP
// connection to this machine, opened without waiting and opened again when it drops, lines
// queued while there is none. Nothing here ever blocks a panel frame.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace panel_flightgear {

class TelnetWriter {
public:
    using Clock = std::chrono::steady_clock;

    TelnetWriter(std::string address, uint16_t port) : address_(std::move(address)), port_(port) {}
    ~TelnetWriter();
    TelnetWriter(const TelnetWriter&) = delete;
    TelnetWriter& operator=(const TelnetWriter&) = delete;

    // Queues "set PATH VALUE".
    void set(const std::string& path, const std::string& value);
    // Connects when it is time to try again, sends what it can of the queue and reads away
    // what FlightGear answers.
    void pump(Clock::time_point now);

    bool connected() const { return socket_ >= 0 && ready_; }

private:
    void disconnect();

    std::string address_;
    uint16_t port_;
    int socket_ = -1;
    bool ready_ = false;  // the connection is made (a connect may still be on its way)
    std::string queue_;
    Clock::time_point next_attempt_{};
};

}  // namespace panel_flightgear
