/*
 * Receives FlightGear's UDP stream on a bound non-blocking socket and hands back only the latest
 * well-formed sample. open parses the listening and sender addresses and binds; take_newest drains
 * every waiting datagram each call, counts those from another host, too long or unparsable, and
 * keeps the last good one, so older samples in the same batch are dropped.
 */
#include "udp_listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace panel_flightgear {

UdpListener::~UdpListener() {
    if (socket_ >= 0) ::close(socket_);
}

bool UdpListener::open(const std::string& address, uint16_t port, const std::string& sender, std::string* problem) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    in_addr sender_address{};
    if (::inet_pton(AF_INET, address.c_str(), &local.sin_addr) != 1) {
        *problem = "not an IPv4 address: " + address;
        return false;
    }
    if (::inet_pton(AF_INET, sender.c_str(), &sender_address) != 1) {
        *problem = "not an IPv4 address: " + sender;
        return false;
    }
    // Kept in network byte order so it compares directly with each datagram's source address.
    sender_ = sender_address.s_addr;
    socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        *problem = "cannot listen on UDP " + address + ":" + std::to_string(port) + ": " + std::strerror(errno);
        return false;
    }
    socklen_t length = sizeof local;
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&local), &length);
    port_ = ntohs(local.sin_port);
    return true;
}

std::optional<StreamSample> UdpListener::take_newest(LinkCounts& counts) {
    std::optional<StreamSample> newest;
    // One byte more than the longest line taken shows a longer datagram for what it is.
    char buffer[kLongestLine + 1];
    while (true) {
        sockaddr_in from{};
        socklen_t from_length = sizeof from;
        const ssize_t got =
            ::recvfrom(socket_, buffer, sizeof buffer, MSG_TRUNC, reinterpret_cast<sockaddr*>(&from), &from_length);
        if (got < 0) {
            if (errno == EINTR) continue;
            // EAGAIN, and any other error, ends the drain.
            return newest;  // nothing more waiting
        }
        // Only the address is compared, so any port on the sender's host is accepted.
        if (from.sin_addr.s_addr != sender_) {
            ++counts.foreign;
            continue;
        }
        if (static_cast<size_t>(got) > kLongestLine) {
            ++counts.oversized;
            continue;
        }
        std::string problem;
        std::optional<StreamSample> sample =
            read_stream_line(std::string_view(buffer, static_cast<size_t>(got)), &problem);
        if (!sample) {
            ++counts.malformed;
            continue;
        }
        ++counts.received;
        // A later sample replaces an earlier one from the same drain.
        newest = std::move(sample);
    }
}

}  // namespace panel_flightgear
