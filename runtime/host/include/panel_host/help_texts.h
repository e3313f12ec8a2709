// The host's own short texts for the help ids that gauges give their mouse groups.
#pragma once

#include <cstdint>
#include <string>

namespace panel_host {

// The text shown for a help id; empty for a number no gauge of this panel uses, so that no
// raw number is ever shown to the pilot.
std::string help_text(uint32_t help_id);

}  // namespace panel_host
