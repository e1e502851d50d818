#pragma once
// Kelvo::Event — a list of callbacks fired in the order they were added.
// A callback may add or remove callbacks (itself included) while the event
// fires: removed ones are skipped, added ones first run on the next Invoke.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Kelvo {

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    // Returns an id for Remove.
    int Add(Callback callback) {
        int id = nextId_++;
        entries_.push_back({id, std::make_shared<Callback>(std::move(callback))});
        return id;
    }
    void Remove(int id) { std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; }); }
    void Clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }

    void Invoke(Args... args) {
        auto snapshot = entries_;
        for (auto& entry : snapshot) {
            if (std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == entry.id; })) {
                (*entry.callback)(args...);
            }
        }
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Callback> callback;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

} // namespace Kelvo
