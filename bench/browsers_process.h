// Browsers in a process of their own, so that what the server's process spends is the
// server's alone: the benchmark runs itself again as `remote_bench --read-as-browsers PORT
// COUNT SECONDS`, which opens COUNT views of the main window and reads them for SECONDS.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace panel_bench {

// The reading side, in the process of its own: prints each browser's pictures and bytes, one
// line each ("pictures bytes"), after a first line with the seconds read. 0 when all connected.
int read_as_browsers(uint16_t port, int count, int seconds);

class BrowsersProcess {
public:
    // Starts `count` browsers reading the main window for `seconds`.
    BrowsersProcess(uint16_t port, int count, int seconds);
    ~BrowsersProcess();
    BrowsersProcess(const BrowsersProcess&) = delete;
    BrowsersProcess& operator=(const BrowsersProcess&) = delete;

    bool started() const { return process_ > 0; }
    // Whether the process has finished (then its report is read).
    bool finished();

    struct Browser {
        uint64_t pictures = 0, bytes = 0;
    };
    double seconds_read() const { return seconds_read_; }
    const std::vector<Browser>& browsers() const { return browsers_; }

private:
    void read_report();

    pid_t process_ = -1;
    int output_ = -1;
    bool finished_ = false;
    double seconds_read_ = 0;
    std::vector<Browser> browsers_;
};

}  // namespace panel_bench
