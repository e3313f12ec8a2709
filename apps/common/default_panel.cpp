#include "default_panel.h"

#include <filesystem>
#include <system_error>

#include "program_folder.h"

// Both are set by the build: the way from the build's bin folder to the source tree, and the
// installed programs' data folder under their prefix.
#ifndef PANEL_SOURCE_FROM_BIN
#error "PANEL_SOURCE_FROM_BIN must name the way from the bin folder to the source tree"
#endif
#ifndef PANEL_SHARE_FOLDER
#error "PANEL_SHARE_FOLDER must name the data folder under the installation prefix"
#endif

namespace panel_apps {

namespace {

constexpr const char* kDefaultPanel = "panels/default/panel.cfg";

}  // namespace

std::string project_file(const std::string& relative) {
    namespace fs = std::filesystem;
    const fs::path program = program_folder();
    if (!program.empty()) {
        const fs::path roots[] = {program / PANEL_SOURCE_FROM_BIN, program / ".." / PANEL_SHARE_FOLDER};
        for (const fs::path& root : roots) {
            const fs::path file = (root / relative).lexically_normal();
            std::error_code error;
            if (fs::exists(file, error)) return file.string();
        }
    }
    return relative;
}

std::string default_panel() { return project_file(kDefaultPanel); }

}  // namespace panel_apps
