// Finds the resource directory of the module that holds this code (the symbol every Linux
// gauge module exports) and looks raw-data resources up in it.
#include "module_resources.h"

#include <dlfcn.h>
#include <strings.h>

#include "panel_abi/resources.h"

extern "C" PlayerModuleInstance player_module_instance(void) {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&player_module_instance), &info) == 0) return nullptr;
    // The object is loaded already (this code runs in it); this only takes a handle to it.
    void* handle = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) return nullptr;
    void* directory = dlsym(handle, PANEL_RESOURCE_DIRECTORY_SYMBOL);
    dlclose(handle);
    return directory;
}

PlayerModuleInstance resolve_module_instance(PlayerModuleInstance instance) {
    return instance != nullptr ? instance : player_module_instance();
}

bool find_raw_resource(PlayerModuleInstance instance, const char* name,
                       const unsigned char** bytes, uint32_t* size) {
    const auto* directory = static_cast<const panel_abi::ResourceDirectory*>(instance);
    if (directory == nullptr || name == nullptr) return false;
    for (uint32_t i = 0; i < directory->count; ++i) {
        const panel_abi::ResourceEntry& entry = directory->entries[i];
        if (entry.type != panel_abi::kResourceRawData || entry.name == nullptr) continue;
        if (strcasecmp(entry.name, name) != 0) continue;
        *bytes = entry.bytes;
        *size = entry.size;
        return true;
    }
    return false;
}
