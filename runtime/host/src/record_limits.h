// What the host accepts of a module's records: the header generations it knows, and how far
// it reads the lists and texts that come from module code. Whatever runs past these limits is
// treated as corrupt and read no further; a module with a gauge header of another generation,
// or whose gauge table or a gauge's name runs past them, is refused when it is loaded.
#pragma once

#include <cstddef>
#include <cstdint>

#include "panel_abi/records.h"

namespace panel_host {

constexpr bool known_header_version(uint32_t version) {
    return version == panel_abi::kHeaderVersion262 || version == panel_abi::kHeaderVersion2bc ||
           version == panel_abi::kHeaderVersion320;
}

// No module of the panel lists more gauges than this.
constexpr int kMostGaugesPerModule = 64;
// The longest gauge name the host reads.
constexpr size_t kMostGaugeNameBytes = 256;

// A gauge's element tree: no larger, no deeper and no element with more children than this.
constexpr size_t kMostElements = 4096;
constexpr int kMostDepth = 64;
constexpr int kMostChildren = 1024;

// An element's failure list, a needle's nonlinearity table, an icon's cases.
constexpr int kMostFailureRecords = 64;
constexpr int kMostTableRows = 1024;
constexpr int kMostIconCases = 4096;

// A gauge's mouse list: records, nesting of groups, and a tooltip's text.
constexpr int kMostMouseRecords = 4096;
constexpr int kMostGroupDepth = 32;
constexpr size_t kMostTooltipChars = 256;

// A notice a gauge gives is cut here, terminator or not.
constexpr size_t kMostMessageBytes = 1024;

}  // namespace panel_host
