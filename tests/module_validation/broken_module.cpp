// A gauge module broken in one way, chosen when it is built (BROKEN_<kind>); the host must
// refuse it at load with one line, without calling into it (but for a faulting init routine). Each builds from one sound
// gauge ("sound": a background with one needle child) and spoils one record.
#include <cstdio>

#include "panel_abi/module.h"
#include "panel_abi/records.h"

namespace {

using namespace panel_abi;

// An init routine that touches a bad address: the host must refuse the module, not crash.
volatile uintptr_t bad_address = 8;
[[maybe_unused]] void GAUGE_CALL init_that_faults() { *reinterpret_cast<volatile int*>(bad_address) = 1; }

#if defined(BROKEN_INIT_FAULTS)
constexpr ModuleRoutine kInit = init_that_faults;
#else
constexpr ModuleRoutine kInit = module_init;
#endif

// An address no module is loaded at.
template <typename T>
[[maybe_unused]] T* outside() {
    return reinterpret_cast<T*>(uintptr_t{0x1000});
}

extern GaugeHeader sound;

[[maybe_unused]] Needle needle = {
    .header = {.kind = kNeedle, .position = {10, 10}, .gauge = &sound},
    .source = {.token = 0x41},
};

#if defined(BROKEN_ELEMENT_OUTSIDE)
Element* children[] = {&needle.header, outside<Element>(), nullptr};
#elif defined(BROKEN_CHILD_LIST_IN_OTHER_LIBRARY)
// A child list that lies in the C library's data instead of the module's own.
Element** const children = reinterpret_cast<Element**>(stderr);
#else
Element* children[] = {&needle.header, nullptr};
#endif

StaticImage background = {
    .header = {.kind = kStaticImage, .gauge = &sound, .children = children},
};

[[maybe_unused]] Element* element_list[] = {&background.header};

// A name that runs on past the longest the host reads, with no end.
struct LongName {
    char text[300];
};
[[maybe_unused]] constexpr LongName endless_name = [] {
    LongName name{};
    for (char& c : name.text) c = 'x';
    return name;
}();

GaugeHeader sound = {
#if defined(BROKEN_UNKNOWN_GENERATION)
    .version = 0x300,
#else
    .version = kHeaderVersion320,
#endif
#if defined(BROKEN_UNTERMINATED_NAME)
    .name = endless_name.text,
#elif defined(BROKEN_NAME_OUTSIDE)
    .name = outside<const char>(),
#else
    .name = "sound",
#endif
#if defined(BROKEN_ELEMENT_LIST_OUTSIDE)
    .element_list = outside<Element*>(),
#else
    .element_list = element_list,
#endif
};

}  // namespace

#if defined(BROKEN_LINKAGE_OUTSIDE)
// The exported Linkage is an absolute symbol: an address outside any loaded library.
asm(".globl Linkage\n.set Linkage, 0x1000");
#elif defined(BROKEN_TABLE_UNTERMINATED)
GAUGE_EXPORT panel_abi::LinkageOf<80> Linkage;
panel_abi::LinkageOf<80> Linkage = [] {
    panel_abi::LinkageOf<80> linkage{};
    linkage.module_id = panel_abi::kModuleId;
    linkage.init = kInit;
    linkage.module_version = panel_abi::kModuleVersion320;
    for (GaugeHeader*& gauge : linkage.gauges) gauge = &sound;
    return linkage;
}();
#else
GAUGE_EXPORT panel_abi::LinkageOf<2> Linkage;
panel_abi::LinkageOf<2> Linkage = {
    .module_id = panel_abi::kModuleId,
    .init = kInit,
    .deinit = panel_abi::module_deinit,
    .module_version = panel_abi::kModuleVersion320,
#if defined(BROKEN_HEADER_OUTSIDE)
    .gauges = {&sound, outside<GaugeHeader>(), nullptr},
#else
    .gauges = {&sound, nullptr, nullptr},
#endif
};
#endif
