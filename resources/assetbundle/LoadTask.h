#pragma once
// LoadTask<T> — the awaitable form of a load: it ends once with its result,
// which a routine reads after `co_await task;` (or a caller after
// isDone()). A load that answers inside the call is done when it returns.
#include "engine/core/AsyncOperation.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace Framework {

template <class T>
class LoadTask : public Kelvo::AsyncOperation {
public:
    T Result{};

    void Complete(T result) {
        if (isDone()) return;
        Result = std::move(result);
        SetProgress(1);
        Finish();
    }
};

template <class T> using LoadTaskPtr = std::shared_ptr<LoadTask<T>>;

// A task that ends with what `map` makes of `from`'s result, once `from` ends
// (inside the call when it already has).
template <class T, class Map> auto MapTask(const LoadTaskPtr<T>& from, Map map) {
    using R = std::decay_t<decltype(map(std::declval<const T&>()))>;
    auto to = std::make_shared<LoadTask<R>>();
    from->OnCompleted([to, map = std::move(map)](Kelvo::AsyncOperation& done) { to->Complete(map(static_cast<LoadTask<T>&>(done).Result)); });
    return to;
}

} // namespace Framework
