/*
 * Test fixture helpers that drive the player through a panel host. place_player first installs a
 * message handler that collects notices, then loads the module, runs the module_loaded hook, and
 * places one instance. The input helpers act on the stored player_, so they need a successful
 * place_player first. click and hold press the left button at a key's design pixels; hold keeps it
 * down across frames before releasing. tone_song builds the wave files that tests write under
 * Sound/.
 */
#include "player_panel.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace radio_test {

// The host goes first (removing the player and unloading its module), while the scratch
// folder is still the current directory.
PlayerPanel::~PlayerPanel() {
    // Tests may already have removed the player, so it is removed only if still present.
    if (host_.has_instance(player_)) host_.remove(player_);
}

bool PlayerPanel::place_player(const std::string& module_file) {
    // The handler goes in before loading, so notices given while placing are caught.
    host_.on_message([this](const panel_host::HostMessage& message) {
        EXPECT_EQ(message.gauge, "radiocd");
        notices_.push_back(message.text);
        noticed(message.text);
    });
    std::string error;
    module_ = host_.load_module(module_file, &error);
    if (module_ == nullptr) {
        ADD_FAILURE() << error;
        return false;
    }
    // The hook runs before placing, so a subclass can bind module symbols before the start-up
    // calls are recorded.
    module_loaded();
    player_ = host_.place(module_, "radiocd", &error);
    if (player_ == panel_host::kNoInstance) {
        ADD_FAILURE() << error;
        return false;
    }
    return true;
}

panel_host::InstanceId PlayerPanel::place_another() {
    std::string error;
    // Reuses module_, so place_player must have succeeded first.
    const panel_host::InstanceId instance = host_.place(module_, "radiocd", &error);
    EXPECT_NE(instance, panel_host::kNoInstance) << error;
    return instance;
}

void PlayerPanel::click(panel_host::InstanceId instance, const Key& key) {
    host_.mouse_press(instance, key.x, key.y, panel_host::MouseButton::left);
    host_.mouse_release();
}

void PlayerPanel::click_times(const Key& key, int times) {
    for (int i = 0; i < times; ++i) click(key);
}

void PlayerPanel::hold(const Key& key, int count) {
    host_.mouse_press(player_, key.x, key.y, panel_host::MouseButton::left);
    // The button stays pressed for all count frames.
    frames(count);
    host_.mouse_release();
}

void PlayerPanel::frames(int count) {
    for (int i = 0; i < count; ++i) host_.run_frame();
}

const panel_host::ElementState& PlayerPanel::element(int depth) const {
    for (const panel_host::ElementState& state : host_.elements(player_))
        if (state.depth == depth) return state;
    ADD_FAILURE() << "no element at depth " << depth;
    // A static default keeps the returned reference valid after a failed lookup.
    static const panel_host::ElementState none;
    return none;
}

tune::Bytes tone_song(double lead_in, double seconds, int peak) {
    constexpr int kRate = 22050;
    std::vector<int16_t> samples(size_t(lead_in * kRate), 0);
    const size_t tone = size_t(seconds * kRate);
    for (size_t i = 0; i < tone; ++i)
        samples.push_back(int16_t(std::lround(peak * std::sin(2 * M_PI * 441.0 * i / kRate))));
    return tune::wave_file(samples, kRate, 1);
}

}  // namespace radio_test
