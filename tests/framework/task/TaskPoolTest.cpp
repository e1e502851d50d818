/*
 * Drives a TaskPool with scripted agents and counting jobs, and judges it by those counters and
 * the pool's public counts. A job enters through AddTask, reaches an agent's Start during an
 * Update, and leaves through Clear, so the start log, the clears and the shutdowns tell how far it
 * got. The fixture lends each test one pool plus a shared start log and error counter. Tests that
 * run a table of cases build a local pool per case, so no agent or job carries over.
 */
#include "framework/task/TaskPool.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace Framework;

namespace {

// Tests keep their own shared_ptr to a job, so clears stays readable after the pool has let go of
// it. A count of 0 means the job has not ended, 1 that it ended exactly once.
struct Job : PooledTask {
    int clears = 0;
    void Clear() override {
        ++clears;
        PooledTask::Clear();
    }
};

// An agent whose answers are scripted per test; it counts its calls.
struct ScriptedAgent : ITaskAgent<Job> {
    // By default a job is accepted and then never marked Done, so it holds its agent until a test
    // sets Done or removes it.
    std::function<StartTaskStatus(Job&)> onStart = [](Job&) { return StartTaskStatus::CanResume; };
    std::function<void(Job&)> onUpdate = [](Job&) {};
    // Set by Start and nulled by Reset, so a null Task() means the agent holds no job.
    Job* current = nullptr;
    int starts = 0, resets = 0, initialised = 0;
    std::vector<int>* started = nullptr;
    int* shutdowns = nullptr; // outlives the agent, which the pool destroys

    Job* Task() const override { return current; }
    void Initialize() override { ++initialised; }
    StartTaskStatus Start(Job& task) override {
        ++starts;
        // Has to be set before onStart runs: a script may look at Task() or call back into the
        // pool, and it may throw.
        current = &task;
        // Logs every attempt, including one answered with HasToWait, so an id in this list does
        // not prove that the job kept running.
        if (started) started->push_back(task.SerialId);
        return onStart(task);
    }
    // Dereferences current unchecked, so it relies on being called only between a Start and the
    // matching Reset.
    void Update(float, float) override { onUpdate(*current); }
    void Reset() override {
        ++resets;
        current = nullptr;
    }
    void Shutdown() override {
        if (shutdowns) ++*shutdowns;
    }
};

std::shared_ptr<Job> MakeJob(int id, int priority) {
    auto job = std::make_shared<Job>();
    job->SerialId = id;
    job->Priority = priority;
    return job;
}

class TaskPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Some tests provoke errors on purpose; the echo is silenced for them while the listener
        // still counts.
        Kelvo::Log::SetEcho(false);
        listener_ = Kelvo::Log::AddListener([this](Kelvo::LogLevel level, std::string_view) {
            if (level == Kelvo::LogLevel::Error) ++errors;
        });
    }
    void TearDown() override {
        // The listener captures this, so it must be gone before the fixture is destroyed.
        Kelvo::Log::RemoveListener(listener_);
        Kelvo::Log::SetEcho(true);
    }
    ScriptedAgent* AddAgent() {
        auto agent = std::make_unique<ScriptedAgent>();
        agent->started = &started;
        agent->shutdowns = &shutdowns;
        // Taken before the move hands ownership to the pool. The pointer is good only as long as
        // the pool keeps the agent, so tests that retire it look at shutdowns instead.
        ScriptedAgent* raw = agent.get();
        pool.AddAgent(std::move(agent));
        return raw;
    }
    // Keeps the order in which the pool reports its tasks, which the priority test compares
    // directly.
    std::vector<int> WaitingIds() const {
        std::vector<int> ids;
        for (const auto& info : pool.GetAllTaskInfos())
            if (info.Status == TaskStatus::Todo) ids.push_back(info.SerialId);
        return ids;
    }

    TaskPool<Job> pool;
    std::vector<int> started;
    int shutdowns = 0;
    int errors = 0;

private:
    int listener_ = 0;
};

TEST_F(TaskPoolTest, PriorityOrderAndChanges) {
    for (auto [id, priority] : {std::pair{1, 0}, {2, 5}, {3, 5}, {4, 1}}) pool.AddTask(MakeJob(id, priority));
    // Higher priority comes first and equal ones keep their order of arrival: 2 and 3 (both 5),
    // then 4 (1), then 1 (0).
    EXPECT_EQ(WaitingIds(), (std::vector<int>{2, 3, 4, 1}));
    pool.ChangeTaskPriority(3, 5); // same priority: place unchanged
    EXPECT_EQ(WaitingIds(), (std::vector<int>{2, 3, 4, 1}));
    pool.ChangeTaskPriority(2, 5);
    EXPECT_EQ(WaitingIds(), (std::vector<int>{2, 3, 4, 1}));
    pool.ChangeTaskPriority(1, 5); // behind every task of priority 5
    EXPECT_EQ(WaitingIds(), (std::vector<int>{2, 3, 1, 4}));
    pool.ChangeTaskPriority(99, 1); // unknown: nothing
    EXPECT_EQ(pool.WaitingTaskCount(), 4);
    EXPECT_THROW(pool.AddAgent(nullptr), FrameworkException);
    // EXPECT_THROW checks only the type, so a second call is needed to read the message.
    try {
        pool.AddAgent(nullptr);
    } catch (const FrameworkException& e) {
        EXPECT_STREQ(e.what(), "Task agent is invalid.");
    }
}

TEST_F(TaskPoolTest, FreedAgentTakesNextTaskInSameUpdate) {
    AddAgent();
    auto first = MakeJob(1, 0), second = MakeJob(2, 0);
    pool.AddTask(first);
    pool.AddTask(second);
    pool.Update(0.1f, 0.1f);
    EXPECT_EQ(started, (std::vector<int>{1}));
    // Nothing in the script ends the job, so the test does it by hand. The next Update must notice
    // this, clear job 1 and give the agent to job 2 before it returns.
    first->Done = true;
    pool.Update(0.1f, 0.1f);
    EXPECT_EQ(started, (std::vector<int>{1, 2}));
    EXPECT_EQ(first->clears, 1);
    auto infos = pool.GetAllTaskInfos();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].Status, TaskStatus::Doing);
}

TEST_F(TaskPoolTest, StartAnswers) {
    struct Case {
        const char* name;
        StartTaskStatus answer;
        int waitingAfter, workingAfter, clears;
    };
    // Only CanResume keeps the agent busy and only HasToWait keeps the job queued. Done and
    // UnknownError both end the job at once, with one Clear.
    const Case cases[] = {
        {"Done", StartTaskStatus::Done, 0, 0, 1},
        {"CanResume", StartTaskStatus::CanResume, 0, 1, 0},
        {"HasToWait", StartTaskStatus::HasToWait, 1, 0, 0},
        {"UnknownError", StartTaskStatus::UnknownError, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TaskPool<Job> local;
        auto agent = std::make_unique<ScriptedAgent>();
        agent->onStart = [&](Job&) { return c.answer; };
        local.AddAgent(std::move(agent));
        auto job = MakeJob(1, 0);
        local.AddTask(job);
        local.Update(0.1f, 0.1f);
        EXPECT_EQ(local.WaitingTaskCount(), c.waitingAfter);
        EXPECT_EQ(local.WorkingAgentCount(), c.workingAfter);
        EXPECT_EQ(local.TotalAgentCount(), 1);
        EXPECT_EQ(job->clears, c.clears);
    }
}

TEST_F(TaskPoolTest, WaitingTaskLetsLowerOneStart) {
    auto* picky = AddAgent();
    AddAgent();
    // Refuses job 1 alone. That job has the higher priority and is offered first, so the refusal
    // must not block job 2 behind it.
    picky->onStart = [](Job& job) { return job.SerialId == 1 ? StartTaskStatus::HasToWait : StartTaskStatus::CanResume; };
    pool.AddTask(MakeJob(1, 9));
    pool.AddTask(MakeJob(2, 1));
    pool.Update(0.1f, 0.1f);
    // Task 1 has to wait and keeps its place; task 2 starts on the other agent.
    EXPECT_EQ(started, (std::vector<int>{1, 2}));
    EXPECT_EQ(WaitingIds(), (std::vector<int>{1}));
}

TEST_F(TaskPoolTest, IdleAgentRetiresAfter300Seconds) {
    AddAgent();
    // The limit is reached by the 300th one-second update, not before: 299 idle seconds still
    // leave the agent in place.
    for (int i = 0; i < 299; ++i) pool.Update(1, 1);
    EXPECT_EQ(pool.TotalAgentCount(), 1);
    pool.Update(1, 1);
    EXPECT_EQ(pool.TotalAgentCount(), 0);
    EXPECT_EQ(shutdowns, 1);
}

TEST_F(TaskPoolTest, PausedPoolHoldsStill) {
    auto* agent = AddAgent();
    int updates = 0;
    agent->onUpdate = [&](Job&) { ++updates; };
    auto job = MakeJob(1, 0);
    pool.AddTask(job);
    pool.AddTask(MakeJob(2, 0));
    pool.Update(1, 1);
    pool.Paused = true;
    job->Done = true;
    // A running pool would clear the finished job and start job 2 on the first of these updates.
    for (int i = 0; i < 400; ++i) pool.Update(1, 1);
    // Zero also covers the update before the pause: it started job 1 but did not call the agent's
    // Update in the same pass.
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(job->clears, 0);
    EXPECT_EQ(started, (std::vector<int>{1}));
    EXPECT_EQ(pool.TotalAgentCount(), 1);
}

TEST_F(TaskPoolTest, RemoveAndShutdown) {
    AddAgent();
    auto running = MakeJob(1, 0), waiting = MakeJob(2, 0);
    pool.AddTask(running);
    pool.AddTask(waiting);
    // Even with no time passing, job 1 starts and job 2 stays queued, so the removals below cover
    // a running and a waiting job.
    pool.Update(0, 0);
    EXPECT_TRUE(pool.HaveDownTask(1));
    EXPECT_TRUE(pool.HaveDownTask(2));
    EXPECT_TRUE(pool.RemoveTask(2));
    EXPECT_TRUE(pool.RemoveTask(1));
    EXPECT_FALSE(pool.RemoveTask(3));
    EXPECT_EQ(running->clears, 1);
    EXPECT_EQ(waiting->clears, 1);
    EXPECT_EQ(pool.FreeAgentCount(), 1);
    pool.Shutdown();
    EXPECT_EQ(shutdowns, 1);
    EXPECT_EQ(pool.TotalAgentCount(), 0);
}

// Mended: a callback failing in Start or in the result left the task never
// done and its agent stuck; a failing Start could end the same task twice.
TEST_F(TaskPoolTest, FailingCallbacksEndTaskOnceAndFreeAgent) {
    struct Case {
        const char* name;
        bool failStart;
    };
    for (auto c : {Case{"start", true}, Case{"result", false}}) {
        SCOPED_TRACE(c.name);
        TaskPool<Job> local;
        auto owned = std::make_unique<ScriptedAgent>();
        ScriptedAgent* agent = owned.get();
        // Throws for each job it is given, so job 2 fails as well; starts still counts it because
        // the counter rises before the script is called.
        if (c.failStart) agent->onStart = [](Job&) -> StartTaskStatus { throw std::runtime_error("start"); };
        else agent->onUpdate = [](Job&) { throw std::runtime_error("result"); };
        local.AddAgent(std::move(owned));
        auto failing = MakeJob(1, 0), next = MakeJob(2, 0);
        local.AddTask(failing);
        local.AddTask(next);
        // The pool is new for each case, but this counter belongs to the fixture and would carry
        // over.
        errors = 0;
        local.Update(0.1f, 0.1f);
        // The result case needs this second update: the first only starts the job, the second
        // calls onUpdate, which throws.
        local.Update(0.1f, 0.1f);
        EXPECT_EQ(failing->clears, 1);
        EXPECT_GE(errors, 1);
        // The agent was freed and went on with the next task.
        EXPECT_GE(agent->starts, 2);
    }
}

// Mended: removing a task from its own Start went on to send a request the
// removal had already reset.
TEST_F(TaskPoolTest, RemovalFromOwnCallbackWaitsForReturn) {
    auto* agent = AddAgent();
    bool resetDuringStart = false;
    agent->onStart = [&](Job& job) {
        int resets = agent->resets;
        EXPECT_TRUE(pool.RemoveTask(job.SerialId));
        // Compares the reset count around RemoveTask, to show that the pool puts off the reset
        // until Start has returned.
        resetDuringStart = agent->resets != resets;
        EXPECT_NE(agent->Task(), nullptr); // still running its own start
        return StartTaskStatus::CanResume;
    };
    auto job = MakeJob(1, 0);
    pool.AddTask(job);
    pool.Update(0.1f, 0.1f);
    EXPECT_FALSE(resetDuringStart);
    // The removal wins over the CanResume answer: the job is cleared once and the agent does not
    // stay busy.
    EXPECT_EQ(job->clears, 1);
    EXPECT_EQ(pool.WorkingAgentCount(), 0);

    // The same from the result (Update) callback.
    agent->onStart = [](Job&) { return StartTaskStatus::CanResume; };
    auto second = MakeJob(2, 0);
    agent->onUpdate = [&](Job& j) {
        pool.RemoveTask(j.SerialId);
        EXPECT_EQ(j.clears, 0); // not gone while the callback runs
    };
    pool.AddTask(second);
    pool.Update(0.1f, 0.1f);
    // The first update starts the job; this one runs onUpdate, where the removal is asked for and
    // then carried out after the return.
    pool.Update(0.1f, 0.1f);
    EXPECT_EQ(second->clears, 1);
    EXPECT_EQ(pool.FreeAgentCount(), 1);
}

} // namespace
