// The yardstick every benchmark figure is divided by: one memcpy of a frame's bytes, from
// memory that is not in the cache. A machine whose last-level cache holds a whole frame would
// otherwise copy it three times faster and make every ratio look three times worse, so each
// copy takes its source and destination from a rotating set of buffers larger than that cache,
// none of which has been touched since the set last came round.
#pragma once

#include <cstddef>
#include <vector>

namespace panel_bench {

class FrameCopy {
public:
    explicit FrameCopy(size_t frame_bytes);
    // The median of `copies` copies, in microseconds.
    double microseconds(int copies = 200);
    size_t buffer_pairs() const { return sources_.size(); }

private:
    size_t bytes_;
    std::vector<std::vector<unsigned char>> sources_, destinations_;
    size_t next_ = 0;
};

// The last-level cache's size in bytes, as the system reports it; 0 when it does not.
size_t last_level_cache_bytes();

}  // namespace panel_bench
