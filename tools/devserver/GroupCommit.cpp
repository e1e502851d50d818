/*
 * Gathers concurrent writes into groups and commits each group on one writer's thread. The first
 * writer leads at once; later ones join the gathering group, and Lead hands that on when its own
 * commit ends.
 */
#include "tools/devserver/GroupCommit.h"

namespace DevServer {

void GroupCommit::Run(const std::function<void()>& write) {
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
            // Closes the group before the lock goes, so no writer can add to the list the leader
            // reads.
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

void GroupCommit::Lead(const std::shared_ptr<Group>& group) {
    try {
        commit_(group->writes);
    } catch (...) {
        // A commit that throws fails the whole group, each writer rethrowing it in Run.
        for (Pending* pending : group->writes) pending->failure = std::current_exception();
    }
    group->state.store(Group::Committed, std::memory_order_release);
    group->state.notify_all();
    std::shared_ptr<Group> next;
    {
        const std::lock_guard lock(mutex_);
        next.swap(gathering_);
        // Stays true during the hand-over, so a newcomer gathers instead of leading beside the
        // next group.
        committing_ = next != nullptr;
    }
    if (next) {
        next->state.store(Group::Leaderless, std::memory_order_release);
        next->state.notify_all();
    }
}

} // namespace DevServer
