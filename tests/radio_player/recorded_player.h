// The player over back-ends that record every call (radio_recorded): what the gauge asked of
// its audio, in order, read after each step of a test.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "player_panel.h"

namespace radio_test {

using Calls = std::vector<std::string>;

// The song files a test starts with, under Sound/; each holds nothing, since the recording
// back-ends accept every file they find.
using SongFiles = std::initializer_list<const char*>;
inline constexpr SongFiles kEverySong = {"song0.wav", "song1.mid", "song2.mp3",
                                         "song3.wav", "song4.mid", "song5.wma"};

class RecordedPlayer : public PlayerPanel {
protected:
    // Writes the song files and places the player; the calls of its start-up are then
    // waiting in take_calls().
    void start(SongFiles songs = kEverySong);
    // The calls made since the last take, oldest first; notices stand among them as
    // "notice <text>".
    Calls take_calls();
    // The calls a click on the key made.
    Calls calls_of(const Key& key);
    // media_poll calls so far.
    int polls_so_far() const { return poll_count_ != nullptr ? poll_count_() : 0; }

    void module_loaded() override;
    void noticed(const std::string& text) override;

private:
    int (*call_count_)() = nullptr;
    const char* (*call_at_)(int) = nullptr;
    void (*clear_)() = nullptr;
    void (*note_)(const char*) = nullptr;
    int (*poll_count_)() = nullptr;
};

}  // namespace radio_test
