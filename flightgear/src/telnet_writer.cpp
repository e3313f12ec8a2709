/*
 * Queues FlightGear telnet "set" lines and sends them over a non-blocking TCP connection that pump
 * opens, checks, drains and reopens. set only appends to queue_; pump must be called again and
 * again, and each call tries a connect at most once per kRetryInterval, waits for it with a
 * zero-timeout poll, reads away answers and sends what the socket takes. A drop closes the socket
 * but keeps the unsent lines for the next connection.
 */
#include "telnet_writer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace panel_flightgear {

namespace {

// How long to wait before connecting again to a FlightGear that is not there.
constexpr auto kRetryInterval = std::chrono::seconds(1);
// Writes queued while FlightGear is away, at most: the oldest go first.
constexpr size_t kLongestQueue = 64 * 1024;

}  // namespace

TelnetWriter::~TelnetWriter() { disconnect(); }

void TelnetWriter::disconnect() {
    if (socket_ >= 0) ::close(socket_);
    socket_ = -1;
    ready_ = false;
}

void TelnetWriter::set(const std::string& path, const std::string& value) {
    queue_ += "set " + path + " " + value + "\r\n";
    // Cuts at the first line break inside the newest kLongestQueue bytes, so only whole lines
    // remain and the queue may end up shorter than the limit.
    if (queue_.size() > kLongestQueue) {
        const size_t cut = queue_.find('\n', queue_.size() - kLongestQueue);
        queue_.erase(0, cut == std::string::npos ? queue_.size() : cut + 1);
    }
}

void TelnetWriter::pump(Clock::time_point now) {
    if (socket_ < 0) {
        if (now < next_attempt_) return;
        // Set before trying, so a failed socket or address also waits a full interval.
        next_attempt_ = now + kRetryInterval;
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port_);
        // An address that is not a dotted IPv4 string is retried each interval and never connects.
        if (::inet_pton(AF_INET, address_.c_str(), &to.sin_addr) != 1) return;
        socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (socket_ < 0) return;
        if (::connect(socket_, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS) {
            disconnect();
            return;
        }
        // The interface's data mode: no prompts, answers only to "get".
        queue_.insert(0, "data\r\n");
    }
    if (!ready_) {
        pollfd wait{.fd = socket_, .events = POLLOUT, .revents = 0};
        // A zero timeout: while the connect is still on its way this returns and the next pump
        // looks again.
        if (::poll(&wait, 1, 0) <= 0) return;
        int error = 0;
        socklen_t length = sizeof error;
        ::getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &length);
        if (error != 0) {
            disconnect();
            queue_.erase(0, queue_.find('\n') + 1);  // the data mode line, sent again next time
            return;
        }
        ready_ = true;
    }
    char answer[4096];
    while (true) {
        // Answers are read and dropped each pump; a read of 0 means FlightGear closed the
        // connection.
        const ssize_t got = ::recv(socket_, answer, sizeof answer, MSG_DONTWAIT);
        if (got > 0) continue;
        if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            disconnect();
            return;
        }
        break;
    }
    while (!queue_.empty()) {
        // MSG_NOSIGNAL turns a closed peer into an error rather than SIGPIPE; a partial send
        // erases only what went.
        const ssize_t sent = ::send(socket_, queue_.data(), queue_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent <= 0) {
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
            disconnect();
            return;
        }
        queue_.erase(0, static_cast<size_t>(sent));
    }
}

}  // namespace panel_flightgear
