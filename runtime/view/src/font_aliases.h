#pragma once
// The fontconfig alias rules the renderer installs (generated from fonts/aliases.conf).
namespace panel_view {
extern const char kFontAliasesConf[];
}
