// The entertainment player placed on a panel host of its own (no simulated aircraft), in a
// scratch folder that is the current directory for the test, so that the songs a test writes
// under Sound/ are the ones the player finds.
//
// Two modules carry the player: radio (the real one, sounding through GStreamer into the
// sinks the test names) and radio_recorded (the same gauge over back-ends that record every
// call, whose record the test reads).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel_host/panel_host.h"
#include "scratch_folder.h"
#include "sound_files.h"

namespace radio_test {

// A spot on the player's face, in its design pixels.
struct Key {
    const char* name;
    int x;
    int y;
};
inline constexpr Key kPowerKey{"power", 443, 23};
inline constexpr Key kDoorKey{"door", 31, 24};
inline constexpr Key kCdKey{"CD", 442, 59};
inline constexpr Key kFmKey{"FM", 442, 82};
inline constexpr Key kAmKey{"AM", 442, 105};
inline constexpr Key kPresetKeys[] = {
    {"preset 1", 163, 124}, {"preset 2", 198, 124}, {"preset 3", 232, 124},
    {"preset 4", 265, 124}, {"preset 5", 298, 124}, {"preset 6", 334, 124},
};
inline constexpr Key kVolumeDownKey{"volume -", 25, 102};
inline constexpr Key kVolumeUpKey{"volume +", 25, 67};

inline const Key& preset(int k) { return kPresetKeys[k - 1]; }

// The chain's elements by depth.
enum Depth {
    kFace = 0,
    kExtraKeys = 1,
    kPowerLamp = 2,
    kDisplay = 3,
    kPresetRow = 4,
    kSourceKeys = 5,
    kVolumePointer = 6,
};

// A folder of its own for one test, entered as the current directory while the test runs.
using test_support::ScratchFolder;

class PlayerPanel : public ::testing::Test {
protected:
    ~PlayerPanel() override;

    // Loads the module (by its file) and places the player; false with a test failure when
    // either fails.
    bool place_player(const std::string& module_file);
    // Called between loading the module and placing the player, and for each notice.
    virtual void module_loaded() {}
    virtual void noticed(const std::string& text) { (void)text; }
    panel_host::InstanceId place_another();
    void remove_player() { host_.remove(player_); }

    void click(const Key& key) { click(player_, key); }
    void click(panel_host::InstanceId instance, const Key& key);
    void click_times(const Key& key, int times);
    // Presses the key and holds it for that many frames, then lets go.
    void hold(const Key& key, int frames);
    void frames(int count = 1);

    const panel_host::ElementState& element(int depth) const;
    int shown_case(int depth) const { return element(depth).icon_case; }
    bool hidden(int depth) const { return element(depth).hidden; }
    double pointer_value() const { return element(kVolumePointer).value; }

    // The notices the player gave ("song2 not installed"), oldest first.
    std::vector<std::string> notices_;

    ScratchFolder folder_{ScratchFolder::Entered::yes};
    panel_variables::VariableStore store_;
    panel_host::PanelHost host_{store_};
    panel_host::LoadedModule* module_ = nullptr;
    panel_host::InstanceId player_ = panel_host::kNoInstance;
};

// The tone songs the sound tests play: `lead_in` seconds of silence, then `seconds` of a
// 441 Hz sine of the given peak, 16-bit mono at 22050 samples per second.
tune::Bytes tone_song(double lead_in, double seconds, int peak);

}  // namespace radio_test
