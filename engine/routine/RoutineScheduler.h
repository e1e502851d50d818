#pragma once
// Kelvo::RoutineScheduler — runs the routines started on components. The
// frame loop resumes them twice a frame: after Update (frame and time waits)
// and after rendering (end-of-frame waits).
#include "engine/routine/Routine.h"
#include "engine/scene/ObjectRef.h"

#include <cstdint>

namespace Kelvo {

class Component;

struct RoutineState {
    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    // The frame goes with the last reference (never while it runs: the
    // scheduler holds one during every resume).
    ~RoutineState() {
        if (coroutine) coroutine.destroy();
    }
    ObjectRef<Component> owner;
    Routine::Handle coroutine;
    bool finished = false; // ended, stopped, or its owner went away
    bool running = false;  // inside a resume right now
};

class RoutineScheduler {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void Stop(const RoutineHandle& handle);
    static void StopAll(const Component& owner);

    static void ResumeFrame();
    static void ResumeEndOfFrame();

    static int runningCount();
    // Drops every routine (shutdown, tests).
    static void Reset();
};

} // namespace Kelvo
