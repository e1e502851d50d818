/*
 * Follows chat requests already in flight and turns a finished one into at most one answer.
 * AIChat::Poll drives the path: Check reads the web request's state, CallBack parses the stored
 * body, and Dispose drops the request after the loop. AIMgr owns the chats and keeps one manager
 * on a scene object that survives scene loads.
 */
#include "sdk/account/AIMgr.h"

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace ZelSDK {

AIRequest::AIRequest(int id, std::unique_ptr<Kelvo::WebRequest> webRequest, std::function<void(const std::string&)> callBack)
    : m_id(id), m_webRequest(std::move(webRequest)), m_callBack(std::move(callBack)) {}

AIRequest::~AIRequest() = default;

AIRequest::Status AIRequest::Check() {
    if (!m_webRequest) return Status::Waiting;
    // Errors are tested before isDone, so the body of a failed request is never stored as an
    // answer.
    if (m_webRequest->isNetworkError() || m_webRequest->isHttpError()) {
        if (m_callBack) m_callBack("<color=#FF0500>[AI:]错误[" + m_webRequest->error() + "]</color>");
        return Status::Failed;
    }
    if (!m_webRequest->isDone()) return Status::Waiting;
    m_responseText = m_webRequest->text();
    return Status::Done;
}

void AIRequest::CallBack() {
    try {
        const AIRespondData answer = nlohmann::json::parse(m_responseText).get<AIRespondData>();
        if (answer.choices.empty()) throw std::runtime_error("no choice in the answer");
        if (m_callBack) m_callBack(answer.choices.front().message.content);
    } catch (const std::exception& error) {
        Kelvo::Log::Warning(std::string("解析服务器数据错误：") + error.what());
    }
}

void AIRequest::Dispose() {
    m_callBack = nullptr;
    if (m_webRequest && !m_webRequest->isDone()) m_webRequest->Abort();
    m_webRequest.reset();
}

void AIChat::AddRequest(std::unique_ptr<AIRequest> request) {
    // std::move is only a cast, so request is still set when id() is read. A request whose id is
    // already in the map replaces the older one.
    if (request) m_requests[request->id()] = std::move(request);
}

void AIChat::Poll() {
    for (auto& [id, request] : m_requests) {
        if (request->Check() == AIRequest::Status::Waiting) continue;
        // Ids are erased after the loop, since erasing here would invalidate the iterator in use.
        // After a failure the stored body is empty, so CallBack's parse throws and no second
        // answer goes out.
        m_finishedIds.push_back(id);
        request->CallBack();
    }
    for (int id : m_finishedIds) {
        if (auto found = m_requests.find(id); found != m_requests.end()) {
            found->second->Dispose();
            m_requests.erase(found);
        }
    }
    m_finishedIds.clear();
}

void AIChat::Dispose() {
    for (auto& [id, request] : m_requests) request->Dispose();
    m_requests.clear();
    m_disposed = true;
}

AIMgr* AIMgr::Instance() {
    if (AIMgr* existing = s_instance.get()) return existing;
    Kelvo::SceneObject* host = Kelvo::SceneObject::Find("AIMgr");
    if (!host) host = Kelvo::SceneObject::Create("AIMgr");
    AIMgr* manager = host->GetComponent<AIMgr>();
    if (!manager) manager = host->AddComponent<AIMgr>();
    s_instance = manager;
    Kelvo::Object::DontDestroyOnLoad(host);
    return manager;
}

void AIMgr::Awake() {
    if (s_created && s_instance.get() != this) {
        Kelvo::Log::Warning("场景里面有多个AIMgr，删除后创建的一个");
        Kelvo::Object::Destroy(sceneObject());
        return;
    }
    s_created = true;
    Kelvo::Object::DontDestroyOnLoad(sceneObject());
}

void AIMgr::OnDestroy() {
    // A duplicate being destroyed must not clear the registered manager's fields.
    if (s_instance.get() != this) return;
    s_instance.reset();
    s_created = false;
}

// Chats are held by pointer, so the returned reference stays valid when the vector grows.
AIChat& AIMgr::CreateAIChat() { return *m_chats.emplace_back(std::make_unique<AIChat>()); }

} // namespace ZelSDK
