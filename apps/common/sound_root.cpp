/*
 * Picks and enters the folder the panel runs from, changing the process's working directory, and
 * rebases paths onto folders. from_start() reads the current directory, so it gives start-relative
 * results only before enter_sound_root() has moved it.
 */
#include "sound_root.h"

#include <filesystem>
#include <system_error>

#include "default_panel.h"
#include "program_folder.h"

namespace panel_apps {

namespace fs = std::filesystem;

namespace {

bool has_sound_folder(const fs::path& folder) {
    std::error_code error;
    // The error_code overload turns a missing or unreadable folder into false instead of an
    // exception.
    return fs::is_directory(folder / kSoundFolder, error);
}

fs::path current_folder() {
    std::error_code error;
    fs::path folder = fs::current_path(error);
    // When the current directory cannot be read, the result is empty, and enter_sound_root() then
    // changes nothing.
    return error ? fs::path() : folder;
}

// The folder to run from when none is given.
fs::path default_root() {
    const fs::path here = current_folder();
    if (has_sound_folder(here)) return here;
    const fs::path program = program_folder();
    if (!program.empty() && has_sound_folder(program)) return program;
    const fs::path installed = installed_sound_root();
    // The installed root is taken without checking it for a Sound folder.
    if (!installed.empty()) return installed;
    return here;
}

}  // namespace

bool enter_sound_root(const std::string& given, SoundRoot* root, std::string* error) {
    const fs::path folder = given.empty() ? default_root() : fs::path(given);
    std::error_code status;
    // A folder chosen by default is not checked here; only a given one must exist.
    if (!given.empty() && !fs::is_directory(folder, status)) {
        *error = "--sound-root " + given + ": no such folder";
        return false;
    }
    // There is no change when the folder is already the working directory.
    if (!folder.empty() && folder != current_folder()) {
        fs::current_path(folder, status);
        if (status) {
            *error = "--sound-root " + folder.string() + ": cannot enter: " + status.message();
            return false;
        }
    }
    root->folder = current_folder().string();
    root->has_sounds = has_sound_folder(current_folder());
    return true;
}

std::string from_folder(const std::string& folder, const std::string& path) {
    if (folder.empty() || path.empty()) return path;
    // An absolute path replaces the folder.
    return (fs::path(folder) / path).lexically_normal().string();
}

std::string from_start(const std::string& path) { return from_folder(current_folder().string(), path); }

}  // namespace panel_apps
