#include "data/server/ReplyCheck.h"

#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "data/reporting/DataReports.h"
#include "data/server/HttpProtocol.h"
#include "data/text/LogRedaction.h"

namespace Framework::ReplyCheck {

void TransportFailed(const std::string& tag, int id, const std::string& error, const std::string& url) {
    MsgDispatcher::SendMessage(Framework::GlobalEventType::HttpWebRequestError, EventArgs{error, url});
    DataReports::Current().LoginNetHttpError(-9999, error);
    CLog::Warning("NetHtpp:" + tag + "协议号" + HttpProtocol::NameOf(id) + " 请求错误:" + error + " Url=" + url);
}

std::optional<IResponseData> Check(const std::string& tag, int id, const std::string& url, const std::string& text) {
    const std::string name = HttpProtocol::NameOf(id);
    CLog::NetLog(tag + (tag.empty() ? "" : "：") + "[" + name + "]收到服务器响应:[" + LogRedaction::Redact(text) + "]");
    const auto reply = ServerReply::ReadBase(text);
    if (!reply) {
        // A proxy's page or a cut body counts as a failed request.
        TransportFailed(tag, id, "unreadable reply", url);
        return std::nullopt;
    }
    if (reply->code != 0) {
        MsgDispatcher::SendMessage(Framework::GlobalEventType::HttpServerErrorCode, EventArgs{reply->code, reply->msg});
        CLog::Warning("NetHtpp:" + tag + "错误的响应：协议ID[" + name + "]Code:" + std::to_string(reply->code) +
                      " Msg:" + reply->msg);
        DataReports::Current().LoginNetHttpError(reply->code, name);
    }
    return reply;
}

} // namespace Framework::ReplyCheck
