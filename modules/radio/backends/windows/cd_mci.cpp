// CD tracks through MCI command strings to the device "cdaudio". Results are not acted on: a
// machine without a drive or disc simply stays silent. Each command and its result are kept
// in a short log for diagnostics.
#include <windows.h>
#include <mmsystem.h>
#include <stdio.h>
#include <string.h>

#include "../common/audio_status.h"
#include "radio_backends/player_audio.h"
#include "radio_backends/player_audio_inspect.h"

namespace {

constexpr int kLogCapacity = 64;
constexpr int kCommandCapacity = 40;

struct CommandLog {
    char commands[kLogCapacity][kCommandCapacity];
    uint32_t results[kLogCapacity];
    int count;  // commands sent in all; the last kLogCapacity are kept
};
CommandLog command_log;

MCIERROR send(const char* command) {
    const MCIERROR result = mciSendStringA(command, nullptr, 0, nullptr);
    const int slot = command_log.count % kLogCapacity;
    snprintf(command_log.commands[slot], kCommandCapacity, "%s", command);
    command_log.results[slot] = result;
    ++command_log.count;
    return result;
}

}  // namespace

extern "C" void cd_open(void) {
    audio_status.cd_ready = send("open cdaudio") == 0;
    send("set cdaudio time format tmsf");
}

extern "C" void cd_stop(void) {
    send("stop cdaudio");
    audio_status.cd_track = 0;
}

extern "C" void cd_play_track(int track) {
    // With the time format tmsf a bare number is a track; playing goes on to the disc's end.
    if (track < 1 || track > 99) return;
    char command[kCommandCapacity];
    snprintf(command, sizeof command, "play cdaudio from %d", track);
    send(command);
    audio_status.cd_track = track;
}

extern "C" void cd_pause(void) { send("pause cdaudio"); }
extern "C" void cd_resume(void) { send("resume cdaudio"); }
extern "C" void cd_open_door(void) { send("set cdaudio door open"); }
extern "C" void cd_close_door(void) { send("set cdaudio door closed"); }

extern "C" void cd_close(void) {
    send("stop cdaudio");
    send("close cdaudio");
    audio_status.cd_ready = 0;
    audio_status.cd_track = 0;
}

extern "C" int player_audio_mci_log(const char** commands, uint32_t* results, int capacity) {
    const int kept = command_log.count < kLogCapacity ? command_log.count : kLogCapacity;
    const int first = command_log.count - kept;
    int copied = 0;
    for (int i = first; i < command_log.count && copied < capacity; ++i, ++copied) {
        commands[copied] = command_log.commands[i % kLogCapacity];
        results[copied] = command_log.results[i % kLogCapacity];
    }
    return copied;
}
