#pragma once
// BriefMutex — a lock for sections of a few microseconds on a machine with
// more runnable threads than CPUs: the store's writes, which every writing
// request takes in turn. A waiter spins while the lock is held, for about
// 10 µs, and only then sleeps; unlocking wakes every sleeper, not one.
//
// A thread woken there may wait milliseconds for a CPU. The usual lock
// wakes one sleeper per unlock, so the sleepers that gathered behind a
// holder that lost its CPU are let go one after another, each only once
// the one before got a CPU and took the lock: one stall becomes a queue of
// them. Woken together, they wait for their CPUs side by side, and those
// that lose the race spin again.
#include "tools/devserver/CpuRelax.h"

#include <atomic>
#include <climits>

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace DevServer {

class BriefMutex {
public:
    BriefMutex() = default;
    BriefMutex(const BriefMutex&) = delete;
    BriefMutex& operator=(const BriefMutex&) = delete;

    void lock() {
        if (TryTake()) return;
        for (int spin = 0; spin < kSpins; ++spin) {
            CpuRelax();
            if (state_.load(std::memory_order_relaxed) == kFree && TryTake()) return;
        }
        // Held with sleepers from here on, so that the unlock wakes them.
        while (state_.exchange(kSleepers, std::memory_order_acquire) != kFree)
            Futex(FUTEX_WAIT_PRIVATE, kSleepers);
    }
    void unlock() {
        if (state_.exchange(kFree, std::memory_order_release) == kSleepers) Futex(FUTEX_WAKE_PRIVATE, INT_MAX);
    }

private:
    enum : int { kFree, kHeld, kSleepers };
    static constexpr int kSpins = 300; // about 10 µs of pauses

    bool TryTake() {
        int expected = kFree;
        return state_.compare_exchange_strong(expected, kHeld, std::memory_order_acquire);
    }
    // The kernel compares the word under its own lock: a wake-up issued
    // after the unlock cannot pass a sleeper by.
    void Futex(int operation, int value) {
        static_assert(sizeof(std::atomic<int>) == sizeof(int) && std::atomic<int>::is_always_lock_free);
        syscall(SYS_futex, reinterpret_cast<int*>(&state_), operation, value, nullptr, nullptr, 0);
    }

    std::atomic<int> state_{kFree};
};

} // namespace DevServer
