#include "recorded_player.h"

#include <dlfcn.h>

namespace radio_test {

void RecordedPlayer::start(SongFiles songs) {
    for (const char* song : songs) folder_.write(std::string("Sound/") + song, "");
    ASSERT_TRUE(place_player(RECORDED_PLAYER_MODULE));
}

// The host has the module loaded; the record's functions stay valid while it does. The
// handle taken here is given back at once, so the host's unloading still unloads the module
// and the next test finds its state fresh.
void RecordedPlayer::module_loaded() {
    void* handle = dlopen(RECORDED_PLAYER_MODULE, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    call_count_ = reinterpret_cast<int (*)()>(dlsym(handle, "recorded_call_count"));
    call_at_ = reinterpret_cast<const char* (*)(int)>(dlsym(handle, "recorded_call"));
    clear_ = reinterpret_cast<void (*)()>(dlsym(handle, "recorded_calls_clear"));
    note_ = reinterpret_cast<void (*)(const char*)>(dlsym(handle, "recorded_note"));
    poll_count_ = reinterpret_cast<int (*)()>(dlsym(handle, "recorded_poll_count"));
    dlclose(handle);
    ASSERT_TRUE(call_count_ && call_at_ && clear_ && note_ && poll_count_);
}

void RecordedPlayer::noticed(const std::string& text) {
    if (note_ != nullptr) note_(("notice " + text).c_str());
}

Calls RecordedPlayer::take_calls() {
    Calls calls;
    if (call_count_ == nullptr) return calls;
    for (int i = 0; i < call_count_(); ++i) calls.push_back(call_at_(i));
    clear_();
    return calls;
}

Calls RecordedPlayer::calls_of(const Key& key) {
    take_calls();
    click(key);
    return take_calls();
}

}  // namespace radio_test
