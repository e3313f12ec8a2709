/*
 * Looks up the help text for a help id, giving an empty string where the vocabulary has none.
 */
#include "panel_host/help_texts.h"

#include "panel_abi/vocabulary/help_ids.h"

namespace panel_host {

std::string help_text(uint32_t help_id) {
    const char* text = panel_abi::help::help_text(help_id);
    return text != nullptr ? text : "";
}

}  // namespace panel_host
