/*
 * Turns co_await and co_yield into waits that the scheduler can test. Each awaited wait travels as
 * a RoutineWait inside a WaitAwaiter; on suspension it is stamped with the current frame and moved
 * into the promise, where the scheduler reads it. Waits on operations and on other routines become
 * conditions that are polled. A Routine owns its coroutine frame until Release hands it over.
 */
#include "engine/routine/Routine.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"

#include <exception>

namespace Kelvo {

// Swallows the exception after logging it, so the coroutine goes on to its final suspend point and
// counts as done, and whoever resumed it sees no throw.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("Exception in a routine: ") + error.what());
    } catch (...) {
        Log::Error("Unknown exception in a routine");
    }
}

std::suspend_always Routine::promise_type::yield_value(std::nullptr_t) {
    wait = RoutineWait{RoutineWait::Kind::NextFrame, Time::frameCount(), 0, {}};
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // Assigning over a held coroutine destroys its frame first, and the exchange empties the
        // other side so the frame has one owner.
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool RoutineHandle::running() const { return state_ && !state_->finished; }

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle handle) {
    wait.frame = Time::frameCount();
    // A duration becomes a deadline here, at the co_await: two seconds awaited at time 10 gives
    // until = 12.
    if (wait.kind == RoutineWait::Kind::ScaledTime) wait.until += Time::time();
    if (wait.kind == RoutineWait::Kind::RealTime) wait.until += Time::realtimeSinceStartup();
    handle.promise().wait = std::move(wait);
}
} // namespace detail

using detail::WaitAwaiter;
using Kind = RoutineWait::Kind;

WaitAwaiter WaitFrame() { return {RoutineWait{Kind::NextFrame, 0, 0, {}}}; }
WaitAwaiter WaitForEndOfFrame() { return {RoutineWait{Kind::EndOfFrame, 0, 0, {}}}; }
WaitAwaiter WaitForSeconds(double seconds) { return {RoutineWait{Kind::ScaledTime, 0, seconds, {}}}; }
WaitAwaiter WaitForSecondsRealtime(double seconds) { return {RoutineWait{Kind::RealTime, 0, seconds, {}}}; }
WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {RoutineWait{Kind::Condition, 0, 0, std::move(condition)}};
}
WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return {RoutineWait{Kind::Condition, 0, 0, [condition = std::move(condition)] { return !condition(); }}};
}
WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation) {
    // A null operation counts as done, so the wait ends at its first check.
    return {RoutineWait{Kind::Condition, 0, 0, [operation = std::move(operation)] {
                            return !operation || operation->isDone();
                        }}};
}
WaitAwaiter WaitFor(RoutineHandle routine) {
    // The captured handle shares the routine's state, so the check stays valid after the scheduler
    // drops that routine.
    return {RoutineWait{Kind::Condition, 0, 0, [routine = std::move(routine)] { return !routine.running(); }}};
}
WaitAwaiter operator co_await(std::shared_ptr<AsyncOperation> operation) { return WaitFor(std::move(operation)); }
WaitAwaiter operator co_await(RoutineHandle routine) { return WaitFor(std::move(routine)); }

} // namespace Kelvo
