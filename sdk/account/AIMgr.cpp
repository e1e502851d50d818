#include "sdk/account/AIMgr.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace ZelSDK {

void AIRequest::CallBack(const std::string& responseText) {
    try {
        const AIRespondData answer = nlohmann::json::parse(responseText).get<AIRespondData>();
        if (answer.choices.empty()) throw std::runtime_error("no choice in the answer");
        if (m_callBack) m_callBack(answer.choices.front().message.content);
    } catch (const std::exception& error) {
        Kelvo::Log::Warning(std::string("解析服务器数据错误：") + error.what());
    }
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
    if (s_instance.get() != this) return;
    s_instance.reset();
    s_created = false;
}

AIChat& AIMgr::CreateAIChat() { return *m_chats.emplace_back(std::make_unique<AIChat>()); }

} // namespace ZelSDK
