#include "data/server/BaseHttpNetTransmitter.h"

#include "app/framework/event/MsgDispatcher.h"
#include "app/framework/log/CLog.h"
#include "data/reporting/DataReports.h"
#include "data/server/HttpProtocol.h"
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
    disposed_ = false;
}

void BaseHttpNetTransmitter::AddHttpProtocol(int id, const std::string& url, ResponseAction action) {
    if (urls_.count(id)) {
        CLog::NetLog(Tagged(id_, "添加协议失败，重复的协议ID[" + std::to_string(id) + "]"));
        return;
    }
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
        CLog::NetLog("AddWebRequest:" + LogRedaction::Redact(text));
        bytes = ToBytes(text);
    }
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
    const int* idValue = args.UserData.TryGet<int>();
    const int id = idValue ? *idValue : 0;
    if (kind == 0) return;
    if (kind == 2) {
        const auto* failure = dynamic_cast<const WebRequestFailureEventArgs*>(&args);
        const std::string error = failure ? failure->ErrorMessage : std::string("unknown error");
        MsgDispatcher::SendMessage("GF_HttpWebRequestError", EventArgs{error, args.WebRequestUri});
        DataReports::Current().LoginNetHttpError(-9999, error);
        CLog::Warning("NetHtpp:[" + std::to_string(id_) + "]协议号" + HttpProtocol::NameOf(id) + " 请求错误:" + error +
                      " Url=" + args.WebRequestUri);
        OnRequestFailed(id, body, attempt, -9999);
        return;
    }
    const auto* success = dynamic_cast<const WebRequestSuccessEventArgs*>(&args);
    OnReply(id, args.WebRequestUri, success ? ToText(success->WebResponseBytes) : std::string(), body, attempt);
}

void BaseHttpNetTransmitter::OnReply(int id, const std::string& url, const std::string& text, const Body& body,
                                     int attempt) {
    const std::string name = HttpProtocol::NameOf(id);
    CLog::NetLog(Tagged(id_, "：[" + name + "]收到服务器响应:[" + LogRedaction::Redact(text) + "]"));
    const auto reply = ServerReply::ReadBase(text);
    if (!reply) {
        // A reply that is no JSON object (a proxy's page, a cut body) counts
        // as a failed request.
        const std::string error = "unreadable reply";
        MsgDispatcher::SendMessage("GF_HttpWebRequestError", EventArgs{error, url});
        DataReports::Current().LoginNetHttpError(-1, name);
        CLog::Warning("NetHtpp:[" + std::to_string(id_) + "]协议号" + name + " 响应无法解析 Url=" + url);
        OnRequestFailed(id, body, attempt, -1);
        return;
    }
    if (reply->code != 0) {
        MsgDispatcher::SendMessage("GF_HttpServerErrorCode", EventArgs{reply->code, reply->msg});
        CLog::Warning("NetHtpp:[" + std::to_string(id_) + "]错误的响应：协议ID[" + name + "]Code:" +
                      std::to_string(reply->code) + " Msg:" + reply->msg);
        DataReports::Current().LoginNetHttpError(reply->code, name);
    }
    if (const auto action = actions_.find(id); action != actions_.end() && action->second) action->second(text);
    if (reply->code != 0) OnRequestFailed(id, body, attempt, reply->code);
    else OnRequestAnswered(id);
}

} // namespace Framework
