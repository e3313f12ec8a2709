/*
 * Walks a module's Linkage record, its null-ended gauge table, each gauge header, name, element
 * tree and mouse list, testing every pointer against the module image before reading through it,
 * and returns the first problem as a short message, or empty. Element trees are walked depth first
 * with a set of records already seen, so a record linked from several places is visited once, and
 * the walk is bounded in depth and count. Headers of the oldest generation are tested only up to
 * the mouse list field they lack.
 */
#include "module_validation.h"

#include <cstdio>
#include <set>

#include "record_limits.h"

namespace panel_host {

using namespace panel_abi;

namespace {

// Formats an address for messages with %p.
std::string hex(const void* address) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", address);
    return text;
}

// The full record size for each element kind, so the whole record is known to lie in the image;
// any other kind is tested as a plain Element.
size_t record_bytes(int32_t kind) {
    switch (kind) {
    case kStaticImage: return sizeof(StaticImage);
    case kNeedle: return sizeof(Needle);
    case kTextString: return sizeof(TextString);
    case kSlider: return sizeof(Slider);
    case kIcon: return sizeof(Icon);
    case kMovingImage: return sizeof(MovingImage);
    case kSprite: return sizeof(Sprite);
    default: return sizeof(Element);
    }
}

struct TreeCheck {
    const ModuleImage& image;
    std::set<const Element*> seen;
    std::string fault;

    void visit(const Element* element, int depth) {
        // The walk stops once a fault is found or the depth or element count passes its bound;
        // passing a bound sets no fault.
        if (!fault.empty() || element == nullptr || depth > kMostDepth || seen.size() >= kMostElements) return;
        if (!image.holds(element, sizeof(Element))) {
            fault = "element at " + hex(element) + " lies outside the module";
            return;
        }
        // The plain Element is tested first because its kind is read to choose the full size.
        if (!image.holds(element, record_bytes(element->kind))) {
            fault = "element at " + hex(element) + " runs past the end of the module";
            return;
        }
        // An element already visited is not walked again, which also ends any cycle among child
        // links.
        if (!seen.insert(element).second) return;
        if (element->children == nullptr) return;
        // Each child slot is tested before it is read; the list ends at a null slot or after
        // kMostChildren slots.
        for (int i = 0; i < kMostChildren; ++i) {
            Element* const* slot = element->children + i;
            if (!image.holds(slot, sizeof *slot)) {
                fault = "child list at " + hex(element->children) + " lies outside the module";
                return;
            }
            if (*slot == nullptr) break;
            visit(*slot, depth + 1);
            if (!fault.empty()) return;
        }
    }
};

// What is wrong with one gauge header, or empty.
std::string header_fault(const ModuleImage& image, const GaugeHeader* header) {
    // Only the bytes up to and including version are tested first, since the version decides how
    // long the header is.
    if (!image.holds(header, offsetof(GaugeHeader, version) + sizeof(uint32_t)))
        return "header at " + hex(header) + " lies outside the module";
    if (!known_header_version(header->version)) {
        char text[64];
        std::snprintf(text, sizeof text, "unknown header generation 0x%x", header->version);
        return text;
    }
    // The oldest generation ends where mouse_list would begin, so its header is tested without
    // that field.
    const size_t header_bytes =
        header->version == kHeaderVersion262 ? offsetof(GaugeHeader, mouse_list) : sizeof(GaugeHeader);
    if (!image.holds(header, header_bytes)) return "header at " + hex(header) + " runs past the end of the module";
    if (header->name == nullptr) return "gauge without a name";
    if (!image.holds(header->name, 1)) return "gauge name at " + hex(header->name) + " lies outside the module";
    // bounded_length tests each byte up to the terminator, within kMostGaugeNameBytes.
    if (image.bounded_length(header->name, kMostGaugeNameBytes) < 0)
        return "gauge name not terminated within " + std::to_string(kMostGaugeNameBytes) + " bytes";
    // The name is known to end inside the image by now, so later messages can start with it.
    const std::string name = "gauge \"" + std::string(header->name) + "\": ";
    if (header->element_list != nullptr) {
        if (!image.holds(header->element_list, sizeof(Element*)))
            return name + "element list at " + hex(header->element_list) + " lies outside the module";
        TreeCheck tree{image, {}, {}};
        // Only the list's first entry is walked, as the root of the tree.
        tree.visit(header->element_list[0], 0);
        if (!tree.fault.empty()) return name + tree.fault;
    }
    // mouse_list is read only for headers that have it, and only its first record's size is tested
    // here.
    if (header->version != kHeaderVersion262 && header->mouse_list != nullptr &&
        !image.holds(header->mouse_list, sizeof(MouseArea)))
        return name + "mouse list at " + hex(header->mouse_list) + " lies outside the module";
    return {};
}

}  // namespace

std::string module_records_fault(const ModuleImage& image, const Linkage* linkage) {
    // Only the part of Linkage before gauges is tested here; each table entry is tested as it is
    // read.
    if (!image.holds(linkage, offsetof(Linkage, gauges)))
        return "Linkage at " + hex(linkage) + " lies outside the module";
    GaugeHeader* const* gauges = linkage->gauges;
    // Example: a table of two headers and a null needs three entries inside the image; with no
    // null among the first kMostGaugesPerModule entries the module is refused.
    for (int i = 0;; ++i) {
        if (i >= kMostGaugesPerModule)
            return "gauge table not terminated within " + std::to_string(kMostGaugesPerModule) + " entries";
        if (!image.holds(gauges + i, sizeof(GaugeHeader*))) return "gauge table runs past the end of the module";
        if (gauges[i] == nullptr) break;
        const std::string fault = header_fault(image, gauges[i]);
        if (!fault.empty()) return "gauge table entry " + std::to_string(i) + ": " + fault;
    }
    return {};
}

}  // namespace panel_host
