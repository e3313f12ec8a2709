// The options with which a program serves its panel to browsers: where to listen, and the
// tokens. panel_server listens with --listen, panel_window with --serve; both take --token and
// --view-token.
#pragma once

#include <string>

#include "command_line.h"
#include "served_panel.h"

namespace panel_apps {

constexpr OptionRule kTokenOptions[] = {
    {"--token", OptionValue::word},
    {"--view-token", OptionValue::word},
};

// The help lines of --token and --view-token.
extern const char* const kTokenHelp;

// Reads `listen_option` ("[ADDR:]PORT"; `listen_default` when not given) and the tokens into
// `options`; false with what is wrong in `fault`.
bool read_serve_options(const CommandLine& line, const std::string& listen_option, const std::string& listen_default,
                        ServeOptions& options, std::string& fault);

}  // namespace panel_apps
