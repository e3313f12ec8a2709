#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cstddef>
#include <string>
#include <vector>

#include "library_search.h"

namespace halcyon_switches {

namespace {

// "GaugeSound" is the file libGaugeSound.so.
std::string library_file(const char* name) { return std::string("lib") + name + ".so"; }

// The module's run path names the folder of the sound libraries from its own folder: the bin
// folder beside it in a build tree, the panel's sound library folder beside it installed (both
// set by the build). The dynamic loader applies it only to a dlopen the module itself makes; a
// sanitizer's or a preloaded library's dlopen wrapper makes the call from elsewhere and loses
// it. So the file is looked for in both by its full path first, and then by the loader's own
// search.
constexpr const char* kSoundLibraryFolders[] = {PANEL_SOUND_LIBRARIES_FROM_MODULES,
                                                PANEL_INSTALLED_SOUND_LIBRARIES_FROM_MODULES};

std::string module_folder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&load_library), &info) == 0 || info.dli_fname == nullptr)
        return {};
    const std::string module_path = info.dli_fname;
    const size_t slash = module_path.rfind('/');
    return slash == std::string::npos ? std::string() : module_path.substr(0, slash);
}

LibraryHandle open_library(const char* name, int flags) {
    const std::string file = library_file(name);
    const std::string folder = module_folder();
    if (!folder.empty()) {
        for (const char* way : kSoundLibraryFolders) {
            const std::string beside = folder + "/" + way + "/" + file;
            if (access(beside.c_str(), F_OK) != 0) continue;
            if (LibraryHandle library = dlopen(beside.c_str(), flags)) return library;
        }
    }
    return dlopen(file.c_str(), flags);
}

// How many objects the loader has loaded and unloaded since the program began. While
// neither count moves, every question about what is loaded gets the answer it got before.
struct LoaderCounts {
    unsigned long long loaded = 0, unloaded = 0;
    bool operator==(const LoaderCounts&) const = default;
};

LoaderCounts loader_counts() {
    LoaderCounts counts;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t size, void* data) {
            auto* out = static_cast<LoaderCounts*>(data);
            // The counts came with a later form of the record: without them, nothing is kept.
            if (size >= offsetof(dl_phdr_info, dlpi_subs) + sizeof(info->dlpi_subs)) {
                out->loaded = info->dlpi_adds;
                out->unloaded = info->dlpi_subs;
            }
            return 1;  // every object carries the same counts: the first is enough
        },
        &counts);
    return counts;
}

struct KeptExport {
    LibraryHandle library;
    std::string name;
    LibraryExport address;
};

// The answers given since the loader last changed, for the switch panel asks the same
// questions every frame.
struct KeptAnswers {
    LoaderCounts counts;  // none loaded (as no program is) until answers are first kept
    std::string name;  // the library last looked for, and what was found
    LibraryHandle library = nullptr;
    std::vector<KeptExport> exports;
};
KeptAnswers kept;

// True when the loader has loaded or unloaded nothing since the last answers were kept.
bool answers_hold() {
    const LoaderCounts now = loader_counts();
    // Without the counts (a loader that does not give them) nothing is kept.
    const bool hold = now.loaded != 0 && now == kept.counts;
    if (!hold) {
        kept = {};
        kept.counts = now;
    }
    return hold;
}

}  // namespace

LibraryHandle find_loaded_library(const char* name) {
    if (answers_hold() && !kept.name.empty() && kept.name == name) return kept.library;
    // A library that is loaded answers to its file name without a look at the disk; only when
    // it does not is it looked for by path.
    LibraryHandle library = dlopen(library_file(name).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr) library = open_library(name, RTLD_NOW | RTLD_NOLOAD);
    // dlopen counts a reference even for a library already loaded; give it back at once, so
    // that the handle is borrowed as GetModuleHandleA's is.
    if (library != nullptr) dlclose(library);
    kept.name = name;
    kept.library = library;
    return library;
}

LibraryHandle load_library(const char* name) { return open_library(name, RTLD_NOW | RTLD_LOCAL); }

LibraryExport find_export(LibraryHandle library, const char* export_name) {
    if (answers_hold())
        for (const KeptExport& known : kept.exports)
            if (known.library == library && known.name == export_name) return known.address;
    const auto found = reinterpret_cast<LibraryExport>(dlsym(library, export_name));
    // A handful of names are ever asked for; the list is a guard against a caller that asks
    // for many.
    if (kept.exports.size() >= 16) kept.exports.clear();
    kept.exports.push_back({library, export_name, found});
    return found;
}

void release_library(LibraryHandle library) { dlclose(library); }

}  // namespace halcyon_switches
