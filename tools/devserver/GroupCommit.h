#pragma once
// GroupCommit — runs writes in groups, each group in one transaction: a
// write that finds no commit under way commits its group on its own thread
// at once; the writes that arrive meanwhile gather in the next group, which
// one of them commits as soon as the commit before ends. Every write
// returns only once its group is committed, so nothing is acknowledged
// before it is stored.
//
// Waiters sleep on their group's own state, not on a lock all of them
// share: a commit wakes its group in one call and nobody queues behind a
// mutex to find out.
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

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
        enum State : int { Gathering, Leaderless, Leading, Committed };
        std::vector<Pending*> writes; // fixed once the group stops gathering
        std::atomic<int> state{Gathering};
    };
    // Commits the group, then hands the next one (if any) to its writers.
    void Lead(const std::shared_ptr<Group>& group);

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
    if (lead) {
        Lead(group);
    } else {
        for (int state; (state = group->state.load(std::memory_order_acquire)) != Group::Committed;) {
            // The first writer to see its group without a leader leads it.
            if (state == Group::Leaderless && group->state.compare_exchange_strong(state, Group::Leading)) {
                Lead(group);
                break;
            }
            group->state.wait(state, std::memory_order_acquire);
        }
    }
    if (pending.failure) std::rethrow_exception(pending.failure);
}

inline void GroupCommit::Lead(const std::shared_ptr<Group>& group) {
    try {
        commit_(group->writes);
    } catch (...) {
        for (Pending* pending : group->writes) pending->failure = std::current_exception();
    }
    group->state.store(Group::Committed, std::memory_order_release);
    group->state.notify_all();
    std::shared_ptr<Group> next;
    {
        const std::lock_guard lock(mutex_);
        next.swap(gathering_);
        committing_ = next != nullptr;
    }
    if (next) {
        next->state.store(Group::Leaderless, std::memory_order_release);
        next->state.notify_all();
    }
}

} // namespace DevServer
