#include <dlfcn.h>

#include <cstdio>

#include "library_search.h"

namespace halcyon_switches {

namespace {

// "GaugeSound" is the file libGaugeSound.so, found by the dynamic loader's search.
struct FileName {
    char text[128];
};

FileName library_file(const char* name) {
    FileName file{};
    std::snprintf(file.text, sizeof file.text, "lib%s.so", name);
    return file;
}

}  // namespace

LibraryHandle find_loaded_library(const char* name) {
    LibraryHandle library = dlopen(library_file(name).text, RTLD_NOW | RTLD_NOLOAD);
    // dlopen counts a reference even for a library already loaded; give it back at once, so
    // that the handle is borrowed as GetModuleHandleA's is.
    if (library != nullptr) dlclose(library);
    return library;
}

LibraryHandle load_library(const char* name) {
    return dlopen(library_file(name).text, RTLD_NOW | RTLD_LOCAL);
}

LibraryExport find_export(LibraryHandle library, const char* export_name) {
    return reinterpret_cast<LibraryExport>(dlsym(library, export_name));
}

void release_library(LibraryHandle library) { dlclose(library); }

}  // namespace halcyon_switches
