#pragma once
// WebRequestManager — queues web requests and runs them on a growing set of
// agents (at most WorkingTaskCapacity). A caller adds a request and gets its
// serial number; its callback later hears the start (code 0), the success
// (1, response bytes) or the failure (2, error text). Global headers are
// copied into each request when it is added.
//
// A component on its own scene object "WebRequestManager", which survives
// scene loads; its Update moves the pool along once per frame.
#include "framework/core/AnyValue.h"
#include "framework/task/TaskPool.h"
#include "data/files/Bytes.h"
#include "data/web/WebRequestAgent.h"
#include "data/web/WebRequestTask.h"
#include "engine/scene/Component.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Framework {

class WebRequestManager : public Kelvo::Component {
public:
    using ResultCallBack = WebRequestTask::ResultCallBack;

    static WebRequestManager& Instance();

    // ---- adding (each returns the serial number; an empty address throws
    // FrameworkException "无效的web地址") ---------------------------------------
    int AddWebRequest(const std::string& uri, std::optional<Bytes> postData, int priority, AnyValue userData,
                      ResultCallBack callback);
    int AddWebRequest(const std::string& uri, ResultCallBack callback);
    int AddWebRequest(const std::string& uri, int priority, ResultCallBack callback);
    int AddWebRequest(const std::string& uri, const Bytes& postData, ResultCallBack callback);
    // A non-empty text is posted as UTF-8; an empty one makes a GET.
    int AddWebRequest(const std::string& uri, const std::string& postText, ResultCallBack callback, AnyValue userData);
    // Posts the object as JSON text; the logged copy has its secrets masked.
    int AddWebRequestJson(const std::string& uri, const nlohmann::json& body, ResultCallBack callback,
                          AnyValue userData);

    bool RemoveWebRequest(int serialId) { return pool_.RemoveTask(serialId); }
    void RemoveAllWebRequests() { pool_.RemoveAllTasks(); }
    std::vector<TaskInfo> GetAllWebRequestInfos() const { return pool_.GetAllTaskInfos(); }

    // ---- headers ---------------------------------------------------------------
    void SetRequestHeader(const std::string& name, const std::string& value);
    void ClearRequestHeader();

    // ---- settings and counts ----------------------------------------------------
    float Timeout = 30;
    int WorkingTaskCapacity() const { return pool_.Capacity; }
    void SetWorkingTaskCapacity(int capacity) { pool_.Capacity = capacity; }
    int TotalAgentCount() const { return pool_.TotalAgentCount(); }
    int FreeAgentCount() const { return pool_.FreeAgentCount(); }
    int WorkingAgentCount() const { return pool_.WorkingAgentCount(); }
    int WaitingTaskCount() const { return pool_.WaitingTaskCount(); }

    // Ends every request and agent and destroys the manager's scene object.
    void Shutdown();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // Agents are added while waiting requests outnumber free agents, so
    // requests added in one frame start together.
    void GrowAgents();
    void OnAgentStart(WebRequestAgent& agent);
    void OnAgentSuccess(WebRequestAgent& agent, const Bytes& bytes);
    void OnAgentFailure(WebRequestAgent& agent, const std::string& error);

    TaskPool<WebRequestTask> pool_;
    std::optional<WebRequestHeaders> headers_;
    static inline WebRequestManager* instance_ = nullptr;
};

} // namespace Framework
