#pragma once
// MulticastList — an ordered list of delegates raised in the order added.
// Adding twice runs twice; Remove takes out the most recent equal entry.
// Raise walks a copy, so handlers added or removed meanwhile count from the
// next raise on.
#include "framework/core/Delegate.h"

#include <algorithm>
#include <vector>

namespace Framework {

template <class... Args>
class MulticastList {
public:
    using Handler = Delegate<Args...>;

    void Add(Handler handler) {
        if (handler) handlers_.push_back(std::move(handler));
    }
    void Remove(const Handler& handler) {
        const auto it = std::find(handlers_.rbegin(), handlers_.rend(), handler);
        if (it != handlers_.rend()) handlers_.erase(std::next(it).base());
    }
    template <class... A>
    void Raise(A&&... args) const {
        if (handlers_.empty()) return;
        const auto snapshot = handlers_;
        for (const auto& handler : snapshot) handler(args...);
    }
    bool Empty() const { return handlers_.empty(); }
    void Clear() { handlers_.clear(); }

private:
    std::vector<Handler> handlers_;
};

} // namespace Framework
