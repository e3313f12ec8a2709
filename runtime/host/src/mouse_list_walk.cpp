/*
 * Reads a gauge's mouse list into placed groups and areas, turning each record's box from its
 * enclosing group's origin into gauge coordinates. Groups nest through begin and end records kept
 * on a stack of open groups; a tooltip record sets the innermost open group's text, and an area
 * keeps a pointer to its record with the placed box. The walk ends at the end record, an unknown
 * kind, an unmatched group end, a nesting past kMostGroupDepth or after kMostMouseRecords records,
 * returning what was placed so far.
 */
#include "mouse_list_walk.h"

#include <cstring>

#include "record_limits.h"

namespace panel_host {

using namespace panel_abi;

PlacedMouseList place_mouse_list(const MouseArea* list) {
    PlacedMouseList placed;
    if (list == nullptr) return placed;
    struct Origin { int x, y; size_t group; };
    std::vector<Origin> open_groups;
    for (int i = 0; i < kMostMouseRecords; ++i) {
        const MouseArea& record = list[i];
        // Offsets come from the innermost open group only, whose stored origin is already in gauge
        // coordinates, so nesting adds up: a group at (10,20) inside one at (5,5) is placed at
        // (15,25), and an area at (1,1) in it at (16,26).
        const int origin_x = open_groups.empty() ? 0 : open_groups.back().x;
        const int origin_y = open_groups.empty() ? 0 : open_groups.back().y;
        PlacedBox box{origin_x + record.box.x, origin_y + record.box.y, record.box.width,
                      record.box.height, false};
        switch (record.kind) {
        case kMouseEndOfList: return placed;
        case kMouseGroupBegin: {
            if (open_groups.size() >= kMostGroupDepth) return placed;
            // Only an outermost group with an all-zero box is marked as covering the whole gauge.
            box.whole_gauge = open_groups.empty() && record.box.x == 0 && record.box.y == 0 &&
                              record.box.width == 0 && record.box.height == 0;
            placed.groups.push_back({box, static_cast<int>(open_groups.size()), record.help_id, {}});
            // The group is kept by index, because later push_back calls may move the groups.
            open_groups.push_back({box.x, box.y, placed.groups.size() - 1});
            break;
        }
        case kMouseGroupEnd:
            if (open_groups.empty()) return placed;
            open_groups.pop_back();
            break;
        case kMouseTooltip:
            if (!open_groups.empty() && record.tooltip_text != nullptr) {
                // At most kMostTooltipChars characters are copied, whether or not the text ends
                // sooner.
                const size_t length = strnlen(record.tooltip_text, kMostTooltipChars);
                placed.groups[open_groups.back().group].tooltip.assign(record.tooltip_text, length);
            }
            break;
        case kMouseArea: placed.areas.push_back({&record, box}); break;
        default: return placed;  // not a mouse record: the list is read no further
        }
    }
    return placed;
}

}  // namespace panel_host
