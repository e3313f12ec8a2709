// The socket FlightGear's stream arrives on: bound to one port of this machine, it takes
// datagrams from the configured sender only and hands back the newest good line of those
// waiting, counting what it drops.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "panel_flightgear/flightgear_link.h"
#include "panel_flightgear/stream_sample.h"

namespace panel_flightgear {

class UdpListener {
public:
    UdpListener() = default;
    ~UdpListener();
    UdpListener(const UdpListener&) = delete;
    UdpListener& operator=(const UdpListener&) = delete;

    // Binds to `address`:`port` (port 0: any free port). False with the reason on failure.
    bool open(const std::string& address, uint16_t port, const std::string& sender, std::string* problem);
    uint16_t port() const { return port_; }

    // Reads every datagram waiting; the newest good line of them, if any. Datagrams from
    // another sender, longer than a line of ours can be, or not a line of ours are counted
    // and dropped.
    std::optional<StreamSample> take_newest(LinkCounts& counts);

private:
    int socket_ = -1;
    uint16_t port_ = 0;
    uint32_t sender_ = 0;  // IPv4 address, network order
};

}  // namespace panel_flightgear
