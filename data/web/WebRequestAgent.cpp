#include "data/web/WebRequestAgent.h"

#include "framework/core/FrameworkException.h"
#include "framework/log/CLog.h"
#include "data/reporting/DataReports.h"

#include <exception>

namespace Framework {

WebRequestAgent::WebRequestAgent(WebRequestAgentHelperBase* helper) : helper_(helper) {
    if (!helper_) throw FrameworkException("Web request agent helper is invalid.");
}

void WebRequestAgent::Initialize() {
    FreeWaitTimes = 0;
    if (!helper_) return;
    helper_->SetWebRequestAgentHelperComplete([this](const WebRequestAgentHelperCompleteEventArgs& e) {
        helper_->Reset();
        if (!task_) return;
        task_->Status = WebRequestTaskStatus::Done;
        if (WebRequestAgentSuccess) WebRequestAgentSuccess(*this, e.WebResponseBytes);
        task_->Done = true;
    });
    helper_->SetWebRequestAgentHelperError([this](const WebRequestAgentHelperErrorEventArgs& e) { Fail(e.ErrorMessage); });
}

StartTaskStatus WebRequestAgent::Start(WebRequestTask& task) {
    task_ = &task;
    task.Status = WebRequestTaskStatus::Doing;
    waitTime_ = 0;
    // A start that throws fails the request, so its caller still hears the
    // end of it; the pool recycles the finished task at its next update.
    try {
        if (WebRequestAgentStart) WebRequestAgentStart(*this);
        if (!helper_) throw FrameworkException("Web request agent helper is gone.");
        const WebRequestHeaders* headers = task.HttpHead ? &*task.HttpHead : nullptr;
        if (task.PostData) helper_->Request(task.WebRequestUri, *task.PostData, headers);
        else helper_->Request(task.WebRequestUri, headers);
    } catch (const std::exception& error) {
        CLog::Error("Web request [" + std::to_string(task.SerialId) + "] failed to start: " + error.what());
        Fail(error.what());
    }
    return StartTaskStatus::CanResume;
}

void WebRequestAgent::Update(float elapseSeconds, float realElapseSeconds) {
    if (!task_ || task_->Status != WebRequestTaskStatus::Doing) return;
    waitTime_ += realElapseSeconds;
    if (waitTime_ < task_->Timeout) return;
    DataReports::Current().GameNetInfo(0, task_->WebRequestUri, "0", 0, "Timeout",
                                       static_cast<int>(task_->Timeout * 1000));
    Fail("Timeout");
}

void WebRequestAgent::Fail(const std::string& error) {
    if (helper_) helper_->Reset();
    if (!task_) return;
    task_->Status = WebRequestTaskStatus::Error;
    if (WebRequestAgentFailure) WebRequestAgentFailure(*this, error);
    task_->Done = true;
}

void WebRequestAgent::Reset() {
    if (helper_) helper_->Reset();
    task_ = nullptr;
    waitTime_ = 0;
}

void WebRequestAgent::Shutdown() {
    Reset();
    if (helper_) helper_->Shutdown();
}

} // namespace Framework
