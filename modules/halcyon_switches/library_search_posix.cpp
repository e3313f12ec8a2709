#include <dlfcn.h>
#include <unistd.h>

#include <string>

#include "library_search.h"

namespace halcyon_switches {

namespace {

// "GaugeSound" is the file libGaugeSound.so.
std::string library_file(const char* name) { return std::string("lib") + name + ".so"; }

// The module's run path names the bin folder beside its own folder ($ORIGIN/../bin). The
// dynamic loader applies it only to a dlopen the module itself makes; a sanitizer's or a
// preloaded library's dlopen wrapper makes the call from elsewhere and loses it. So the file
// is looked for there first by its full path, and then by the loader's own search.
std::string beside_module(const std::string& file) {
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&load_library), &info) == 0 || info.dli_fname == nullptr)
        return {};
    std::string module_path = info.dli_fname;
    const size_t slash = module_path.rfind('/');
    if (slash == std::string::npos) return {};
    return module_path.substr(0, slash) + "/../bin/" + file;
}

LibraryHandle open_library(const char* name, int flags) {
    const std::string file = library_file(name);
    const std::string beside = beside_module(file);
    if (!beside.empty() && access(beside.c_str(), F_OK) == 0) {
        if (LibraryHandle library = dlopen(beside.c_str(), flags)) return library;
    }
    return dlopen(file.c_str(), flags);
}

}  // namespace

LibraryHandle find_loaded_library(const char* name) {
    // A library that is loaded answers to its file name without a look at the disk (the
    // switch panel asks every frame); only when it does not is it looked for by path.
    LibraryHandle library = dlopen(library_file(name).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr) library = open_library(name, RTLD_NOW | RTLD_NOLOAD);
    // dlopen counts a reference even for a library already loaded; give it back at once, so
    // that the handle is borrowed as GetModuleHandleA's is.
    if (library != nullptr) dlclose(library);
    return library;
}

LibraryHandle load_library(const char* name) { return open_library(name, RTLD_NOW | RTLD_LOCAL); }

LibraryExport find_export(LibraryHandle library, const char* export_name) {
    return reinterpret_cast<LibraryExport>(dlsym(library, export_name));
}

void release_library(LibraryHandle library) { dlclose(library); }

}  // namespace halcyon_switches
