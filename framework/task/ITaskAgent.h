#pragma once
// ITaskAgent — a worker of a TaskPool, provided by the pool's owner.
// Results are reported from Update (by setting the task's Done), never from
// an outside callback, so that a paused pool really holds every task still.
#include "framework/task/PooledTask.h"

namespace Framework {

template <class T>
class ITaskAgent {
public:
    virtual ~ITaskAgent() = default;

    float FreeWaitTimes = 0; // seconds spent free

    virtual T* Task() const = 0;
    virtual void Initialize() = 0;
    virtual StartTaskStatus Start(T& task) = 0;
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Reset() = 0;
    virtual void Shutdown() = 0;
};

} // namespace Framework
