// Installs the host's font aliases into fontconfig's current configuration.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include "font_aliases.h"
#include "panel_view/pixel_memory.h"
#include "panel_view/renderer.h"

namespace panel_view {

// The static local makes the parse run once per process, even with concurrent first callers; later
// calls do nothing, and a failed parse is never retried.
void install_font_aliases() {
    static const bool installed = [] {
        FcConfig* config = FcConfigGetCurrent();
        return FcConfigParseAndLoadFromMemory(
                   config, reinterpret_cast<const FcChar8*>(kFontAliasesConf), FcTrue) == FcTrue;
    }();
    (void)installed;
}

// Frees the pixel memory held for reuse, then cairo's and fontconfig's process-wide caches.
void release_drawing_caches() {
    release_spare_pixel_memory();
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace panel_view
