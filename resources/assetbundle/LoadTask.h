#pragma once
// LoadTask<T> — the awaitable form of a load: it ends once with its result,
// which a routine reads after `co_await task;` (or a caller after
// isDone()). A load that answers inside the call is done when it returns.
#include "engine/core/AsyncOperation.h"

#include <memory>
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

} // namespace Framework
