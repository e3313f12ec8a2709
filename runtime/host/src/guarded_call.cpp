#include "guarded_call.h"

#include <setjmp.h>
#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <mutex>

namespace panel_host {

namespace {

// The signal the per-thread budget timer delivers.
constexpr int kBudgetSignal = SIGALRM;
constexpr int kTrapSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};
// The alternate stack a fault is handled on, so that a call which used up its own stack can
// still be caught.
constexpr size_t kAltStackBytes = 64 * 1024;

struct Guard {
    sigjmp_buf jump;
    Guard* outer;
    uintptr_t stack_top;     // the stack pointer (near enough) when the call began
};

thread_local Guard* innermost_guard = nullptr;
// Whether the fault being jumped out of hit the memory just below the call's stack.
thread_local bool fault_ran_out_of_stack = false;

// A call that touches memory below where its stack began and within this reach has run out
// of stack rather than followed a bad pointer.
constexpr uintptr_t kStackReach = uintptr_t{256} << 20;

struct ThreadResources {
    bool ready = false;
    bool has_timer = false;
    timer_t timer{};
    char* alt_stack = nullptr;

    ~ThreadResources() {
        if (has_timer) timer_delete(timer);
        if (alt_stack != nullptr) {
            stack_t none{};
            none.ss_flags = SS_DISABLE;
            sigaltstack(&none, nullptr);
            std::free(alt_stack);
        }
    }
};

thread_local ThreadResources thread_resources;

struct sigaction previous_actions[NSIG];

void restore_previous(int signal_number) { sigaction(signal_number, &previous_actions[signal_number], nullptr); }

void on_signal(int signal_number, siginfo_t* info, void*) {
    Guard* guard = innermost_guard;
    if (guard == nullptr) {
        // Not inside a call into a module: the host's own fault. The budget signal that lands
        // just after a call returned is dropped; any other goes back to whoever handled it
        // before (or the default action) and strikes again when the instruction is retried.
        if (signal_number == kBudgetSignal) return;
        restore_previous(signal_number);
        if (info == nullptr || info->si_code <= 0) raise(signal_number);
        return;
    }
    const auto address = reinterpret_cast<uintptr_t>(info != nullptr ? info->si_addr : nullptr);
    fault_ran_out_of_stack = signal_number == SIGSEGV && address < guard->stack_top &&
                             guard->stack_top - address < kStackReach;
    siglongjmp(guard->jump, signal_number);
}

void install_handlers() {
    struct sigaction action {};
    action.sa_sigaction = on_signal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal_number : kTrapSignals) sigaction(signal_number, &action, &previous_actions[signal_number]);
    sigaction(kBudgetSignal, &action, &previous_actions[kBudgetSignal]);
}

void prepare_thread() {
    static std::once_flag handlers_installed;
    std::call_once(handlers_installed, install_handlers);
    ThreadResources& resources = thread_resources;
    if (resources.ready) return;
    resources.ready = true;

    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
        resources.alt_stack = static_cast<char*>(std::malloc(kAltStackBytes));
        if (resources.alt_stack != nullptr) {
            stack_t stack{};
            stack.ss_sp = resources.alt_stack;
            stack.ss_size = kAltStackBytes;
            if (sigaltstack(&stack, nullptr) != 0) {
                std::free(resources.alt_stack);
                resources.alt_stack = nullptr;
            }
        }
    }

    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = kBudgetSignal;
    event._sigev_un._tid = static_cast<pid_t>(syscall(SYS_gettid));  // the thread to signal
    resources.has_timer = timer_create(CLOCK_MONOTONIC, &event, &resources.timer) == 0;
}

void arm_budget(int budget_ms) {
    ThreadResources& resources = thread_resources;
    if (!resources.has_timer) return;
    itimerspec setting{};
    if (budget_ms > 0) {
        setting.it_value.tv_sec = budget_ms / 1000;
        setting.it_value.tv_nsec = static_cast<long>(budget_ms % 1000) * 1000000L;
    }
    timer_settime(resources.timer, 0, &setting, nullptr);
}

CallFault fault_of(int signal_number, bool stack_exhausted) {
    switch (signal_number) {
    case SIGFPE: return CallFault::arithmetic_trap;
    case SIGILL: return CallFault::illegal_instruction;
    case kBudgetSignal: return CallFault::timed_out;
    default: return stack_exhausted ? CallFault::stack_overflow : CallFault::bad_memory_access;
    }
}

}  // namespace

const char* fault_cause_text(CallFault fault) {
    switch (fault) {
    case CallFault::none: return "no fault";
    case CallFault::bad_memory_access: return "bad memory access";
    case CallFault::arithmetic_trap: return "arithmetic trap";
    case CallFault::illegal_instruction: return "illegal instruction";
    case CallFault::stack_overflow: return "stack overflow";
    case CallFault::timed_out: return "no return within its time budget";
    }
    return "fault";
}

CallFault run_guarded(void (*body)(void* context), void* context, int budget_ms) {
    prepare_thread();
    Guard guard;
    guard.stack_top = reinterpret_cast<uintptr_t>(&guard);
    guard.outer = innermost_guard;
    const bool outermost = guard.outer == nullptr;
    // The mask is saved so that the signal being handled is unblocked again after the jump.
    const int signal_number = sigsetjmp(guard.jump, 1);
    if (signal_number != 0) {
        innermost_guard = guard.outer;
        if (outermost) arm_budget(0);
        return fault_of(signal_number, fault_ran_out_of_stack);
    }
    innermost_guard = &guard;
    if (outermost) arm_budget(budget_ms);
    body(context);
    if (outermost) arm_budget(0);
    innermost_guard = guard.outer;
    return CallFault::none;
}

}  // namespace panel_host
