// A module of gauges that each fault in their own way, beside one that works: the host must
// stop each faulty gauge at its first fault and keep the steady one running.
//
//   steady      a needle on token 0x41 and a key-event area (key event 0x11001)
//   bad_memory  its needle callback reads address 8
//   divide      its gauge callback divides by zero on service code 6 (each frame)
//   spin        its mouse handler never returns
//   deep        (oldest generation) its phase 3 hook recurses until the stack runs out
//   bad_write   its mouse handler writes through a null pointer
//   trap        its icon callback executes an illegal instruction
#include "panel_abi/module.h"
#include "panel_abi/mouse_list.h"
#include "panel_abi/records.h"

namespace {

using namespace panel_abi;

constexpr uint32_t kSteadyToken = 0x41;
constexpr uint32_t kSteadyKeyEvent = 0x11001;

volatile int zero = 0;
volatile uintptr_t bad_address = 8;

// The module is built with the sanitizers in the checked build; the faults here are meant
// to reach the processor, not a sanitizer's report.
#define REAL_FAULT __attribute__((noinline, no_sanitize("address", "undefined")))

REAL_FAULT double GAUGE_CALL read_bad_address(Element*) {
    return *reinterpret_cast<volatile int*>(bad_address);
}

REAL_FAULT void GAUGE_CALL divide_on_frame(GaugeHeader*, int32_t service_code, uintptr_t) {
    if (service_code == 6) zero = 100 / zero;
}

REAL_FAULT int32_t GAUGE_CALL spin_forever(MousePosition*, uint32_t) {
    for (;;) zero = zero + 1;
}

REAL_FAULT int32_t GAUGE_CALL write_null(MousePosition*, uint32_t) {
    *reinterpret_cast<volatile int*>(bad_address - 8) = 1;
    return 0;
}

#pragma GCC diagnostic ignored "-Winfinite-recursion"
REAL_FAULT double GAUGE_CALL illegal_instruction(Element*) {
    if (zero == 0) __builtin_trap();
    return 0.0;
}

REAL_FAULT int recurse(int depth) {
    volatile char frame[512];
    frame[depth % 512] = static_cast<char>(depth);
    return recurse(depth + 1) + frame[0];
}

REAL_FAULT void GAUGE_CALL deep_phase3() { zero = recurse(0); }

// Each gauge: a root needle, and for some a mouse list.
#define NEEDLE(name, gauge_header, value_callback)                                              \
    Needle name = {                                                                             \
        .header = {.kind = kNeedle, .position = {10, 10}, .gauge = &gauge_header},              \
        .source = {.token = kSteadyToken},                                                      \
        .callback = value_callback,                                                             \
    };

extern GaugeHeader steady, bad_memory, divide, spin, deep, bad_write, trap;

NEEDLE(steady_needle, steady, nullptr)
NEEDLE(bad_memory_needle, bad_memory, read_bad_address)
NEEDLE(divide_needle, divide, nullptr)
NEEDLE(spin_needle, spin, nullptr)
NEEDLE(bad_write_needle, bad_write, nullptr)
Needle deep_needle = {
    .header = {.kind = kNeedle, .position = {10, 10}, .gauge = &deep},
    .source = {.token = kSteadyToken},
};

Icon trap_icon = {
    .header = {.kind = kIcon, .position = {10, 10}, .gauge = &trap},
    .source = {.token = kSteadyToken},
    .case_count = 2,
    .callback = illegal_instruction,
};

Element* trap_list[] = {&trap_icon.header};
Element* steady_list[] = {&steady_needle.header};
Element* bad_memory_list[] = {&bad_memory_needle.header};
Element* divide_list[] = {&divide_needle.header};
Element* spin_list[] = {&spin_needle.header};
Element* deep_list[] = {&deep_needle.header};
Element* bad_write_list[] = {&bad_write_needle.header};

MouseArea steady_mouse[] = {
    mouse_group({0, 0, 0, 0}),
    mouse_key_area({0, 0, 50, 50}, kCursorPush, kMouseLeftClick, kSteadyKeyEvent),
    mouse_group_end(),
    mouse_list_end(),
};
MouseArea spin_mouse[] = {
    mouse_group({0, 0, 0, 0}),
    mouse_handler_area({0, 0, 50, 50}, kCursorPush, kMouseLeftClick, spin_forever),
    mouse_group_end(),
    mouse_list_end(),
};
MouseArea bad_write_mouse[] = {
    mouse_group({0, 0, 0, 0}),
    mouse_handler_area({0, 0, 50, 50}, kCursorPush, kMouseLeftClick, write_null),
    mouse_group_end(),
    mouse_list_end(),
};

GaugeHeader steady = {.version = kHeaderVersion320, .name = "steady", .element_list = steady_list,
                      .mouse_list = steady_mouse};
GaugeHeader bad_memory = {.version = kHeaderVersion320, .name = "bad_memory", .element_list = bad_memory_list};
GaugeHeader divide = {.version = kHeaderVersion2bc, .name = "divide", .element_list = divide_list,
                      .gauge_callback = divide_on_frame};
GaugeHeader spin = {.version = kHeaderVersion320, .name = "spin", .element_list = spin_list,
                    .mouse_list = spin_mouse};
GaugeHeader deep = {.version = kHeaderVersion262, .name = "deep", .element_list = deep_list,
                    .hooks = {.phase3 = deep_phase3}};
GaugeHeader trap = {.version = kHeaderVersion320, .name = "trap", .element_list = trap_list};
GaugeHeader bad_write = {.version = kHeaderVersion320, .name = "bad_write", .element_list = bad_write_list,
                         .mouse_list = bad_write_mouse};

}  // namespace

GAUGE_EXPORT panel_abi::LinkageOf<7> Linkage;
panel_abi::LinkageOf<7> Linkage = {
    .module_id = panel_abi::kModuleId,
    .init = panel_abi::module_init,
    .deinit = panel_abi::module_deinit,
    .module_version = panel_abi::kModuleVersion320,
    .gauges = {&steady, &bad_memory, &divide, &spin, &deep, &bad_write, &trap, nullptr},
};
