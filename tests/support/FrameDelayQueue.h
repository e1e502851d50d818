#pragma once
// Loads of a test rig that answer some frames after they were asked. An
// entry is any record with an `int frames` member; a tick counts it down and
// hands each load that came due to the answer, in the order they were asked.
#include <utility>
#include <vector>

namespace Testing {

template <typename Pending>
class FrameDelayQueue {
public:
    void Push(Pending pending) { pending_.push_back(std::move(pending)); }

    template <typename Answer>
    void Tick(Answer&& answer) {
        std::vector<Pending> due;
        for (auto it = pending_.begin(); it != pending_.end();) {
            if (--it->frames <= 0) {
                due.push_back(std::move(*it));
                it = pending_.erase(it);
            } else {
                ++it;
            }
        }
        // Answers may ask for more loads: they queue behind this tick.
        for (auto& load : due) answer(load);
    }
    bool Empty() const { return pending_.empty(); }
    void Clear() { pending_.clear(); }

private:
    std::vector<Pending> pending_;
};

} // namespace Testing
