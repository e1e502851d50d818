#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <vector>

namespace Kelvo {
namespace {

std::vector<std::shared_ptr<RoutineState>>& Routines() {
    static std::vector<std::shared_ptr<RoutineState>> routines;
    return routines;
}

// The routines inside a resume right now, innermost last.
std::vector<RoutineState*>& Running() {
    static std::vector<RoutineState*> running;
    return running;
}

// The frame is only freed while the routine is not inside a resume; a
// routine that stops itself is freed when its resume returns.
void FreeIfIdle(RoutineState& state) {
    if (state.finished && !state.running && state.coroutine) {
        std::exchange(state.coroutine, {}).destroy();
    }
}

void Resume(RoutineState& state) {
    state.running = true;
    Running().push_back(&state);
    state.coroutine.resume();
    Running().pop_back();
    state.running = false;
    if (state.coroutine.done()) state.finished = true;
    FreeIfIdle(state);
}

bool OwnerGone(const RoutineState& state) {
    Component* owner = state.owner.get();
    return !owner || !owner->sceneObject()->activeInHierarchy() || owner->tearingDown();
}

bool Ready(const RoutineState& state, bool endOfFrame) {
    const RoutineWait& wait = state.coroutine.promise().wait;
    if (endOfFrame) return wait.kind == RoutineWait::Kind::EndOfFrame;
    if (wait.kind == RoutineWait::Kind::EndOfFrame || wait.frame >= Time::frameCount()) return false;
    constexpr double kSlack = 1e-9; // sums of fixed steps land just short
    switch (wait.kind) {
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::ScaledTime: return Time::time() + kSlack >= wait.until;
    case RoutineWait::Kind::RealTime: return Time::realtimeSinceStartup() + kSlack >= wait.until;
    case RoutineWait::Kind::Condition: return !wait.done || wait.done();
    case RoutineWait::Kind::EndOfFrame: return false;
    }
    return false;
}

void ResumeReady(bool endOfFrame) {
    auto& routines = Routines();
    // Only the routines waiting when the pass began; one that waits again
    // (or starts) during the pass is looked at in the next one.
    std::vector<std::shared_ptr<RoutineState>> candidates;
    for (auto& state : routines) {
        if (state->finished || state->running) continue;
        if (OwnerGone(*state)) {
            state->finished = true;
            FreeIfIdle(*state);
            continue;
        }
        candidates.push_back(state);
    }
    for (auto& state : candidates) {
        if (state->finished || state->running || OwnerGone(*state) || !Ready(*state, endOfFrame)) continue;
        Resume(*state);
    }
    std::erase_if(routines, [](auto& state) { return state->finished && !state->coroutine; });
}

} // namespace

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle coroutine = routine.Release();
    if (!coroutine) return {};
    auto state = std::make_shared<RoutineState>();
    state->owner = &owner;
    state->coroutine = coroutine;
    // Started from inside another routine: it goes before that one, so a
    // parent awaiting it resumes in the same pass in which it ends.
    auto& routines = Routines();
    auto at = routines.end();
    if (!Running().empty()) {
        RoutineState* parent = Running().back();
        at = std::find_if(routines.begin(), routines.end(), [parent](auto& s) { return s.get() == parent; });
    }
    routines.insert(at, state);
    Resume(*state); // runs to its first wait at once
    return RoutineHandle(state);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (!handle.state()) return;
    handle.state()->finished = true;
    FreeIfIdle(*handle.state());
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& state : Routines()) {
        if (!state->finished && state->owner.get() == &owner) {
            state->finished = true;
            FreeIfIdle(*state);
        }
    }
}

void RoutineScheduler::ResumeFrame() { ResumeReady(false); }
void RoutineScheduler::ResumeEndOfFrame() { ResumeReady(true); }

int RoutineScheduler::runningCount() {
    return static_cast<int>(std::count_if(Routines().begin(), Routines().end(), [](auto& s) { return !s->finished; }));
}

void RoutineScheduler::Reset() {
    auto routines = std::move(Routines());
    Routines().clear();
    for (auto& state : routines) {
        state->finished = true;
        FreeIfIdle(*state);
    }
}

} // namespace Kelvo
