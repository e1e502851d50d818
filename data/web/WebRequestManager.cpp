/*
 * Turns an add call into a WebRequestTask, queues it in pool_ and creates agents to match the
 * waiting work. The shorter AddWebRequest overloads and the JSON one end in the five-argument
 * overload, which checks the address and takes the copies. From then on Update drives the pool,
 * and agents report back through three hooks that look up the agent's task and pass a record to
 * its callback. Shutdown and OnDestroy both end the pool and give up the shared instance.
 */
#include "data/web/WebRequestManager.h"

#include "framework/core/FrameworkException.h"
#include "framework/core/Helper.h"
#include "framework/log/CLog.h"
#include "data/helpers/PersistentComponent.h"
#include "data/text/LogRedaction.h"
#include "data/web/VexorWebRequestAgentHelper.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Framework {

WebRequestManager& WebRequestManager::Instance() {
    // Created on first use; once Shutdown or OnDestroy has reset the pointer, the next call asks
    // for a component again.
    if (!instance_) instance_ = &PersistentComponent<WebRequestManager>("WebRequestManager");
    return *instance_;
}

int WebRequestManager::AddWebRequest(const std::string& uri, std::optional<Bytes> postData, int priority,
                                     AnyValue userData, ResultCallBack callback) {
    if (uri.empty()) throw FrameworkException("无效的web地址");
    // Timeout and headers_ are copied here, so later changes to either leave requests already
    // queued as they were.
    auto task = WebRequestTask::Create(uri, std::move(postData), priority, Timeout, std::move(userData), headers_,
                                       std::move(callback));
    // Read before the move below, which leaves task null.
    const int serial = task->SerialId;
    pool_.AddTask(std::move(task));
    GrowAgents();
    return serial;
}

int WebRequestManager::AddWebRequest(const std::string& uri, ResultCallBack callback) {
    return AddWebRequest(uri, std::nullopt, 0, AnyValue(), std::move(callback));
}

int WebRequestManager::AddWebRequest(const std::string& uri, int priority, ResultCallBack callback) {
    return AddWebRequest(uri, std::nullopt, priority, AnyValue(), std::move(callback));
}

int WebRequestManager::AddWebRequest(const std::string& uri, const Bytes& postData, ResultCallBack callback) {
    return AddWebRequest(uri, postData, 0, AnyValue(), std::move(callback));
}

int WebRequestManager::AddWebRequest(const std::string& uri, const std::string& postText, ResultCallBack callback,
                                     AnyValue userData) {
    std::optional<Bytes> body;
    // Empty text leaves the body as nullopt, which is distinct from a body of zero bytes.
    if (!postText.empty()) body = ToBytes(postText);
    return AddWebRequest(uri, std::move(body), 0, std::move(userData), std::move(callback));
}

int WebRequestManager::AddWebRequestJson(const std::string& uri, const nlohmann::json& body, ResultCallBack callback,
                                         AnyValue userData) {
    const std::string text = body.dump();
    CLog::Log("AddWebRequest:" + LogRedaction::Redact(text));
    // Only a logged complaint, and only while logging is shown: 10240 bytes pass silently, 10241
    // are reported, and both are still sent.
    if (CLog::IsShowLog() && text.size() > 10240)
        CLog::Error(uri, "传输的数据大于10KB，请优化数据存储:" + LogRedaction::Redact(text));
    return AddWebRequest(uri, ToBytes(text), 0, std::move(userData), std::move(callback));
}

void WebRequestManager::GrowAgents() {
    // With 3 requests waiting and 1 agent free, two agents are added, or fewer if Capacity is
    // reached first. Requests beyond that wait for an agent to come free.
    while (pool_.WaitingTaskCount() > pool_.FreeAgentCount() && pool_.TotalAgentCount() < pool_.Capacity) {
        auto agent = std::make_unique<WebRequestAgent>(Helper::CreateHelper<VexorWebRequestAgentHelper>());
        // The hooks are set before the agent joins the pool, so no report can be missed. They
        // capture this, and the agent goes to a pool that is this manager's own member.
        agent->WebRequestAgentStart = [this](WebRequestAgent& a) { OnAgentStart(a); };
        agent->WebRequestAgentSuccess = [this](WebRequestAgent& a, const Bytes& bytes) { OnAgentSuccess(a, bytes); };
        agent->WebRequestAgentFailure = [this](WebRequestAgent& a, const std::string& error) { OnAgentFailure(a, error); };
        pool_.AddAgent(std::move(agent));
    }
}

namespace {

// Fills the fields shared by the three record types; the caller adds the bytes or the error text.
template <class Args>
Args RecordOf(const WebRequestTask& task) {
    Args args;
    args.SerialId = task.SerialId;
    args.WebRequestUri = task.WebRequestUri;
    args.UserData = task.UserData;
    return args;
}

} // namespace

void WebRequestManager::OnAgentStart(WebRequestAgent& agent) {
    const WebRequestTask* task = agent.Task();
    if (!task || !task->Callback) return;
    task->Callback(0, RecordOf<WebRequestStartEventArgs>(*task));
}

void WebRequestManager::OnAgentSuccess(WebRequestAgent& agent, const Bytes& bytes) {
    const WebRequestTask* task = agent.Task();
    if (!task || !task->Callback) return;
    auto args = RecordOf<WebRequestSuccessEventArgs>(*task);
    args.WebResponseBytes = bytes;
    task->Callback(1, args);
}

void WebRequestManager::OnAgentFailure(WebRequestAgent& agent, const std::string& error) {
    const WebRequestTask* task = agent.Task();
    if (!task || !task->Callback) return;
    auto args = RecordOf<WebRequestFailureEventArgs>(*task);
    args.ErrorMessage = error;
    task->Callback(2, args);
}

// Names are compared exactly, so "Accept" and "accept" become two entries. Setting an existing
// name replaces its value and keeps its place in the order.
void WebRequestManager::SetRequestHeader(const std::string& name, const std::string& value) {
    CLog::NetLog("设置Header[" + name + "]：" + LogRedaction::HeaderValue(name, value));
    if (!headers_) headers_.emplace();
    const auto found = std::find_if(headers_->begin(), headers_->end(), [&](const auto& h) { return h.first == name; });
    if (found != headers_->end()) found->second = value;
    else headers_->emplace_back(name, value);
}

void WebRequestManager::ClearRequestHeader() {
    if (headers_) headers_->clear();
}

void WebRequestManager::Update() { pool_.Update(Kelvo::Time::deltaTime(), Kelvo::Time::unscaledDeltaTime()); }

void WebRequestManager::Shutdown() {
    pool_.Shutdown();
    // Cleared only if it still points here, so a manager that has since taken over stays
    // registered.
    if (instance_ == this) instance_ = nullptr;
    Kelvo::Object::Destroy(sceneObject());
}

// Repeats the cleanup for an object destroyed without Shutdown having been called.
void WebRequestManager::OnDestroy() {
    pool_.Shutdown();
    if (instance_ == this) instance_ = nullptr;
}

} // namespace Framework
