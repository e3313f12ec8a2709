/*
 * Turns a module name into a file path: a name holding a slash is used as given, any other becomes
 * dir/name.so, so "gauges" under "/m" looks for "/m/gauges.so".
 */
#include "panel_host/module_locator.h"

#include <filesystem>
#include <system_error>

namespace panel_host {

ModuleLocator::ModuleLocator(std::string dir) : dir_(std::move(dir)) {}

std::string ModuleLocator::find(std::string_view name, std::string* error) const {
    const std::string file = name.find('/') != std::string_view::npos
                                 ? std::string(name)
                                 : dir_ + "/" + std::string(name) + ".so";
    std::error_code status;
    // A missing file, or one that is not a regular file, gives an empty path and the reason.
    if (!std::filesystem::is_regular_file(file, status)) {
        if (error != nullptr) *error = "module file not found: " + file;
        return {};
    }
    const std::filesystem::path canonical = std::filesystem::canonical(file, status);
    // When the path cannot be made canonical the unresolved one is returned.
    return status ? file : canonical.string();
}

}  // namespace panel_host
