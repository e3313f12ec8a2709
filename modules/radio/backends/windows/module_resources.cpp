// Resources of the module that holds this code, looked up by name.
#include "module_resources.h"

// Finds the module holding this very function by its address, without raising its reference count,
// so nothing needs freeing; on failure the result stays null.
extern "C" PlayerModuleInstance player_module_instance(void) {
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&player_module_instance), &module);
    return module;
}

HMODULE resolve_module_instance(PlayerModuleInstance instance) {
    return static_cast<HMODULE>(instance != nullptr ? instance : player_module_instance());
}

bool find_raw_resource(HMODULE module, const char* name, const unsigned char** bytes,
                       DWORD* size) {
    // Every failure returns false with bytes and size left untouched; they are written only on
    // success.
    if (name == nullptr) return false;
    HRSRC found = FindResourceA(module, name, MAKEINTRESOURCEA(10));
    if (found == nullptr) return false;
    HGLOBAL loaded = LoadResource(module, found);
    if (loaded == nullptr) return false;
    // The pointer refers to the loaded module image, so it stays valid while the module is loaded.
    const void* locked = LockResource(loaded);
    if (locked == nullptr) return false;
    *bytes = static_cast<const unsigned char*>(locked);
    *size = SizeofResource(module, found);
    return true;
}
