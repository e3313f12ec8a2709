#include "frame_copy.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>

namespace panel_bench {

namespace {

// When the system does not say how large its last-level cache is, the buffers together are at
// least this large: more than any such cache of today's desktop processors.
constexpr size_t kUnknownCacheTotal = size_t(64) << 20;

// "32768K", "8M": a cache size as the kernel writes it.
size_t read_size(const std::string& text) {
    size_t number = 0;
    size_t at = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') number = number * 10 + size_t(text[at++] - '0');
    if (at < text.size() && (text[at] == 'K' || text[at] == 'k')) return number << 10;
    if (at < text.size() && (text[at] == 'M' || text[at] == 'm')) return number << 20;
    return number;
}

// The largest cache the kernel lists for the first processor.
size_t largest_listed_cache() {
    size_t largest = 0;
    for (int index = 0; index < 8; ++index) {
        std::ifstream file("/sys/devices/system/cpu/cpu0/cache/index" + std::to_string(index) + "/size");
        std::string text;
        if (file >> text) largest = std::max(largest, read_size(text));
    }
    return largest;
}

}  // namespace

size_t last_level_cache_bytes() {
    const long level3 = sysconf(_SC_LEVEL3_CACHE_SIZE);
    if (level3 > 0) return size_t(level3);
    return largest_listed_cache();
}

FrameCopy::FrameCopy(size_t frame_bytes) : bytes_(std::max<size_t>(frame_bytes, 1)) {
    const size_t cache = last_level_cache_bytes();
    // Sources and destinations together twice the cache: by the time the rotation comes back
    // to a pair, everything since has pushed it out.
    const size_t total = cache > 0 ? 2 * cache : kUnknownCacheTotal;
    const size_t pairs = std::max<size_t>(2, (total + 2 * bytes_ - 1) / (2 * bytes_));
    // Every page is written once here, so that none is mapped while a copy is timed.
    for (size_t pair = 0; pair < pairs; ++pair) {
        sources_.emplace_back(bytes_, static_cast<unsigned char>(0x5a + pair));
        destinations_.emplace_back(bytes_, 0);
    }
}

double FrameCopy::microseconds(int copies) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> samples;
    samples.reserve(size_t(copies));
    for (int round = 0; round < copies; ++round) {
        std::vector<unsigned char>& from = sources_[next_];
        std::vector<unsigned char>& to = destinations_[next_];
        next_ = (next_ + 1) % sources_.size();
        const auto start = Clock::now();
        std::memcpy(to.data(), from.data(), bytes_);
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        from[size_t(round) % bytes_] ^= to[(size_t(round) * 7919) % bytes_];  // keep the copies observable
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

}  // namespace panel_bench
