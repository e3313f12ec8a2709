/*
 * Runs the benchmark's browsers in a child process and gathers their counts. The constructor
 * spawns this same executable through /proc/self/exe with --read-as-browsers and its stdout joined
 * to a pipe; read_as_browsers is what that child runs, printing a text report. The parent polls
 * finished(), which waits for the child without blocking and, once it has exited, reads the pipe
 * to its end and parses the report; the destructor terminates a child still running.
 */
#include "browsers_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <sstream>
#include <thread>

#include "view_reader.h"

extern char** environ;

namespace panel_bench {

int read_as_browsers(uint16_t port, int count, int seconds) {
    std::vector<std::unique_ptr<ViewReader>> readers;
    for (int browser = 0; browser < count; ++browser) {
        readers.push_back(std::make_unique<ViewReader>(port, "window/0"));
        // One failed connection ends the child with status 1 before anything reaches stdout, so
        // the parent parses an empty report.
        if (!readers.back()->connected()) {
            std::fprintf(stderr, "%s\n", readers.back()->problem().c_str());
            return 1;
        }
    }
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    // The time actually slept is reported, not `seconds`, since the sleep may overrun.
    const double read = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.3f\n", read);
    for (const auto& reader : readers)
        std::printf("%llu %llu\n", static_cast<unsigned long long>(reader->pictures()),
                    static_cast<unsigned long long>(reader->bytes()));
    std::fflush(stdout);
    return 0;
}

BrowsersProcess::BrowsersProcess(uint16_t port, int count, int seconds) {
    int ends[2];
    // With no pipe, process_ stays -1, so started() is false and output_ is never closed.
    if (pipe(ends) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    const std::vector<std::string> arguments = {"remote_bench", "--read-as-browsers", std::to_string(port),
                                                std::to_string(count), std::to_string(seconds)};
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    if (posix_spawn(&process_, "/proc/self/exe", &actions, nullptr, argv.data(), environ) != 0) process_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end so that read_report sees end of file once the child exits.
    close(ends[1]);
    output_ = ends[0];
}

BrowsersProcess::~BrowsersProcess() {
    if (process_ > 0 && !finished_) {
        kill(process_, SIGTERM);
        waitpid(process_, nullptr, 0);
    }
    if (output_ >= 0) close(output_);
}

bool BrowsersProcess::finished() {
    if (finished_ || process_ <= 0) return true;
    int status = 0;
    // waitpid returns 0 while the child runs and -1 on error; both leave the process unfinished.
    if (waitpid(process_, &status, WNOHANG) != process_) return false;
    finished_ = true;
    read_report();
    return true;
}

void BrowsersProcess::read_report() {
    std::string said;
    char chunk[4096];
    for (ssize_t got; (got = read(output_, chunk, sizeof chunk)) > 0;) said.append(chunk, size_t(got));
    std::istringstream lines(said);
    lines >> seconds_read_;
    Browser browser;
    while (lines >> browser.pictures >> browser.bytes) browsers_.push_back(browser);
}

}  // namespace panel_bench
