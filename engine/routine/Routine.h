#pragma once
// Kelvo::Routine — a resumable per-frame routine on C++20 coroutines.
//
//   Kelvo::Routine Blink(Light* light) {
//       while (true) {
//           co_await Kelvo::WaitForSeconds(0.5f);
//           light->Toggle();
//       }
//   }
//   handle = StartRoutine(Blink(light));   // on a component
//
// Waits: co_yield nullptr or co_await WaitFrame() (the next frame, after
// Update), WaitForEndOfFrame() (after rendering), WaitForSeconds(s) (scaled
// time; never ends while the time scale is 0), WaitForSecondsRealtime(s),
// WaitUntil(pred), WaitWhile(pred), an AsyncOperation (co_await op), and
// another routine's handle (co_await StartRoutine(...)).
// The routine's object owns it: deactivation or destruction stops it. Its
// captured pointers are only safe while it runs, so re-check ObjectRefs after
// every wait.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace Kelvo {

class AsyncOperation;

// What a suspended routine is waiting for; the scheduler tests it each frame.
struct RoutineWait {
    enum class Kind { NextFrame, EndOfFrame, ScaledTime, RealTime, Condition };
    Kind kind = Kind::NextFrame;
    std::int64_t frame = 0; // frame the wait began in (a routine never resumes in it)
    double until = 0;       // clock value for ScaledTime / RealTime
    std::function<bool()> done;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        std::suspend_always yield_value(std::nullptr_t);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(handle_); }
    // Hands the coroutine to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// A running routine's shared state, seen by the scheduler and by handles.
struct RoutineState;

// Identifies a started routine: tells whether it still runs and stops it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool running() const;
    explicit operator bool() const { return running(); }
    const std::shared_ptr<RoutineState>& state() const { return state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

// ---- Waits ---------------------------------------------------------------------
namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};
} // namespace detail

detail::WaitAwaiter WaitFrame();
detail::WaitAwaiter WaitForEndOfFrame();
detail::WaitAwaiter WaitForSeconds(double seconds);
detail::WaitAwaiter WaitForSecondsRealtime(double seconds);
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
detail::WaitAwaiter WaitWhile(std::function<bool()> condition);
detail::WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation);
detail::WaitAwaiter WaitFor(RoutineHandle routine);

// co_await op / co_await handle, as the engine's "yield return" reads.
detail::WaitAwaiter operator co_await(std::shared_ptr<AsyncOperation> operation);
detail::WaitAwaiter operator co_await(RoutineHandle routine);

} // namespace Kelvo
