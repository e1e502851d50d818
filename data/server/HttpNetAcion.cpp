/*
 * Maps protocol ids to reply actions and holds the default actions. HttpManager takes the list for
 * an id and calls each action with the reply text; most actions parse it, stop on a nonzero code,
 * and pass the data on. Replies about the player's own saves go to GameDataVersionMgr, which runs
 * the sync, while the others mainly become events for the rest of the program. A request's caller
 * therefore gets its answer through these events or managers, not as a return value.
 */
#include "data/server/HttpNetAcion.h"

#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "data/managers/DataManagerPool.h"
#include "data/server/GameDataVersionMgr.h"
#include "data/server/HttpManager.h"
#include "data/server/HttpProtocol.h"
#include "data/server/ServerRecords.h"
#include "data/web/WebRequestManager.h"

#include <iterator>

namespace Framework {

namespace {

// Index = id - 1.
const HttpNetAcion::NetAction kDefaults[] = {
    &HttpNetAcion::HeartNetAction,           &HttpNetAcion::ServerTimeNetAction,
    &HttpNetAcion::LoginNetAction,           &HttpNetAcion::UpLoadPlayerDataNetAction,
    &HttpNetAcion::GetAllPlayerDataNetAction, &HttpNetAcion::GetPlayerDataNetAction,
    &HttpNetAcion::DeletePlayerDataNetAction, &HttpNetAcion::GetOtherPlayerDataNetAction,
    &HttpNetAcion::UploadCommonDataNetAction, &HttpNetAcion::GetCommonDataNetAction,
    &HttpNetAcion::DeleteCommonDataNetAction, &HttpNetAcion::ReceiveGameDataVersion,
    &HttpNetAcion::ReceiveUserIsExists,      &HttpNetAcion::ReceiveCutoverLoginData,
    &HttpNetAcion::LoginOutNetAction,        &HttpNetAcion::UploadUserExtNetAction,
    &HttpNetAcion::ReceiveForcedBind,        &HttpNetAcion::DataUploadedNetAction,
    &HttpNetAcion::ReceiveUserAttachment,
};
// One entry per id, in id order: a missing or extra action is a build error.
static_assert(std::size(kDefaults) == HttpProtocol::LastId, "every protocol id has its action");

void ErrorLine(const std::string& text, int code) { CLog::Error(text + std::to_string(code)); }

} // namespace

// ---- registry -----------------------------------------------------------------

void HttpNetAcion::SetResponseActcion(int id, NetAction action) { registry_[id].push_back(action); }

// Removes each registration of the action, since one may be added several times. Going backwards
// keeps the indices still to be visited valid after an erase. The emptied list stays in the
// registry, so GetActions then returns an empty list without its warning.
void HttpNetAcion::RemoveResponseActcion(int id, NetAction action) {
    const auto list = registry_.find(id);
    if (list == registry_.end()) {
        CLog::NetLog("NetHtpp:移除失败，集合为空");
        return;
    }
    auto& actions = list->second;
    for (int i = static_cast<int>(actions.size()) - 1; i >= 0; --i) {
        const bool same = actions[i] == action;
        CLog::NetLog(std::string("action == handList[i]:") + (same ? "True" : "False"));
        if (same) actions.erase(actions.begin() + i);
    }
}

// Appends rather than replaces: a second run on a filled registry would make each reply run its
// action twice. HttpManager therefore calls it once per Init and clears the registry in Dispose.
// An id past LastManagerId gets no entry here.
void HttpNetAcion::RegisterDefaultActions() {
    for (int id = HttpProtocol::FirstId; id <= HttpProtocol::LastManagerId; ++id) SetResponseActcion(id, ActionOf(id));
}

// The pointer leads into the registry itself, so adding or removing actions for this id can
// invalidate what was read through it. HttpManager copies the list before running it for that
// reason.
const std::vector<HttpNetAcion::NetAction>* HttpNetAcion::GetActions(int id) {
    const auto list = registry_.find(id);
    if (list != registry_.end()) return &list->second;
    CLog::Warning("NetHtpp:协议号" + std::to_string(id) + " 没有找到相应的处理函数了");
    return nullptr;
}

// The id check guards the array index. Id 3 reads entry 2, the login action; an unknown id gives
// null, which the caller has to test.
HttpNetAcion::NetAction HttpNetAcion::ActionOf(int id) { return HttpProtocol::IsKnown(id) ? kDefaults[id - 1] : nullptr; }

// ---- the actions ---------------------------------------------------------------

void HttpNetAcion::ServerTimeNetAction(const std::string& text) {
    const auto reply = ServerReply::ReadReply<ServerTimeData>(text);
    if (reply.code != 0) return ErrorLine("ServerTimeNetAction错误", reply.code);
    MsgDispatcher::SendMessage(Framework::GlobalEventType::ReceiveServerTime, EventArgs{reply.data.nowTime});
    DataManagerPool::Instance().SynServerTime(reply.data.nowTime);
}

void HttpNetAcion::LoginNetAction(const std::string& text) {
    const auto reply = ServerReply::ReadReply<LoginInfoData>(text);
    if (reply.code != 0) return ErrorLine("LoginNetAction错误", reply.code);
    // The token header is set before the event, so requests that listeners send in response
    // already carry it.
    HttpManager::SetLoginToken(reply);
    MsgDispatcher::SendMessage(Framework::GlobalEventType::ReceiveLogin, EventArgs{reply.data});
}

// On an error code the version manager is not told, so the keys stay unconfirmed. On success
// OnDataUploaded compares against the hashes given to SetAnsweredUpload, which must belong to this
// same upload.
void HttpNetAcion::UpLoadPlayerDataNetAction(const std::string& text) {
    const auto reply = ServerReply::ReadReply<GameDataVersionData>(text);
    if (reply.code != 0) return CLog::Warning("UpLoadPlayerDataNetAction错误" + std::to_string(reply.code));
    GameDataVersionMgr::Instance().OnDataUploaded(reply.data.version);
}

void HttpNetAcion::GetPlayerDataNetAction(const std::string& text) {
    const auto reply = ServerReply::ReadReply<PlayerData>(text);
    if (reply.code != 0) return ErrorLine("GetPlayerDataNetAction错误", reply.code);
    std::vector<GameDataUploadItem> items;
    for (const auto& [key, json] : reply.data.data) {
        // A key without a version in the reply counts as version 0, not the record's default of
        // -1. OnDataDownloaded skips the record for -1 but stores 0 as synced; if the server later
        // reports 4, the comparison downloads the key again.
        GameDataUploadItem item{key, json, 0};
        if (const auto version = reply.data.version.find(key); version != reply.data.version.end())
            item.versionNumber = version->second;
        else
            CLog::Log("GameData:[" + key + "]数据的服务器版本未找到");
        items.push_back(std::move(item));
    }
    GameDataVersionMgr::Instance().OnDataDownloaded(items);
}

// Another player's data goes out only as an event and never reaches GameDataVersionMgr, so it
// cannot touch this device's saves or versions.
void HttpNetAcion::GetOtherPlayerDataNetAction(const std::string& text) {
    const auto reply = ServerReply::ReadReply<OtherPlayerData>(text);
    if (reply.code != 0) return ErrorLine("GetOtherPlayerDataNetAction错误", reply.code);
    MsgDispatcher::SendMessage(Framework::GlobalEventType::ReceiveGetOtherGameData, EventArgs{reply.data.uid, reply.data.data});
}

void HttpNetAcion::ReceiveGameDataVersion(const std::string& text) {
    const auto reply = ServerReply::ReadReply<GameDataVersionData>(text);
    if (reply.code != 0) return ErrorLine("ReceiveGameDataVersion错误", reply.code);
    // This is the step that continues a login: the comparison and the transfers start inside this
    // call.
    GameDataVersionMgr::Instance().OnServerVersions(reply.data.version);
}

// The reply is parsed only for its code and the new token; listeners receive the raw text and read
// the rest themselves. The token is replaced first, so their next requests go out under the new
// login.
void HttpNetAcion::ReceiveCutoverLoginData(const std::string& text) {
    const auto reply = ServerReply::ReadReply<BindLoginData>(text);
    if (reply.code != 0) return CLog::Warning("ReceiveCutoverLoginData错误" + std::to_string(reply.code));
    WebRequestManager::Instance().SetRequestHeader("token", reply.data.token);
    MsgDispatcher::SendMessage(Framework::GlobalEventType::ServerBindOver, EventArgs{text});
}

// Sends the same event as the cutover reply but without looking at the code, so a listener of
// ServerBindOver can also receive a failed reply here.
void HttpNetAcion::ReceiveForcedBind(const std::string& text) {
    MsgDispatcher::SendMessage(Framework::GlobalEventType::ServerBindOver, EventArgs{text});
}

void HttpNetAcion::LoginOutNetAction(const std::string& text) {
    const auto reply = ServerReply::ReadReply<LoginOutReplyData>(text);
    if (reply.code != 0) {
        ErrorLine("LoginOutNetActionc错误", reply.code);
        // A failed logout is announced as well, with state -1, so that whoever waits for the event
        // is not left waiting.
        MsgDispatcher::SendMessage(Framework::GlobalEventType::ReceiveLoginOut, EventArgs{std::int32_t{-1}});
        return;
    }
    MsgDispatcher::SendMessage(Framework::GlobalEventType::ReceiveLoginOut, EventArgs{reply.data.state});
}

void HttpNetAcion::DataUploadedNetAction(const std::string& text) {
    const auto reply = ServerReply::ReadBase(text);
    // An unreadable reply has no code of its own and is logged as -1.
    if (!reply || reply->code != 0) return ErrorLine("DataUploadedNetAction错误", reply ? reply->code : -1);
    MsgDispatcher::SendMessage(Framework::GlobalEventType::ReceiveDataUploaded);
}

void HttpNetAcion::ReceiveUserAttachment(const std::string& text) {
    const auto reply = ServerReply::ReadReply<GetAttachementData>(text);
    if (reply.code != 0) return ErrorLine("ReceiveUserAttachment错误", reply.code);
    MsgDispatcher::SendMessage(Framework::GlobalEventType::ReceiveUserAttachment, EventArgs{reply.data.list});
}

} // namespace Framework
