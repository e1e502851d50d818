#pragma once
// GroupCommit — runs writes in groups, each group in one transaction: a
// write that finds no commit under way commits its group on its own thread
// at once; the writes that arrive meanwhile gather in the next group, which
// the same thread commits as soon as the commit before ends, until no group
// is waiting. Every write returns only once its group is committed, so
// nothing is acknowledged before it is stored.
//
// Waiters sleep on their group's own state, not on a lock all of them
// share: a commit wakes its group in one call and nobody queues behind a
// mutex to find out. They spin briefly first (a commit is often that quick).
#include <atomic>
#include <climits>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include <immintrin.h>
#include <linux/futex.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace DevServer {

class GroupCommit {
public:
    struct Pending {
        const std::function<void()>* write = nullptr;
        std::exception_ptr failure; // set by the commit
    };
    // Runs a group's writes in one transaction and sets each one's failure.
    using Commit = std::function<void(const std::vector<Pending*>& group)>;

    explicit GroupCommit(Commit commit) : commit_(std::move(commit)) {}

    // Runs the write in a group; returns once the group is committed,
    // rethrowing what the write threw.
    void Run(const std::function<void()>& write);

private:
    struct Group {
        enum State : int { Gathering, Sleeping, Committed }; // Sleeping: a waiter needs a wake-up
        std::vector<Pending*> writes; // fixed once the group stops gathering
        std::atomic<int> state{Gathering};
    };
    // Commits the group, then each group that gathered meanwhile, until none did.
    void Lead(std::shared_ptr<Group> group);
    // Returns once the group is committed: a short spin (a commit is often
    // that quick), then asleep until the leader's wake-up.
    static void Await(Group& group);
    static void WakeAll(std::atomic<int>& state);

    Commit commit_;
    std::mutex mutex_; // guards the two below
    std::shared_ptr<Group> gathering_;
    bool committing_ = false;
};

inline void GroupCommit::Run(const std::function<void()>& write) {
    Pending pending;
    pending.write = &write;
    std::shared_ptr<Group> group;
    bool lead = false;
    {
        const std::lock_guard lock(mutex_);
        if (!gathering_) gathering_ = std::make_shared<Group>();
        group = gathering_;
        group->writes.push_back(&pending);
        if (!committing_) {
            committing_ = true;
            gathering_.reset();
            lead = true;
        }
    }
    if (lead) Lead(group);
    else Await(*group);
    if (pending.failure) std::rethrow_exception(pending.failure);
}

inline void GroupCommit::Lead(std::shared_ptr<Group> group) {
    // No group changes hands between threads: one that waited for a leader
    // woken on a busy machine would queue for a CPU first.
    while (group) {
        try {
            commit_(group->writes);
        } catch (...) {
            for (Pending* pending : group->writes) pending->failure = std::current_exception();
        }
        // Most waiters see the commit while they spin: only a sleeper costs a wake-up call.
        if (group->state.exchange(Group::Committed, std::memory_order_acq_rel) == Group::Sleeping)
            WakeAll(group->state);
        std::shared_ptr<Group> next;
        {
            const std::lock_guard lock(mutex_);
            next.swap(gathering_);
            committing_ = next != nullptr;
        }
        group = std::move(next);
    }
}

inline void GroupCommit::Await(Group& group) {
    static_assert(sizeof(std::atomic<int>) == sizeof(int) && std::atomic<int>::is_always_lock_free);
    for (int spin = 0; spin < 16; ++spin) {
        if (group.state.load(std::memory_order_acquire) == Group::Committed) return;
        if (spin < 12) _mm_pause();
        else sched_yield();
    }
    // Asks the leader for a wake-up; fails only when the commit has ended.
    int gathering = Group::Gathering;
    if (!group.state.compare_exchange_strong(gathering, Group::Sleeping, std::memory_order_acquire) &&
        gathering == Group::Committed)
        return;
    // The kernel compares the word with Sleeping under its own lock: a
    // wake-up issued after the commit cannot pass this sleeper by.
    while (group.state.load(std::memory_order_acquire) != Group::Committed)
        syscall(SYS_futex, reinterpret_cast<int*>(&group.state), FUTEX_WAIT_PRIVATE, int{Group::Sleeping}, nullptr,
                nullptr, 0);
}

inline void GroupCommit::WakeAll(std::atomic<int>& state) {
    syscall(SYS_futex, reinterpret_cast<int*>(&state), FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
}

} // namespace DevServer
