#pragma once
// ZelSDK::AIMgr — hands out chats with a chat-completion web service. The
// piece is a shell: no service address or credential is configured, and
// asking sends nothing and never answers. A game that sends its own request
// hands it to the chat, whose poll answers it once from the reply's JSON.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Kelvo {
class WebRequest;
}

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

// One question in flight on its web request; the answer is the first
// choice's message.
class AIRequest {
public:
    // What Check found: still waiting, the body is in, or the request failed
    // (the callback has had the error text).
    enum class Status { Waiting = 0, Done = 1, Failed = 2 };

    AIRequest(int id, std::unique_ptr<Kelvo::WebRequest> webRequest, std::function<void(const std::string&)> callBack);
    ~AIRequest();
    int id() const { return m_id; }
    Status Check();
    // Hands the answer text of the downloaded body to the callback; an
    // unreadable body (or none) is logged and answers nothing.
    void CallBack();
    void Dispose();

private:
    int m_id;
    std::unique_ptr<Kelvo::WebRequest> m_webRequest;
    std::function<void(const std::string&)> m_callBack;
    std::string m_responseText;
};

class AIChat {
public:
    // Sends nothing: no service is configured.
    void Ask(const std::string&, std::function<void(const std::string&)>) {}
    // A request the game sent itself, answered by the polls from now on.
    void AddRequest(std::unique_ptr<AIRequest> request);
    // Answers every finished request once and forgets it.
    void Poll();
    void Dispose();
    bool disposed() const { return m_disposed; }
    std::size_t requestCount() const { return m_requests.size(); }

private:
    bool m_disposed = false;
    std::map<int, std::unique_ptr<AIRequest>> m_requests;
    std::vector<int> m_finishedIds;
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
