/*
 * Finds the address ranges the loader mapped for one library and answers whether a span of memory
 * lies inside one of them. The dlopen handle gives the library's link_map, and dl_iterate_phdr is
 * walked until the entry with the same load base and name, whose readable PT_LOAD segments are
 * kept as begin and end addresses. holds and bounded_length then test pointers against those
 * ranges; an image whose library cannot be found has no segments and holds nothing.
 */
#include "module_image.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace panel_host {

namespace {

struct Search {
    const link_map* library;
    std::vector<std::pair<uintptr_t, uintptr_t>> segments;
};

int collect_segments(dl_phdr_info* info, size_t, void* data) {
    auto* search = static_cast<Search*>(data);
    // Returning 0 moves on to the next library; returning 1 after the match stops the walk.
    if (info->dlpi_addr != search->library->l_addr || info->dlpi_name == nullptr ||
        std::strcmp(info->dlpi_name, search->library->l_name) != 0)
        return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        if (header.p_type != PT_LOAD || (header.p_flags & PF_R) == 0) continue;
        // p_vaddr is relative to the load base, and p_memsz includes the zero-filled part beyond
        // the file's bytes.
        const uintptr_t begin = info->dlpi_addr + header.p_vaddr;
        search->segments.emplace_back(begin, begin + header.p_memsz);
    }
    return 1;
}

}  // namespace

ModuleImage ModuleImage::of(void* handle) {
    ModuleImage image;
    link_map* library = nullptr;
    if (handle == nullptr || dlinfo(handle, RTLD_DI_LINKMAP, &library) != 0 || library == nullptr)
        return image;
    Search search{library, {}};
    dl_iterate_phdr(collect_segments, &search);
    for (const auto& [begin, end] : search.segments) image.segments_.push_back({begin, end});
    return image;
}

bool ModuleImage::holds(const void* address, size_t bytes) const {
    const auto begin = reinterpret_cast<uintptr_t>(address);
    // A null address, or a span that wraps past the top of the address space, is never held.
    // Example: address 0x1000 with 16 bytes needs one segment with begin at most 0x1000 and end at
    // least 0x1010; a span crossing two adjacent segments is refused.
    if (begin == 0 || begin + bytes < begin) return false;
    for (const Segment& segment : segments_)
        if (begin >= segment.begin && begin + bytes <= segment.end) return true;
    return false;
}

long ModuleImage::bounded_length(const char* address, size_t most) const {
    for (size_t i = 0; i < most; ++i) {
        if (!holds(address + i, 1)) return -1;
        // Each byte is tested before it is read, so the scan stays inside the image; an empty text
        // gives 0, and no terminator within `most` bytes gives -1.
        if (address[i] == '\0') return static_cast<long>(i);
    }
    return -1;
}

}  // namespace panel_host
