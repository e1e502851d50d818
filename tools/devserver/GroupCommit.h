#pragma once
// GroupCommit — runs writes in groups, each group in one commit: a write
// that finds no commit under way commits, on its own thread and at once,
// every write waiting; the writes that arrive meanwhile gather for the next
// commit, which the same thread runs as soon as the one before ends, until
// none is waiting. Every write returns only once its group is committed,
// so nothing is acknowledged before it is stored.
//
// No lock is shared: a write joins the waiting ones with one atomic
// exchange, the leader takes them all with another, and each waiter waits
// on its own word. A waiter spins while commits keep ending (a commit takes
// microseconds); once none has ended for a while (the leader is likely off
// its CPU) it sleeps until the leader wakes it. It never gives its CPU up
// to wait: on a busy machine a thread that yields gets it back only after
// every other runnable one had its turn, which makes the slowest answers
// several times slower.
#include "tools/devserver/CpuRelax.h"
#include "tools/devserver/FunctionRef.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <vector>

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace DevServer {

class GroupCommit {
public:
    struct Pending {
        explicit Pending(FunctionRef w) : write(w) {}
        FunctionRef write;
        std::exception_ptr failure; // set by the commit
        // Below: the group commit's own.
        enum State : int { Waiting, Sleeping, Committed }; // Sleeping: its writer needs a wake-up
        std::atomic<int> state{Waiting};
        Pending* next = nullptr; // the write that arrived before it
    };
    // Runs a group's writes in one commit and sets each one's failure.
    using Commit = std::function<void(const std::vector<Pending*>& group)>;

    explicit GroupCommit(Commit commit) : commit_(std::move(commit)) {}

    // Runs the write in a group; returns once the group is committed,
    // rethrowing what the write threw.
    void Run(FunctionRef write);

private:
    // Commits what is waiting, again and again, until nothing is.
    void Lead();
    void Await(Pending& pending);

    Commit commit_;
    std::atomic<Pending*> waiting_{nullptr}; // the latest write waiting; each names the one before
    std::atomic<bool> committing_{false};
    std::atomic<unsigned> commitsEnded_{0}; // the waiters' sign of a leader at work
    std::vector<Pending*> group_;            // the leader's only
};

inline void GroupCommit::Run(FunctionRef write) {
    Pending pending(write);
    pending.next = waiting_.load(std::memory_order_relaxed);
    while (!waiting_.compare_exchange_weak(pending.next, &pending, std::memory_order_acq_rel)) {}
    if (!committing_.exchange(true, std::memory_order_acq_rel)) Lead();
    if (pending.state.load(std::memory_order_acquire) != Pending::Committed) Await(pending);
    if (pending.failure) std::rethrow_exception(pending.failure);
}

inline void GroupCommit::Lead() {
    for (;;) {
        Pending* latest = waiting_.exchange(nullptr, std::memory_order_acq_rel);
        if (!latest) {
            committing_.store(false, std::memory_order_seq_cst);
            // A write that joined after the exchange and found the commit
            // still under way is led here, unless it leads itself.
            if (!waiting_.load(std::memory_order_seq_cst) || committing_.exchange(true, std::memory_order_acq_rel))
                return;
            continue;
        }
        group_.clear();
        for (Pending* pending = latest; pending; pending = pending->next) group_.push_back(pending);
        std::reverse(group_.begin(), group_.end()); // in the order they arrived
        try {
            commit_(group_);
        } catch (...) {
            for (Pending* pending : group_) pending->failure = std::current_exception();
        }
        for (Pending* pending : group_) {
            // Its writer may return at once: nothing of it is touched after.
            std::atomic<int>& state = pending->state;
            // Most waiters see the commit while they spin: only a sleeper costs a wake-up call.
            if (state.exchange(Pending::Committed, std::memory_order_acq_rel) == Pending::Sleeping)
                syscall(SYS_futex, reinterpret_cast<int*>(&state), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
        }
        commitsEnded_.fetch_add(1, std::memory_order_relaxed);
    }
}

inline void GroupCommit::Await(Pending& pending) {
    static_assert(sizeof(std::atomic<int>) == sizeof(int) && std::atomic<int>::is_always_lock_free);
    constexpr int kIdleSpins = 300; // about 10 µs without a commit ending
    unsigned seen = commitsEnded_.load(std::memory_order_relaxed);
    for (int idle = 0; idle < kIdleSpins && pending.state.load(std::memory_order_acquire) != Pending::Committed; ++idle) {
        if (const unsigned ended = commitsEnded_.load(std::memory_order_relaxed); ended != seen) {
            seen = ended;
            idle = 0;
        }
        CpuRelax();
    }
    // Asks the leader for a wake-up; fails only when the commit has ended.
    int waiting = Pending::Waiting;
    if (!pending.state.compare_exchange_strong(waiting, Pending::Sleeping, std::memory_order_acq_rel)) return;
    // The kernel compares the word with Sleeping under its own lock: a
    // wake-up issued after the commit cannot pass this sleeper by.
    while (pending.state.load(std::memory_order_acquire) != Pending::Committed)
        syscall(SYS_futex, reinterpret_cast<int*>(&pending.state), FUTEX_WAIT_PRIVATE, int{Pending::Sleeping}, nullptr,
                nullptr, 0);
}

} // namespace DevServer
