#include "player_notice.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include "panel_abi/services.h"
#endif

namespace radio {

#if defined(_WIN32)

void show_notice(uintptr_t owner, const char* text) {
    // The word the host gives at start-up need not be a window; then the box has no owner
    // rather than failing to appear.
    HWND owner_window = reinterpret_cast<HWND>(owner);
    if (owner_window != nullptr && !IsWindow(owner_window)) owner_window = nullptr;
    MessageBoxA(owner_window, text, nullptr, MB_OK);
}

#else

void show_notice(uintptr_t, const char* text) { panel_abi::show_message(text); }

#endif

}  // namespace radio
