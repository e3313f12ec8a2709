// A text as a QR code drawn in a terminal, for a tablet's camera: two rows of modules a line,
// white on black whatever the terminal's own colours.
#pragma once

#include <string>

namespace panel_remote {

// The lines to print (empty when the text cannot be encoded).
std::string terminal_qr(const std::string& text);

}  // namespace panel_remote
