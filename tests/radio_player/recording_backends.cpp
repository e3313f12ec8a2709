// A stand-in for the player's audio back-ends that records every call, so that the tests can
// read what the gauge asked of its audio and in which order. Linked with the gauge's own code
// into a second radio module (radio_recorded); the tests reach the record through the
// functions exported at the end.
//
// media_probe accepts a path when a file of that name exists in the current directory
// (reading '\' as '/'), like a back-end that can play every file it finds.
#include <stdio.h>
#include <unistd.h>

#include <deque>
#include <string>
#include <vector>

#include "panel_abi/calling.h"
#include "radio_backends/player_audio.h"

namespace {

std::vector<std::string> calls;
int polls = 0;  // media_poll, called every frame, is counted apart
std::deque<std::string> accepted_paths;  // kept until media_release, as the back-ends do
int own_instance_marker;

void record(std::string call) { calls.push_back(std::move(call)); }

// A number in a call. (Not std::to_string: its digit table would be a unique symbol, which
// keeps the module loaded after the host unloads it, and the next test would find this
// test's player state.)
std::string number(long value) {
    char text[24];
    snprintf(text, sizeof text, "%ld", value);
    return text;
}

std::string instance_name(PlayerModuleInstance instance) {
    if (instance == &own_instance_marker) return "own";
    return instance == nullptr ? "null" : "other";
}

}  // namespace

extern "C" {

PlayerModuleInstance player_module_instance(void) { return &own_instance_marker; }

void click_init(PlayerModuleInstance instance) { record("click_init " + instance_name(instance)); }
void click_play(void) { record("click_play"); }
void click_release(void) { record("click_release"); }

void media_init(PlayerModuleInstance instance) { record("media_init " + instance_name(instance)); }

const char* media_probe(const char* path) {
    record(std::string("media_probe ") + path);
    std::string file = path;
    for (char& c : file)
        if (c == '\\') c = '/';
    if (access(file.c_str(), F_OK) != 0) return nullptr;
    accepted_paths.push_back(path);
    return accepted_paths.back().c_str();
}

void media_play(const char* path) {
    record(std::string("media_play ") + (path != nullptr ? path : "none"));
}
void media_stop(void) { record("media_stop"); }
void media_set_volume(int32_t v) { record("media_set_volume " + number(v)); }
void media_poll(void) { ++polls; }
void media_release(void) {
    record("media_release");
    accepted_paths.clear();
}

void cd_open(void) { record("cd_open"); }
void cd_stop(void) { record("cd_stop"); }
void cd_play_track(int track) { record("cd_play_track " + number(track)); }
void cd_pause(void) { record("cd_pause"); }
void cd_resume(void) { record("cd_resume"); }
void cd_open_door(void) { record("cd_open_door"); }
void cd_close_door(void) { record("cd_close_door"); }
void cd_close(void) { record("cd_close"); }

void mixer_open(void) { record("mixer_open"); }
void cd_set_volume(int32_t v) { record("cd_set_volume " + number(v)); }
void mixer_close(void) { record("mixer_close"); }

// The record, for the tests.
GAUGE_EXPORT int recorded_call_count() { return int(calls.size()); }
GAUGE_EXPORT const char* recorded_call(int index) {
    return index >= 0 && index < int(calls.size()) ? calls[size_t(index)].c_str() : nullptr;
}
GAUGE_EXPORT void recorded_calls_clear() { calls.clear(); }
GAUGE_EXPORT int recorded_poll_count() { return polls; }
// A test's own note in the record, to place an outside event among the calls.
GAUGE_EXPORT void recorded_note(const char* note) { record(note); }

}  // extern "C"
