// Any bytes as a panel.cfg: the reader must report faults, never read or write out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "panel_layout/panel_config.h"

namespace {

// The reader takes a path, so every input is written to one file of this process: in memory
// (/dev/shm) where there is one, as a disk file costs most of the time of a run.
const std::string& input_path() {
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        std::string folder = dir != nullptr && *dir != '\0' ? dir : "/tmp";
        if (dir == nullptr && access("/dev/shm", W_OK) == 0) folder = "/dev/shm";
        return folder + "/panel_config_fuzz." + std::to_string(getpid()) + ".cfg";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(input_path().c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    std::vector<panel_layout::PanelConfigProblem> problems;
    const panel_layout::PanelConfig config = panel_layout::read_panel_config(input_path(), problems);
    std::remove(input_path().c_str());
    // Every fault names a line of the file (or none, for the file as a whole).
    int lines = 1;
    for (size_t i = 0; i < size; ++i) lines += data[i] == '\n';
    for (const auto& problem : problems) {
        (void)problem.message();
        if (problem.line < 0 || problem.line > lines) __builtin_trap();
    }
    for (const auto& window : config.windows) {
        if (window.width < 0 || window.height < 0) __builtin_trap();
        for (const auto& gauge : window.gauges) {
            if (gauge.module.empty() || gauge.gauge.empty()) __builtin_trap();  // half a gauge placed
            if (gauge.width == 0 || gauge.width < -1 || gauge.height == 0 || gauge.height < -1) __builtin_trap();
            if (gauge.line < 1 || gauge.line > lines) __builtin_trap();
        }
    }
    return 0;
}
