#pragma once
// TaskPool<T> — runs queued tasks on agents its owner provides. Waiting
// tasks are kept by priority (higher first, equal ones in order of adding);
// each Update recycles the agents of finished tasks, hands the best waiting
// tasks to free agents and retires agents free for 300 s or more.
//
// The pool holds every task it runs, so a task lives at least until the pool
// lets go of it (and calls its Clear). Agent callbacks that throw are logged,
// and their task still ends exactly once and frees its agent. A task removed
// from inside an agent's Start or Update is removed once that call returns.
#include "framework/core/FrameworkException.h"
#include "framework/log/CLog.h"
#include "framework/task/ITaskAgent.h"
#include "framework/task/PooledTask.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Framework {

template <class T>
class TaskPool {
public:
    using Agent = ITaskAgent<T>;
    using TaskPtr = std::shared_ptr<T>;

    static constexpr float kAgentIdleRetireSeconds = 300;

    bool Paused = false;
    int Capacity = 20; // kept for the owner; limits nothing

    int FreeAgentCount() const { return static_cast<int>(free_.size()); }
    int WorkingAgentCount() const { return static_cast<int>(working_.size()); }
    int TotalAgentCount() const { return FreeAgentCount() + WorkingAgentCount(); }
    int WaitingTaskCount() const { return static_cast<int>(waiting_.size()); }

    void AddAgent(std::unique_ptr<Agent> agent) {
        if (!agent) throw FrameworkException("Task agent is invalid.");
        agent->Initialize();
        free_.push_back(std::move(agent));
    }

    // Nothing starts before the next Update.
    void AddTask(TaskPtr task) { Insert(std::move(task)); }

    // Moves the last waiting task with this id behind every task of its new
    // priority; running tasks are not touched.
    void ChangeTaskPriority(std::int32_t serialId, std::int32_t priority) {
        auto it = std::find_if(waiting_.rbegin(), waiting_.rend(), [&](const TaskPtr& t) { return t->SerialId == serialId; });
        if (it == waiting_.rend() || (*it)->Priority == priority) return;
        TaskPtr task = *it;
        waiting_.erase(std::next(it).base());
        task->Priority = priority;
        Insert(std::move(task));
    }

    bool HaveDownTask(std::int32_t serialId) const {
        return std::any_of(working_.begin(), working_.end(), [&](const Working& w) { return w.task->SerialId == serialId; }) ||
               std::any_of(waiting_.begin(), waiting_.end(), [&](const TaskPtr& t) { return t->SerialId == serialId; });
    }

    bool RemoveTask(std::int32_t serialId) {
        if (inAgentCall_) {
            deferredRemovals_.push_back(serialId);
            return HaveDownTask(serialId);
        }
        auto waiting = std::find_if(waiting_.begin(), waiting_.end(), [&](const TaskPtr& t) { return t->SerialId == serialId; });
        if (waiting != waiting_.end()) {
            TaskPtr task = *waiting;
            waiting_.erase(waiting);
            task->Clear();
            return true;
        }
        for (std::size_t i = 0; i < working_.size(); ++i) {
            if (working_[i].task->SerialId == serialId) {
                Recycle(i);
                return true;
            }
        }
        return false;
    }

    void RemoveAllTasks() {
        if (inAgentCall_) {
            deferredRemoveAll_ = true;
            return;
        }
        std::vector<TaskPtr> waiting;
        waiting.swap(waiting_);
        for (auto& task : waiting) task->Clear();
        while (!working_.empty()) Recycle(0);
    }

    // Working tasks first (Done or Doing), then waiting ones (Todo).
    std::vector<TaskInfo> GetAllTaskInfos() const {
        std::vector<TaskInfo> infos;
        for (const auto& w : working_)
            infos.push_back({w.task->SerialId, w.task->Priority, w.task->Done ? TaskStatus::Done : TaskStatus::Doing,
                             w.task->Description});
        for (const auto& task : waiting_)
            infos.push_back({task->SerialId, task->Priority, TaskStatus::Todo, task->Description});
        return infos;
    }

    void Update(float elapseSeconds, float realElapseSeconds) {
        if (Paused) return;
        UpdateWorking(elapseSeconds, realElapseSeconds);
        StartWaiting();
        AgeFreeAgents(elapseSeconds);
    }

    void Shutdown() {
        RemoveAllTasks();
        while (!free_.empty()) {
            std::unique_ptr<Agent> agent = std::move(free_.front());
            free_.pop_front();
            agent->Shutdown();
        }
    }

private:
    struct Working {
        std::unique_ptr<Agent> agent;
        TaskPtr task;
    };

    // Behind every task of the same or a higher priority.
    void Insert(TaskPtr task) {
        auto it = waiting_.end();
        while (it != waiting_.begin() && (*std::prev(it))->Priority < task->Priority) --it;
        waiting_.insert(it, std::move(task));
    }

    // Resets the working agent at index and returns it to the free list;
    // hands back its task.
    TaskPtr Free(std::size_t index) {
        Working entry = std::move(working_[index]);
        working_.erase(working_.begin() + static_cast<std::ptrdiff_t>(index));
        entry.agent->Reset();
        entry.agent->FreeWaitTimes = 0;
        free_.push_back(std::move(entry.agent));
        return entry.task;
    }
    // Frees the agent and ends its task.
    void Recycle(std::size_t index) { Free(index)->Clear(); }

    std::size_t IndexOf(const Agent* agent) const {
        for (std::size_t i = 0; i < working_.size(); ++i)
            if (working_[i].agent.get() == agent) return i;
        return working_.size();
    }

    template <class F>
    bool CallAgent(const T& task, F&& call) {
        inAgentCall_ = true;
        bool ok = true;
        try {
            call();
        } catch (const std::exception& e) {
            ok = false;
            CLog::Error("TaskPool task [" + std::to_string(task.SerialId) + "] callback failed: " + e.what());
        } catch (...) {
            ok = false;
            CLog::Error("TaskPool task [" + std::to_string(task.SerialId) + "] callback failed");
        }
        inAgentCall_ = false;
        return ok;
    }

    void ApplyDeferred() {
        std::vector<std::int32_t> removals;
        removals.swap(deferredRemovals_);
        for (auto serialId : removals) RemoveTask(serialId);
        if (deferredRemoveAll_) {
            deferredRemoveAll_ = false;
            RemoveAllTasks();
        }
    }

    void UpdateWorking(float elapseSeconds, float realElapseSeconds) {
        std::vector<Agent*> agents;
        for (auto& w : working_) agents.push_back(w.agent.get());
        for (Agent* agent : agents) {
            std::size_t index = IndexOf(agent);
            if (index == working_.size()) continue; // removed meanwhile
            if (working_[index].task->Done) {
                Recycle(index);
                continue;
            }
            TaskPtr task = working_[index].task;
            bool ok = CallAgent(*task, [&] { agent->Update(elapseSeconds, realElapseSeconds); });
            if (!ok && (index = IndexOf(agent)) != working_.size()) Recycle(index);
            ApplyDeferred();
        }
    }

    void StartWaiting() {
        std::vector<TaskPtr> candidates(waiting_.begin(), waiting_.end());
        for (TaskPtr& task : candidates) {
            if (free_.empty()) break;
            auto place = std::find(waiting_.begin(), waiting_.end(), task);
            if (place == waiting_.end()) continue; // removed meanwhile
            Agent* agent = free_.front().get();
            working_.push_back({std::move(free_.front()), task});
            free_.pop_front();

            StartTaskStatus status = StartTaskStatus::UnknownError; // also when Start throws
            CallAgent(*task, [&] { status = agent->Start(*task); });
            if (status != StartTaskStatus::HasToWait) {
                place = std::find(waiting_.begin(), waiting_.end(), task);
                if (place != waiting_.end()) waiting_.erase(place);
            }
            std::size_t index = IndexOf(agent);
            if (status == StartTaskStatus::HasToWait) Free(index);
            else if (status != StartTaskStatus::CanResume) Recycle(index); // Done or UnknownError
            ApplyDeferred();
        }
    }

    void AgeFreeAgents(float elapseSeconds) {
        for (auto it = free_.begin(); it != free_.end();) {
            (*it)->FreeWaitTimes += elapseSeconds;
            if ((*it)->FreeWaitTimes >= kAgentIdleRetireSeconds) {
                std::unique_ptr<Agent> agent = std::move(*it);
                it = free_.erase(it);
                agent->Shutdown();
            } else {
                ++it;
            }
        }
    }

    std::deque<std::unique_ptr<Agent>> free_;
    std::vector<Working> working_;
    std::vector<TaskPtr> waiting_;
    bool inAgentCall_ = false;
    std::vector<std::int32_t> deferredRemovals_;
    bool deferredRemoveAll_ = false;
};

} // namespace Framework
