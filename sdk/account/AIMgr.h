#pragma once
// ZelSDK::AIMgr — hands out chats with a chat-completion web service. The
// piece is a shell: no service address or credential is configured, asking
// sends nothing and never answers; the answer's JSON shape is kept so a game
// that configures a service reads it the same way.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ZelSDK {

struct MessagesData {
    std::string role, content;
};
struct AIPostData {
    std::vector<MessagesData> messages;
};
struct Message {
    std::string role, content;
};
struct CompletionChoice {
    int index = 0;
    std::string finish_reason;
    Message message;
};
struct Usage {
    int completion_tokens = 0, prompt_tokens = 0, total_tokens = 0;
};
struct AIRespondData {
    std::string id, object;
    std::int64_t created = 0;
    std::string model;
    std::vector<CompletionChoice> choices;
    Usage usage;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MessagesData, role, content)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AIPostData, messages)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Message, role, content)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CompletionChoice, index, finish_reason, message)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Usage, completion_tokens, prompt_tokens, total_tokens)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AIRespondData, id, object, created, model, choices, usage)

// One question in flight; the answer is the first choice's message.
class AIRequest {
public:
    AIRequest(int id, std::function<void(const std::string&)> callBack) : m_id(id), m_callBack(std::move(callBack)) {}
    int id() const { return m_id; }
    // Hands the answer text of a downloaded body to the callback; an
    // unreadable body is logged and answers nothing.
    void CallBack(const std::string& responseText);
    void Dispose() { m_callBack = nullptr; }

private:
    int m_id;
    std::function<void(const std::string&)> m_callBack;
};

class AIChat {
public:
    // Sends nothing: no service is configured.
    void Ask(const std::string&, std::function<void(const std::string&)>) {}
    void Dispose();
    bool disposed() const { return m_disposed; }

private:
    bool m_disposed = false;
    std::map<int, std::unique_ptr<AIRequest>> m_requests;
};

class AIMgr : public Kelvo::Component {
public:
    // The kept "AIMgr" object's manager, made on first use.
    static AIMgr* Instance();
    AIChat& CreateAIChat();
    void CloseChat(AIChat&) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline Kelvo::ObjectRef<AIMgr> s_instance;
    static inline bool s_created = false;
    std::vector<std::unique_ptr<AIChat>> m_chats;
};

} // namespace ZelSDK
