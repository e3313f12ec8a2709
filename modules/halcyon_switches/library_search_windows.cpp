/*
 * Windows form of the library search: each function passes straight to its Win32 call, which
 * applies the system's own search order and default ".dll" name.
 */
#include <windows.h>

#include "library_search.h"

namespace halcyon_switches {

LibraryHandle find_loaded_library(const char* name) { return GetModuleHandleA(name); }

LibraryHandle load_library(const char* name) { return LoadLibraryA(name); }

LibraryExport find_export(LibraryHandle library, const char* export_name) {
    // The caller casts this address on to the export's real signature before calling it.
    return reinterpret_cast<LibraryExport>(
        GetProcAddress(static_cast<HMODULE>(library), export_name));
}

void release_library(LibraryHandle library) { FreeLibrary(static_cast<HMODULE>(library)); }

}  // namespace halcyon_switches
