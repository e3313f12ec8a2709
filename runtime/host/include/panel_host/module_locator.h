// Where gauge modules are found: a module named by the panel or a script resolves to one file,
// spelled one way, so that a module reached by a name and by a path is loaded once.
#pragma once

#include <string>
#include <string_view>

namespace panel_host {

class ModuleLocator {
public:
    // Modules are looked for in `dir`.
    explicit ModuleLocator(std::string dir);

    const std::string& dir() const { return dir_; }

    // The module's file, canonical: a name containing '/' is already a path, any other name is
    // <dir>/<name>.so. Empty, with "module file not found: <file>" in `error`, when there is no
    // such file.
    std::string find(std::string_view name, std::string* error) const;

private:
    std::string dir_;
};

}  // namespace panel_host
