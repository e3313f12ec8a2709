/*
 * Finds the running program's folder by reading the /proc/self/exe link; empty when the link
 * cannot be read.
 */
#include "program_folder.h"

#include <system_error>

namespace panel_apps {

std::filesystem::path program_folder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

}  // namespace panel_apps
