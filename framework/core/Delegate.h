#pragma once
// Delegate — a callable with an identity, so a listener can remove what it
// added by building an equal value again. Two delegates are equal when they
// call the same member function on the same receiver, or the same free
// function. A delegate made from any other callable (a capturing lambda) gets
// a fresh identity: only copies of that value compare equal to it.
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Framework {

namespace detail {
inline std::uint64_t NextDelegateToken() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
} // namespace detail

template <class... Args>
class Delegate {
public:
    using FreeFunction = void (*)(Args...);

    Delegate() = default;
    Delegate(std::nullptr_t) {}

    Delegate(FreeFunction function) { BindFree(function); }

    template <class R>
    Delegate(R* receiver, void (R::*method)(Args...)) {
        BindMember(receiver, method);
    }
    template <class R>
    Delegate(const R* receiver, void (R::*method)(Args...) const) {
        BindMember(receiver, method);
    }

    // A captureless lambda is identified by its function; any other callable
    // gets a new identity.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> && !std::is_same_v<std::decay_t<F>, FreeFunction> &&
                 std::is_invocable_v<F&, Args...>)
    Delegate(F&& callable) {
        if constexpr (std::is_convertible_v<F, FreeFunction>) {
            BindFree(static_cast<FreeFunction>(callable));
        } else {
            call_ = std::forward<F>(callable);
            token_ = detail::NextDelegateToken();
        }
    }

    void operator()(Args... args) const { call_(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(call_); }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (!a.call_ || !b.call_) return !a.call_ && !b.call_;
        if (a.token_ != 0 || b.token_ != 0) return a.token_ == b.token_;
        return a.receiver_ == b.receiver_ && *a.kind_ == *b.kind_ && a.key_ == b.key_;
    }

private:
    void BindFree(FreeFunction function) {
        if (!function) return;
        call_ = function;
        kind_ = &typeid(FreeFunction);
        std::memcpy(key_.data(), &function, sizeof function);
    }

    template <class R, class M>
    void BindMember(R* receiver, M method) {
        static_assert(sizeof(M) <= sizeof(key_), "member pointer larger than expected");
        if (!receiver || !method) return;
        receiver_ = receiver;
        kind_ = &typeid(M);
        std::memcpy(key_.data(), &method, sizeof method);
        call_ = [receiver, method](Args... args) { (receiver->*method)(std::forward<Args>(args)...); };
    }

    std::function<void(Args...)> call_;
    const void* receiver_ = nullptr;
    const std::type_info* kind_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> key_{};
    std::uint64_t token_ = 0;
};

} // namespace Framework
