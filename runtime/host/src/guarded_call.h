// Calls into module code that cannot take the host down: a call that touches a bad address,
// traps on arithmetic, overflows its stack or does not return within its time budget is
// abandoned, and the caller learns why.
#pragma once

#include <type_traits>

namespace panel_host {

enum class CallFault { none, bad_memory_access, arithmetic_trap, illegal_instruction, stack_overflow, timed_out };

// The words the host reports a fault with ("bad memory access", "arithmetic trap", "illegal
// instruction", "stack overflow", "no return within its time budget").
const char* fault_cause_text(CallFault fault);

// Runs `body(context)`. When it returns normally the result is CallFault::none; when it
// faults, the stack is unwound to here (without running destructors of the frames between)
// and the kind of fault is returned. Calls nest: a fault goes to the innermost guard. The
// budget is armed by the outermost guard only, so a nested call shares its caller's time.
CallFault run_guarded(void (*body)(void* context), void* context, int budget_ms);

template <typename Function>
CallFault guarded(int budget_ms, Function&& function) {
    using Callable = std::remove_reference_t<Function>;
    return run_guarded([](void* context) { (*static_cast<Callable*>(context))(); },
                       const_cast<void*>(static_cast<const void*>(&function)), budget_ms);
}

}  // namespace panel_host
