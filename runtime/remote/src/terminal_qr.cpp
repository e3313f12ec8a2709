#include "panel_remote/terminal_qr.h"

#include <qrencode.h>

namespace panel_remote {

namespace {

// Light modules round the code that a reader needs to find it.
constexpr int kQuietZone = 2;

}  // namespace

std::string terminal_qr(const std::string& text) {
    QRcode* code = QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_L, QR_MODE_8, 1);
    if (code == nullptr) return {};
    const int size = code->width;
    // Whether the module at (x, y) is dark; the quiet zone is light.
    auto dark = [&](int x, int y) {
        x -= kQuietZone;
        y -= kQuietZone;
        if (x < 0 || y < 0 || x >= size || y >= size) return false;
        return (code->data[y * size + x] & 1) != 0;
    };
    const int full = size + 2 * kQuietZone;
    std::string lines;
    for (int y = 0; y < full; y += 2) {
        lines += "\033[40;97m";  // black behind, white in front: the light modules are drawn
        for (int x = 0; x < full; ++x) {
            const bool top_light = !dark(x, y);
            const bool bottom_light = y + 1 < full && !dark(x, y + 1);
            lines += top_light && bottom_light ? "\u2588" : top_light ? "\u2580" : bottom_light ? "\u2584" : " ";
        }
        lines += "\033[0m\n";
    }
    QRcode_free(code);
    return lines;
}

}  // namespace panel_remote
