#include "guarded_call.h"

#include <setjmp.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace panel_host {

namespace {

// The signal the watchdog sends a thread whose call ran past its budget.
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

int64_t monotonic_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

// The time budget costs a call a few stores, no clock reading and no system call: each thread
// that makes guarded calls has a slot where it counts the calls it begins and ends (odd while
// one is under way) beside the budget of the one under way. One watchdog thread looks at the
// slots a few times per budget and signals a thread whose call has been the same one for its
// whole budget. It first sees a call at most one look after the call began, so a call is
// stopped within two looks after its budget ran out, never before.
struct Watch {
    std::atomic<uint64_t> calls{0};      // outermost calls begun and ended: odd while one runs
    std::atomic<int> budget_ms{0};       // of the call under way; 0 for none
    std::atomic<uint64_t> late_call{0};  // the count of the call last found late
    std::atomic<bool> in_use{false};
    pthread_t thread{};
    // The watchdog's, kept under watches_mutex: the call it saw under way at its last look,
    // and when it first saw it.
    uint64_t seen_call = 0;
    int64_t seen_since_ns = 0;
};

constexpr size_t kWatchedThreads = 64;
Watch watches[kWatchedThreads];
// Held while the watchdog signals a thread and while a thread gives its slot back, so that a
// thread that has ended is never signalled.
std::mutex watches_mutex;
// How often the watchdog looks: an eighth of the smallest budget met, within these limits.
constexpr int kShortestTickMs = 2;
constexpr int kLongestTickMs = 250;
std::atomic<int> watchdog_tick_ms{kLongestTickMs};

void watch_calls() {
    // The watchdog takes no signal: the process's own go to the threads that expect them.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(watchdog_tick_ms.load(std::memory_order_relaxed)));
        const int64_t now = monotonic_ns();
        std::lock_guard<std::mutex> lock(watches_mutex);
        for (Watch& watch : watches) {
            if (!watch.in_use.load(std::memory_order_acquire)) continue;
            const uint64_t call = watch.calls.load(std::memory_order_acquire);
            if ((call & 1) == 0 || call != watch.seen_call) {
                watch.seen_call = call;
                watch.seen_since_ns = now;
                continue;
            }
            const int budget_ms = watch.budget_ms.load(std::memory_order_relaxed);
            if (budget_ms > 0 && now - watch.seen_since_ns >= int64_t{budget_ms} * 1000000) {
                watch.late_call.store(call, std::memory_order_release);
                pthread_kill(watch.thread, kBudgetSignal);
            }
        }
    }
}

// The slot of this thread, also read by the signal handler (null when the thread has none).
thread_local Watch* thread_watch = nullptr;
// Whether this thread is ready for guarded calls (plain, so that asking costs no call).
thread_local bool thread_ready = false;

// What a thread set up for its guarded calls, given back when it ends.
struct ThreadResources {
    char* alt_stack = nullptr;

    ~ThreadResources() {
        if (thread_watch != nullptr) {
            std::lock_guard<std::mutex> lock(watches_mutex);
            thread_watch->budget_ms.store(0);
            thread_watch->in_use.store(false, std::memory_order_release);
            thread_watch = nullptr;
        }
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
    if (signal_number == kBudgetSignal) {
        // Dropped when it lands after the late call returned (the present call, if any, is
        // another one).
        if (guard == nullptr || thread_watch == nullptr) return;
        if (thread_watch->late_call.load(std::memory_order_acquire) !=
            thread_watch->calls.load(std::memory_order_relaxed))
            return;
    }
    if (guard == nullptr) {
        // Not inside a call into a module: the host's own fault. It goes back to whoever
        // handled it before (or the default action) and strikes again when the instruction
        // is retried.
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
    std::thread(watch_calls).detach();
}

Watch* take_watch() {
    std::lock_guard<std::mutex> lock(watches_mutex);
    for (Watch& watch : watches)
        if (!watch.in_use.load(std::memory_order_relaxed)) {
            watch.thread = pthread_self();
            watch.budget_ms.store(0);
            watch.calls.store(0);
            watch.late_call.store(0);
            // What the watchdog saw of the slot's last thread says nothing of this one.
            watch.seen_call = 0;
            watch.in_use.store(true, std::memory_order_release);
            return &watch;
        }
    return nullptr;  // more threads than slots: their calls run without a budget
}

void prepare_thread() {
    if (thread_ready) return;
    ThreadResources& resources = thread_resources;
    static std::once_flag handlers_installed;
    std::call_once(handlers_installed, install_handlers);
    thread_ready = true;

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
    thread_watch = take_watch();
}

// Counts an outermost call begun, under its budget (none for 0 or less).
void begin_call(Watch* watch, int budget_ms) {
    if (budget_ms > 0) {
        const int tick = std::clamp(budget_ms / 8, kShortestTickMs, kLongestTickMs);
        int current = watchdog_tick_ms.load(std::memory_order_relaxed);
        while (tick < current && !watchdog_tick_ms.compare_exchange_weak(current, tick, std::memory_order_relaxed)) {
        }
    }
    watch->budget_ms.store(budget_ms > 0 ? budget_ms : 0, std::memory_order_relaxed);
    // Only this thread writes its count.
    watch->calls.store(watch->calls.load(std::memory_order_relaxed) + 1, std::memory_order_release);
}

// Counts an outermost call ended (returned or abandoned).
void end_call(Watch* watch) {
    watch->calls.store(watch->calls.load(std::memory_order_relaxed) + 1, std::memory_order_release);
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
    // The signal mask is not saved (that would cost a system call on every call); the one
    // signal blocked while its handler ran is unblocked after the jump instead.
    Watch* const watch = outermost ? thread_watch : nullptr;
    const int signal_number = sigsetjmp(guard.jump, 0);
    if (signal_number != 0) {
        sigset_t handled;
        sigemptyset(&handled);
        sigaddset(&handled, signal_number);
        pthread_sigmask(SIG_UNBLOCK, &handled, nullptr);
        innermost_guard = guard.outer;
        if (watch != nullptr) end_call(watch);
        return fault_of(signal_number, fault_ran_out_of_stack);
    }
    innermost_guard = &guard;
    if (watch != nullptr) begin_call(watch, budget_ms);
    body(context);
    if (watch != nullptr) end_call(watch);
    innermost_guard = guard.outer;
    return CallFault::none;
}

}  // namespace panel_host
