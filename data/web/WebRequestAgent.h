#pragma once
// WebRequestAgent — one worker of the web request pool: drives its helper
// for one task at a time and fails the task when the answer takes longer
// than its time limit in real seconds (game time scale plays no part).
#include "app/framework/task/ITaskAgent.h"
#include "data/web/IWebRequestAgentHelper.h"
#include "data/web/WebRequestTask.h"

#include <functional>
#include <memory>
#include <string>

namespace Framework {

class WebRequestAgent : public ITaskAgent<WebRequestTask> {
public:
    // Throws FrameworkException for a missing helper.
    explicit WebRequestAgent(std::unique_ptr<IWebRequestAgentHelper> helper);

    std::function<void(WebRequestAgent&)> WebRequestAgentStart;
    std::function<void(WebRequestAgent&, const Bytes&)> WebRequestAgentSuccess;
    std::function<void(WebRequestAgent&, const std::string&)> WebRequestAgentFailure;

    WebRequestTask* Task() const override { return task_; }
    void Initialize() override;
    StartTaskStatus Start(WebRequestTask& task) override;
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Reset() override;
    void Shutdown() override;

private:
    void Fail(const std::string& error);

    std::unique_ptr<IWebRequestAgentHelper> helper_;
    WebRequestTask* task_ = nullptr;
    float waitTime_ = 0;
};

} // namespace Framework
