#pragma once
// WebRequestAgent — one worker of the web request pool: drives its helper
// for one task at a time and fails the task when the answer takes longer
// than its time limit in real seconds (game time scale plays no part).
#include "framework/task/ITaskAgent.h"
#include "data/web/WebRequestAgentHelperBase.h"
#include "data/web/WebRequestTask.h"
#include "engine/scene/ObjectRef.h"

#include <functional>
#include <memory>
#include <string>

namespace Framework {

class WebRequestAgent : public ITaskAgent<WebRequestTask> {
public:
    // The helper stays on its scene object; the agent only drives it.
    // Throws FrameworkException for a missing helper.
    explicit WebRequestAgent(WebRequestAgentHelperBase* helper);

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

    // Null once its scene object is gone (torn down with the scenes).
    Kelvo::ObjectRef<WebRequestAgentHelperBase> helper_;
    WebRequestTask* task_ = nullptr;
    float waitTime_ = 0;
};

} // namespace Framework
