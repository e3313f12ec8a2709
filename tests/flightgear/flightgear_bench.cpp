/*
 * Supplies the FlightGear test bench: the recorded flight read into timed lines, a UDP sender
 * bound to a chosen local address, a one-connection TCP listener that collects the CRLF lines
 * written to it, and a panel session whose FlightGear link reads a clock the test moves by hand.
 * FlightGearPanel's constructor hands the listener's port and the clock's address to the session's
 * link options, and collects every aircraft report in reports_. frame moves the clock and then
 * runs one panel frame, so the link measures exactly the time the test chose.
 */
#include "flightgear_bench.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace flightgear_test {

namespace {

// Builds a loopback-style IPv4 address with the port in network byte order; port 0 lets bind pick
// a free port.
sockaddr_in address_of(const std::string& text, uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    ::inet_pton(AF_INET, text.c_str(), &address.sin_addr);
    return address;
}

}  // namespace

// Each record is a millisecond count and then the rest of its line; `file >> std::ws` skips the
// blank after the number. The newline that getline strips is put back so each line is a whole
// datagram. Reading stops at the end of the file or at the first record whose count does not
// parse, and a missing file gives an empty vector.
std::vector<RecordedLine> recorded_flight() {
    std::ifstream file(FLIGHTGEAR_RECORDING);
    std::vector<RecordedLine> lines;
    int milliseconds = 0;
    std::string line;
    while (file >> milliseconds && std::getline(file >> std::ws, line)) lines.push_back({milliseconds, line + "\n"});
    return lines;
}

// Uses the panel's own reader and throws with its problem text, so a test built on a bad line
// fails at once rather than working on an empty sample.
StreamSample sample_of(const std::string& line) {
    std::string problem;
    const auto sample = panel_flightgear::read_stream_line(line, &problem);
    if (!sample) throw std::runtime_error("not a line of the stream: " + problem);
    return *sample;
}

StreamSender::StreamSender(const std::string& from) {
    socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const sockaddr_in local = address_of(from, 0);
    ::bind(socket_, reinterpret_cast<const sockaddr*>(&local), sizeof local);
}

StreamSender::~StreamSender() { ::close(socket_); }

// On this machine a datagram is in the receiver's queue once sendto returns.
void StreamSender::send(uint16_t port, const std::string& datagram) {
    const sockaddr_in to = address_of("127.0.0.1", port);
    ::sendto(socket_, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

// Binds loopback on a port the kernel picks, then reads that port back with getsockname; the
// backlog is 1 because only one connection is taken.
TelnetStandIn::TelnetStandIn() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in local = address_of("127.0.0.1", 0);
    ::bind(listener_, reinterpret_cast<const sockaddr*>(&local), sizeof local);
    ::listen(listener_, 1);
    socklen_t length = sizeof local;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&local), &length);
    port_ = ntohs(local.sin_port);
}

TelnetStandIn::~TelnetStandIn() {
    if (connection_ >= 0) ::close(connection_);
    ::close(listener_);
}

// Accepts on the first call, with a 5 s receive timeout set on the listener so accept cannot block
// forever, and the same timeout on the connection. It then reads until received_ holds `count`
// complete lines; a timeout, a close or an error ends the loop and whatever is complete is
// returned.
std::vector<std::string> TelnetStandIn::lines(size_t count) {
    const timeval guard{.tv_sec = 5, .tv_usec = 0};
    if (connection_ < 0) {
        ::setsockopt(listener_, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
        connection_ = ::accept(listener_, nullptr, nullptr);
        if (connection_ >= 0) ::setsockopt(connection_, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
    }
    // Splits all of received_ again on each call: "data\r\nset a 1\r\nset" gives two lines, and
    // the unfinished "set" waits for more bytes.
    auto split = [this] {
        std::vector<std::string> lines;
        size_t start = 0;
        for (size_t end; (end = received_.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(received_.substr(start, end - start));
        return lines;
    };
    // If accept failed, connection_ stays negative and only the lines already received are
    // returned.
    while (connection_ >= 0 && split().size() < count) {
        char buffer[4096];
        const ssize_t got = ::recv(connection_, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        received_.append(buffer, static_cast<size_t>(got));
    }
    return split();
}

namespace {

// Port 0 makes the link take any free port, which send reads back through
// session_.flightgear()->port(); the clock captures a pointer to now_, so the link sees time only
// as the test moves it.
panel_flightgear::LinkOptions link_options(uint16_t telnet_port, std::chrono::steady_clock::time_point* now) {
    panel_flightgear::LinkOptions options;
    options.port = 0;  // any free port
    options.telnet_port = telnet_port;
    options.clock = [now] { return *now; };
    return options;
}

}  // namespace

// Uses telnet_.port() and &now_ before the body runs; this works because both members are declared
// before session_ and so are built first.
FlightGearPanel::FlightGearPanel()
    : session_({.module_dir = PANEL_MODULE_DIR, .bare = false, .flightgear = link_options(telnet_.port(), &now_)}) {
    session_.on_aircraft_report([this](const std::string& line) { reports_.push_back(line); });
}

// EXPECT_NE records a failure with the session's error text but still returns the instance,
// kNoInstance included, and the test goes on.
InstanceId FlightGearPanel::place(const char* module, const char* gauge) {
    std::string error;
    const InstanceId instance = session_.place(module, gauge, &error);
    EXPECT_NE(instance, panel_host::kNoInstance) << error;
    return instance;
}

// The clock moves before the frame so the link sees the elapsed time in that frame; frame(0) runs
// a frame with no time passing.
void FlightGearPanel::frame(int milliseconds) {
    now_ += std::chrono::milliseconds(milliseconds);
    session_.advance_frame();
}

// A press followed by a release at the same point makes one full left click.
void FlightGearPanel::click(InstanceId instance, int x, int y) {
    session_.host().mouse_press(instance, x, y, panel_host::MouseButton::left);
    session_.host().mouse_release();
}

// at throws if the instance has fewer elements than `element` + 1.
std::string FlightGearPanel::element_text(InstanceId instance, size_t element) const {
    return session_.host().elements(instance).at(element).text;
}

// Counts text elements that were drawn with non-empty text; the link tests use this as the measure
// of whether the radios are lit.
int FlightGearPanel::drawn_texts(InstanceId instance) const {
    int drawn = 0;
    for (const panel_host::ElementState& state : session_.host().elements(instance))
        if (state.kind == panel_abi::kTextString && state.drawn && !state.text.empty()) ++drawn;
    return drawn;
}

}  // namespace flightgear_test
