#include "panel_host/help_texts.h"

#include <cstdio>

#include "panel_abi/vocabulary/help_ids.h"

namespace panel_host {

std::string help_text(uint32_t help_id) {
    if (const char* text = panel_abi::help::help_text(help_id)) return text;
    char number[32];
    std::snprintf(number, sizeof number, "Help 0x%x", help_id);
    return number;
}

}  // namespace panel_host
