#pragma once
// ModuleLifeQueues — the queues of screens waiting to be shown (tips,
// progress rewards) live as long as the UI module. Each queue registers how
// it is emptied; the module's shutdown empties them all, so nothing queued
// before a game switch shows after it.
#include <functional>

namespace Framework {

class ModuleLifeQueues {
public:
    // Called at start-up by each queue, before the module runs.
    static bool Register(std::function<void()> clear);
    static void ClearAll();
};

} // namespace Framework
