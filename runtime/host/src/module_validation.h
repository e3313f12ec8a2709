// The checks a module's records pass before the host calls into it or reads them further:
// the descriptor, its gauge table, each gauge header and name, and each element of each
// gauge's tree lie inside the module's own image; each header is of a known generation.
#pragma once

#include <string>

#include "module_image.h"
#include "panel_abi/records.h"

namespace panel_host {

// Empty when the module's records are sound, else what is wrong, in a few words.
std::string module_records_fault(const ModuleImage& image, const panel_abi::Linkage* linkage);

}  // namespace panel_host
