#include "data/web/VexorWebRequestAgentHelper.h"

#include "framework/log/CLog.h"
#include "data/reporting/DataReports.h"
#include "engine/core/Time.h"

namespace Framework {

bool VexorWebRequestAgentHelper::HasHandlers() const {
    if (complete_ && error_) return true;
    CLog::Error("Web request agent helper handler is invalid.");
    return false;
}

void VexorWebRequestAgentHelper::Request(const std::string& uri, const WebRequestHeaders* headers) {
    if (!HasHandlers()) return;
    Send(Kelvo::WebRequest::Get(uri), headers);
}

void VexorWebRequestAgentHelper::Request(const std::string& uri, const Bytes& postData,
                                         const WebRequestHeaders* headers) {
    if (!HasHandlers()) return;
    Send(Kelvo::WebRequest::Post(uri, postData), headers);
}

void VexorWebRequestAgentHelper::Send(std::unique_ptr<Kelvo::WebRequest> request, const WebRequestHeaders* headers) {
    request->SetRequestHeader("Content-Type", "application/json;charset=UTF-8");
    if (headers)
        for (const auto& [name, value] : *headers) request->SetRequestHeader(name, value);
    sendTime_ = Kelvo::Time::realtimeSinceStartup();
    request_ = std::move(request);
    request_->Send();
}

void VexorWebRequestAgentHelper::Update() {
    Kelvo::WebRequest::PollAll();
    if (!request_ || !request_->isDone()) return;
    const int elapsedMs = static_cast<int>((Kelvo::Time::realtimeSinceStartup() - sendTime_) * 1000);
    // The handlers reset this helper; keep the finished request until they return.
    const std::unique_ptr<Kelvo::WebRequest> done = std::move(request_);
    if (done->isNetworkError() || done->isHttpError()) {
        DataReports::Current().GameNetInfo(0, done->url(), "0", done->isNetworkError() ? 1 : 2, done->error(), elapsedMs);
        error_(WebRequestAgentHelperErrorEventArgs{done->error()});
        return;
    }
    DataReports::Current().GameNetInfo(0, done->url(), "1", 0, "", elapsedMs);
    complete_(WebRequestAgentHelperCompleteEventArgs{done->data()});
}

void VexorWebRequestAgentHelper::Shutdown() {
    CLog::Log("摧毁下载辅助器");
    request_.reset();
    complete_ = nullptr;
    error_ = nullptr;
    Kelvo::Object::Destroy(sceneObject());
}

} // namespace Framework
