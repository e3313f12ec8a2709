// The folder of the running program, from which the programs find what the build or the
// installation puts beside them: the sounds, the default panel.
#pragma once

#include <filesystem>

namespace panel_apps {

// The running program's folder; empty when its path cannot be read.
std::filesystem::path program_folder();

}  // namespace panel_apps
