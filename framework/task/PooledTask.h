#pragma once
// PooledTask — the base of tasks run by a TaskPool. The owner (web request
// or download manager) sets the serial id and priority; the agent sets Done
// when the task has finished; Clear releases the contents when the pool
// lets go of the task.
#include <cstdint>
#include <string>

namespace Framework {

class PooledTask {
public:
    virtual ~PooledTask() = default;

    std::int32_t SerialId = 0;
    std::int32_t Priority = 0; // larger runs earlier
    bool Done = false;
    std::string Description;

    virtual void Clear() {
        SerialId = 0;
        Priority = 0;
        Done = false;
        Description.clear();
    }
};

enum class StartTaskStatus : std::uint8_t { Done = 0, CanResume = 1, HasToWait = 2, UnknownError = 3 };
enum class TaskStatus : std::uint8_t { Todo = 0, Doing = 1, Done = 2 };

struct TaskInfo {
    std::int32_t SerialId = 0;
    std::int32_t Priority = 0;
    TaskStatus Status = TaskStatus::Todo;
    std::string Description;
};

} // namespace Framework
