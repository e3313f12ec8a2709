// A module's resource directory built from the input: entries of every type, with and without
// names, ids that repeat or leave gaps, bytes that are any slice of the input. Every lookup
// must return an entry of the directory (of the asked kind) or null, and the bitmaps it finds
// go through the decoder as the host would draw them.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "panel_host/bitmap.h"
#include "panel_host/module_resources.h"

namespace {

using panel_abi::ResourceDirectory;
using panel_abi::ResourceEntry;

bool in_directory(const ResourceDirectory& directory, const ResourceEntry* entry) {
    return entry >= directory.entries && entry < directory.entries + directory.count;
}

void decode(const ResourceEntry* entry) {
    if (entry == nullptr) return;
    const auto decoded = panel_host::decode_bmp(panel_host::resource_bytes(*entry));
    if (decoded.ok() && decoded.bitmap.pixels.empty()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const size_t count = input.ConsumeIntegralInRange<size_t>(0, 24);
    std::vector<std::string> names;
    std::vector<std::vector<unsigned char>> bodies;
    names.reserve(count);
    bodies.reserve(count);
    std::vector<ResourceEntry> entries;
    for (size_t i = 0; i < count && input.remaining_bytes() > 0; ++i) {
        ResourceEntry entry{};
        entry.id = input.ConsumeBool() ? input.ConsumeIntegralInRange<uint32_t>(0, 40) : input.ConsumeIntegral<uint32_t>();
        entry.type = input.PickValueInArray<uint32_t>({panel_abi::kResourceBitmap, panel_abi::kResourceRawData, 0, 3});
        if (input.ConsumeBool()) {
            names.push_back(input.ConsumeRandomLengthString(16));
            entry.name = names.back().c_str();
        }
        if (input.ConsumeBool()) {
            bodies.push_back(input.ConsumeBytes<unsigned char>(input.ConsumeIntegralInRange<size_t>(0, 4096)));
            entry.bytes = bodies.back().empty() ? nullptr : bodies.back().data();
            entry.size = static_cast<uint32_t>(bodies.back().size());
        }
        entries.push_back(entry);
    }
    const ResourceDirectory directory{static_cast<uint32_t>(entries.size()),
                                      entries.empty() ? nullptr : entries.data()};

    const uint32_t id = input.ConsumeIntegralInRange<uint32_t>(0, 40);
    const ResourceEntry* bitmap = panel_host::find_bitmap(&directory, id);
    if (bitmap != nullptr && (!in_directory(directory, bitmap) || bitmap->id != id ||
                              bitmap->type != panel_abi::kResourceBitmap))
        __builtin_trap();
    decode(bitmap);

    const int case_index = input.ConsumeIntegralInRange<int>(-2, 30);
    const ResourceEntry* icon_case = panel_host::find_icon_case_bitmap(&directory, id, case_index);
    if (icon_case != nullptr && (!in_directory(directory, icon_case) || icon_case->id < id ||
                                 icon_case->type != panel_abi::kResourceBitmap))
        __builtin_trap();
    decode(icon_case);

    const std::string name = input.ConsumeRandomLengthString(16);
    const ResourceEntry* raw = panel_host::find_raw_data(&directory, name);
    if (raw != nullptr && (!in_directory(directory, raw) || raw->type != panel_abi::kResourceRawData ||
                           raw->name == nullptr || name != raw->name))
        __builtin_trap();
    if (raw != nullptr) (void)panel_host::resource_bytes(*raw).size();

    // A missing directory, or one without entries, finds nothing.
    if (panel_host::find_bitmap(nullptr, id) != nullptr || panel_host::find_raw_data(nullptr, name) != nullptr)
        __builtin_trap();
    return 0;
}
