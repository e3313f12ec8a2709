// Where a loaded module lies in memory: the segments the loader mapped for it. The host reads
// a module's records only where they lie inside its own image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace panel_host {

class ModuleImage {
public:
    // The mapped segments of the library behind a dlopen handle (none when it cannot be found).
    static ModuleImage of(void* handle);

    // Whether `bytes` bytes from `address` lie inside one readable segment of the image.
    bool holds(const void* address, size_t bytes) const;
    // The length of the text at `address` when it ends within `most` bytes and inside the
    // image, or -1.
    long bounded_length(const char* address, size_t most) const;

private:
    struct Segment {
        uintptr_t begin;
        uintptr_t end;
    };
    std::vector<Segment> segments_;
};

}  // namespace panel_host
