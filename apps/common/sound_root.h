// The folder the panel runs from. It plays the simulator's folder: gauges name their sounds
// relative to it, with Windows separators ("Sound\dingdong.wav", ".\Sound\song0.wma"), and
// the sound libraries and the player take such a path from the working directory.
//
// Both programs change to it before any gauge is placed: the folder given with --sound-root;
// without one, the working directory when it has a Sound folder, else the program's own folder
// when that has one (a build's bin folder, where the build puts the chime and the demo songs),
// else the installation's data folder when that has one (<prefix>/share/turbo_panel), else the
// working directory as it is (the gauges' sounds then stay silent).
//
// Paths the user gave relative to where the program was started (a panel file, a picture, a
// script and what it writes) are made absolute with from_start() before the change.
#pragma once

#include <string>

namespace panel_apps {

// The name of the folder, in the folder the panel runs from, that holds the sounds.
inline constexpr const char* kSoundFolder = "Sound";

struct SoundRoot {
    std::string folder;     // where the program now runs, absolute
    bool has_sounds = false;  // the folder has a Sound folder
};

// Changes to the folder as above (`given` empty: none given). False, with a one-line reason in
// `error`, when a given folder does not exist or cannot be entered.
bool enter_sound_root(const std::string& given, SoundRoot* root, std::string* error);

// `path` taken from `folder`; an empty path (or folder) leaves it as it is, and an absolute
// path stays as it is.
std::string from_folder(const std::string& folder, const std::string& path);

// `path` taken from the folder the program was started in, absolute; an empty path stays
// empty and an absolute one stays as it is. Call it before enter_sound_root.
std::string from_start(const std::string& path);

}  // namespace panel_apps
