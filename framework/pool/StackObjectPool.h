#pragma once
// StackObjectPool<T> — hands out instances of T, newest released first, and
// takes them back. Instances travel as unique_ptr: a caller owns what it got
// until it releases it, so one instance cannot be released twice.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Framework {

template <class T>
class StackObjectPool {
public:
    using Action = std::function<void(T&)>;

    explicit StackObjectPool(Action onGet = {}, Action onRelease = {})
        : onGet_(std::move(onGet)), onRelease_(std::move(onRelease)) {}

    std::unique_ptr<T> Get() {
        std::unique_ptr<T> item;
        if (stack_.empty()) {
            item = std::make_unique<T>();
            ++countAll_;
        } else {
            item = std::move(stack_.back());
            stack_.pop_back();
        }
        if (onGet_) onGet_(*item);
        return item;
    }

    void Release(std::unique_ptr<T> item) {
        if (!item) return;
        if (onRelease_) onRelease_(*item);
        stack_.push_back(std::move(item));
    }

    int countAll() const { return countAll_; }
    int countInactive() const { return static_cast<int>(stack_.size()); }
    int countActive() const { return countAll_ - countInactive(); }

private:
    std::vector<std::unique_ptr<T>> stack_;
    Action onGet_, onRelease_;
    int countAll_ = 0;
};

} // namespace Framework
