/*
 * Replaces fssound_load and fssound_play with functions that take their results from two scripted
 * queues and add one text line per call to a single log string. fssound_double_script refills both
 * queues, clears the log and restarts the handle counter, and fssound_double_calls returns the
 * log, so a test scripts first and reads the calls afterwards.
 */
#include "fssound_double.h"

#include <fssound/fssound.h>

#include <deque>
#include <string>

namespace {

constexpr fssound_handle kFirstHandle = 41;

std::deque<int> load_results;
std::deque<int> play_results;
std::string calls;
fssound_handle next_handle = kFirstHandle;

// An empty queue gives 1, so every call left unscripted succeeds.
int next_result(std::deque<int>& results) {
    if (results.empty()) return 1;
    const int result = results.front();
    results.pop_front();
    return result;
}

}  // namespace

// Default visibility exports both entry points, so the test can look them up by name with dlsym.
extern "C" __attribute__((visibility("default"))) void fssound_double_script(
    const int* loads, int load_count, const int* plays, int play_count) {
    load_results.assign(loads, loads + load_count);
    play_results.assign(plays, plays + play_count);
    calls.clear();
    next_handle = kFirstHandle;
}

extern "C" __attribute__((visibility("default"))) const char* fssound_double_calls(void) {
    return calls.c_str();
}

extern "C" FSSOUND_API int FSSOUND_CALL fssound_load(fssound_handle* handle, const char* wave_path) {
    const int result = next_result(load_results);
    *handle = result == 1 ? next_handle++ : 0;
    calls += "load " + std::string(wave_path) + " -> " + std::to_string(result) + ", handle " +
             std::to_string(*handle) + "\n";
    return result;
}

extern "C" FSSOUND_API int FSSOUND_CALL fssound_play(fssound_handle handle, int flags) {
    const int result = next_result(play_results);
    calls += "play " + std::to_string(handle) + " " + std::to_string(flags) + " -> " +
             std::to_string(result) + "\n";
    return result;
}
