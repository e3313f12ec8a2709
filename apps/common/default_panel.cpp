#include "default_panel.h"

#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "program_folder.h"
#include "sound_root.h"

// The ways from the program's bin folder, all set by the build: to the source tree and to the
// build's modules folder, for a program of a build tree; to the data folder and to the modules
// folder under the prefix, for an installed program.
#if !defined(PANEL_SOURCE_FROM_BIN) || !defined(PANEL_MODULES_FROM_BIN)
#error "PANEL_SOURCE_FROM_BIN and PANEL_MODULES_FROM_BIN must name the ways from a build's bin folder"
#endif
#if !defined(PANEL_DATA_FROM_BIN) || !defined(PANEL_INSTALLED_MODULES_FROM_BIN)
#error "PANEL_DATA_FROM_BIN and PANEL_INSTALLED_MODULES_FROM_BIN must name the ways from an installed bin folder"
#endif

namespace panel_apps {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDefaultPanel = "panels/default/panel.cfg";

bool is_there(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// `relative` under the first of the folders, each a way from the program's folder, where it
// exists; empty when it exists under none, or the program's folder is unknown.
fs::path found_from_program(std::initializer_list<const char*> ways, const std::string& relative) {
    const fs::path program = program_folder();
    if (program.empty()) return {};
    for (const char* way : ways) {
        const fs::path file = (relative.empty() ? program / way : program / way / relative).lexically_normal();
        if (is_there(file)) return file;
    }
    return {};
}

}  // namespace

std::string project_file(const std::string& relative) {
    const fs::path file = found_from_program({PANEL_SOURCE_FROM_BIN, PANEL_DATA_FROM_BIN}, relative);
    return file.empty() ? relative : file.string();
}

std::string default_panel() { return project_file(kDefaultPanel); }

std::string modules_folder() {
    const fs::path folder = found_from_program({PANEL_MODULES_FROM_BIN, PANEL_INSTALLED_MODULES_FROM_BIN}, "");
    if (!folder.empty()) return folder.string();
    const fs::path program = program_folder();
    return program.empty() ? std::string() : (program / PANEL_MODULES_FROM_BIN).lexically_normal().string();
}

std::string installed_sound_root() {
    const fs::path sounds = found_from_program({PANEL_DATA_FROM_BIN}, kSoundFolder);
    return sounds.empty() ? std::string() : sounds.parent_path().string();
}

}  // namespace panel_apps
