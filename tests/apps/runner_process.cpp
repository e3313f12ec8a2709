/*
 * Starts a program as a child process and waits for it. Its standard input comes from a file, and
 * its output and error go to files in a fresh scratch folder. The result holds the exit status and
 * both texts. run_runner points this at the built panel_runner, and run_script writes a script
 * into the caller's scratch folder and passes its path last, after the options.
 */
#include "runner_process.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// Passed to posix_spawn so the child inherits this process's environment.
extern char** environ;

namespace runner_test {

namespace {

std::string read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

RunnerResult run_program(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input) {
    // Files instead of pipes: the parent reads them only after the child has exited, so the child
    // never waits on a full pipe.
    const ScratchFolder streams;
    const std::string in_path = streams.write("stdin", input);
    const std::string out_path = streams.path() + "/stdout";
    const std::string err_path = streams.path() + "/stderr";

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, descriptors 0, 1 and 2 become these files before the program starts.
    posix_spawn_file_actions_addopen(&actions, 0, in_path.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into `words`, which must stay alive until posix_spawn returns.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    RunnerResult result;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A program that cannot start is a test failure, returned with status -1 and empty texts.
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program;
        return result;
    }
    int wait_status = 0;
    waitpid(pid, &wait_status, 0);
    // Status stays -1 when the child did not exit normally, for example when a signal ended it.
    if (WIFEXITED(wait_status)) result.status = WEXITSTATUS(wait_status);
    result.out = read_file(out_path);
    result.err = read_file(err_path);
    return result;
}

RunnerResult run_runner(const std::vector<std::string>& arguments, const std::string& input) {
    return run_program(PANEL_RUNNER, arguments, input);
}

RunnerResult run_script(const ScratchFolder& scratch, const std::string& script, const std::vector<std::string>& options,
                        std::string* script_path) {
    const std::string path = scratch.write("scenario.scn", script);
    if (script_path != nullptr) *script_path = path;
    std::vector<std::string> arguments = options;
    arguments.push_back(path);
    return run_runner(arguments);
}

std::string module_dir() { return PANEL_MODULE_DIR; }

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // Each line loses its newline, and a final line without one still counts: "a\nb" gives two
    // lines.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace runner_test
