/*
 * Sends requests by protocol id and routes each reply back to the action registered for that id.
 * Send turns the record into JSON, SendBody looks up the address and queues the web request, and
 * OnWebRequestEvent sorts the outcome into failure hook, action or answered hook. Protocols must
 * be added before sending, and the disposed flag stops both new sends and late replies.
 */
#include "data/server/BaseHttpNetTransmitter.h"

#include "framework/log/CLog.h"
#include "data/server/ReplyCheck.h"
#include "data/text/LogRedaction.h"
#include "data/web/WebRequestManager.h"

namespace Framework {

namespace {

std::string Tagged(int id, const std::string& text) { return "[" + std::to_string(id) + "]" + text; }

} // namespace

void BaseHttpNetTransmitter::Dispose() {
    urls_.clear();
    actions_.clear();
    disposed_ = true;
}

void BaseHttpNetTransmitter::ClearProtocols() {
    urls_.clear();
    actions_.clear();
    // Lifts the disposed state, so the transmitter can be used again once its protocols are added
    // anew.
    disposed_ = false;
}

void BaseHttpNetTransmitter::AddHttpProtocol(int id, const std::string& url, ResponseAction action) {
    if (urls_.count(id)) {
        CLog::NetLog(Tagged(id_, "添加协议失败，重复的协议ID[" + std::to_string(id) + "]"));
        return;
    }
    // The address is stored as given; the base address is not put in front here.
    urls_[id] = url;
    actions_[id] = std::move(action);
}

void BaseHttpNetTransmitter::Send(int id, const IRequesData* record) {
    SendBody(id, record ? Body(record->ToJson()) : std::nullopt, 0);
}

void BaseHttpNetTransmitter::SendBody(int id, Body body, int attempt) {
    if (disposed_) {
        CLog::NetLog("http发射器[" + std::to_string(id_) + "]已经摧毁");
        return;
    }
    const auto url = urls_.find(id);
    if (url == urls_.end()) {
        CLog::NetLog(Tagged(id_, "未找到协议号[" + std::to_string(id) + "] 的地址URL"));
        return;
    }
    if (url->second.empty()) {
        CLog::NetLog(Tagged(id_, "协议号[" + std::to_string(id) + "]的地址为空"));
        return;
    }
    CLog::NetLog(Tagged(id_, "Send:[" + std::to_string(id) + "] URL[" + url->second + "]"));
    std::optional<Bytes> bytes;
    if (body) {
        const std::string text = body->dump();
        // Only the log line is redacted; the request carries the full text.
        CLog::NetLog("AddWebRequest:" + LogRedaction::Redact(text));
        bytes = ToBytes(text);
    }
    // Held weakly, so a pending request does not keep the transmitter alive. Without a shared
    // pointer owning this object the lock fails and replies are dropped.
    std::weak_ptr<BaseHttpNetTransmitter> self = weak_from_this();
    WebRequestManager::Instance().AddWebRequest(
        url->second, std::move(bytes), 0, AnyValue(id),
        [self, body = std::move(body), attempt](int kind, const WebRequestBaseEventArgs& args) {
            if (const auto transmitter = self.lock()) transmitter->OnWebRequestEvent(kind, args, body, attempt);
        });
}

void BaseHttpNetTransmitter::OnWebRequestEvent(int kind, const WebRequestBaseEventArgs& args, const Body& body,
                                               int attempt) {
    if (disposed_) {
        CLog::NetLog("http发射器[" + std::to_string(id_) + "]已经摧毁");
        return;
    }
    if (kind == 0) return;
    // The protocol id comes back as the request's user data; without an int there it counts as 0.
    const int* idValue = args.UserData.TryGet<int>();
    const int id = idValue ? *idValue : 0;
    const std::string tag = "[" + std::to_string(id_) + "]";
    if (kind == 2) {
        const auto* failure = dynamic_cast<const WebRequestFailureEventArgs*>(&args);
        ReplyCheck::TransportFailed(tag, id, failure ? failure->ErrorMessage : "unknown error", args.WebRequestUri);
        OnRequestFailed(id, body, attempt, -9999);
        return;
    }
    const auto* success = dynamic_cast<const WebRequestSuccessEventArgs*>(&args);
    const std::string text = success ? ToText(success->WebResponseBytes) : std::string();
    const auto reply = ReplyCheck::Check(tag, id, args.WebRequestUri, text);
    // An unusable reply is reported to the hook as -1, a transport failure as -9999.
    if (!reply) return OnRequestFailed(id, body, attempt, -1);
    if (const auto action = actions_.find(id); action != actions_.end() && action->second)
        RunAction(id, body, action->second, text);
    // Runs after the action, so the hook for a nonzero code finds the reply already handled.
    if (reply->code != 0) OnRequestFailed(id, body, attempt, reply->code);
    else OnRequestAnswered(id);
}

} // namespace Framework
