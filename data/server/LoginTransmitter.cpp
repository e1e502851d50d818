/*
 * Builds the request body of each protocol and passes it to the base transmitter's Send. Game
 * saves can instead wait in pending_, where Update merges a few frames of them into one upload.
 * Failed data transfers come back through OnRequestFailed into retries_, which Update also drains,
 * so both the queue and the repeats stand still unless Update is called every frame.
 */
#include "data/server/LoginTransmitter.h"

#include "framework/log/CLog.h"
#include "data/managers/DataManagerPool.h"
#include "data/server/GameDataVersionMgr.h"
#include "data/server/HttpNetAcion.h"
#include "data/server/HttpProtocol.h"
#include "data/server/HttpUrl.h"
#include "engine/core/Time.h"

namespace Framework {

namespace {

// Only these three kinds are repeated and reported to the sync when they fail; for others
// OnRequestFailed does nothing.
bool IsDataTransfer(int id) {
    return id == static_cast<int>(HttpProtocolType::UpLoadPlayerData) ||
           id == static_cast<int>(HttpProtocolType::GetPlayerData) ||
           id == static_cast<int>(HttpProtocolType::Version);
}

} // namespace

void LoginTransmitter::InitProtocol() {
    // Addresses are joined from m_baseUrl here and not taken from HttpUrl, whose fixed table ends
    // at 17 and lacks 18 and 19.
    for (int id = HttpProtocol::FirstSentId; id <= HttpProtocol::LastId; ++id)
        AddHttpProtocol(id, HttpUrl::Join(m_baseUrl, HttpProtocol::PathOf(id)), HttpNetAcion::ActionOf(id));
}

void LoginTransmitter::Update() {
    FlushQueuedGameData();
    RunDueRetries();
}

void LoginTransmitter::RequestServerTime() { Send(static_cast<int>(HttpProtocolType::ServerTime), nullptr); }

void LoginTransmitter::UploadGameData(const std::map<std::string, std::string>& datas) {
    RequestSendGameData request;
    request.Datas = datas;
    Send(static_cast<int>(HttpProtocolType::UpLoadPlayerData), &request);
}

void LoginTransmitter::RequestPlayerData(const std::vector<std::string>& keys) {
    RequestList request;
    request.keys = keys;
    Send(static_cast<int>(HttpProtocolType::GetPlayerData), &request);
}

void LoginTransmitter::GetOtherPlayerData(std::int64_t uid, const std::vector<std::string>& keys) {
    RequestOtherList request;
    request.uid = uid;
    request.keys = keys;
    Send(static_cast<int>(HttpProtocolType::GetOtherPlayerData), &request);
}

void LoginTransmitter::RequestVersionsOfKeys(const std::vector<std::string>& keys) {
    RequestList request;
    request.keys = keys;
    Send(static_cast<int>(HttpProtocolType::Version), &request);
}

// The key list is read from the pool at the time of the call.
void LoginTransmitter::RequestDataVersions() { RequestVersionsOfKeys(DataManagerPool::Instance().ServerSyncKeys()); }

void LoginTransmitter::RequestCutoverLoginData(const std::string& userId, const std::string& guestUserId,
                                               std::int64_t guestUid) {
    CutoverLoginData request;
    request.userId = userId;
    request.guestUserId = guestUserId;
    request.guestUid = guestUid;
    Send(static_cast<int>(HttpProtocolType::CutoverLogin), &request);
}

// The longer argument list also selects another protocol: this overload sends LoginForcedBind
// (17), the shorter one CutoverLogin (14).
void LoginTransmitter::RequestCutoverLoginData(const std::string& userId, const std::string& guestUserId,
                                               std::int64_t guestUid, bool keepGuestUserId,
                                               const std::string& attachment) {
    CutoverLoginData request;
    request.userId = userId;
    request.guestUserId = guestUserId;
    request.guestUid = guestUid;
    request.keepGuestUserId = keepGuestUserId;
    request.attachment = attachment;
    Send(static_cast<int>(HttpProtocolType::LoginForcedBind), &request);
}

void LoginTransmitter::RequestLoginOut(std::int32_t mode, const std::string& userId) {
    LoginOutData request;
    request.mode = mode;
    request.userId = userId;
    Send(static_cast<int>(HttpProtocolType::LoginOut), &request);
}

void LoginTransmitter::UploadUserExtNet(const std::string& userExt) {
    UploadUserExtData request;
    request.userExt = userExt;
    Send(static_cast<int>(HttpProtocolType::UploadUserExt), &request);
}

void LoginTransmitter::RequestDataUploaded() { Send(static_cast<int>(HttpProtocolType::DataUploaded), nullptr); }

void LoginTransmitter::GetUserAttachment() { Send(static_cast<int>(HttpProtocolType::GetUserAttachment), nullptr); }

void LoginTransmitter::QueueGameData(const std::string& key, const std::string& json) {
    pending_[key] = json;
    // A later save joins the running countdown without restarting it, so steady saving cannot put
    // the upload off for ever.
    if (flushPending_) return;
    flushPending_ = true;
    countdown_ = 3;
}

void LoginTransmitter::FlushQueuedGameData() {
    if (!flushPending_) return;
    // Three updates take the countdown from 3 to 0 and the fourth sends.
    if (countdown_ > 0) {
        --countdown_;
        return;
    }
    // The flag and the map are reset before the upload starts, so a save queued from then on opens
    // a new batch with its own countdown.
    flushPending_ = false;
    const std::map<std::string, std::string> sent = std::move(pending_);
    // A moved-from map has no guaranteed content, hence the explicit reset.
    pending_ = {};
    UploadGameData(sent);
}

nlohmann::ordered_json LoginTransmitter::TakeQueuedUpload() {
    RequestSendGameData request;
    request.Datas = std::move(pending_);
    pending_ = {};
    // Without this the next updates would still count down and send an empty upload. With nothing
    // queued the caller still gets a body, with no saves in it.
    flushPending_ = false;
    return request.ToJson();
}

void LoginTransmitter::OnRequestFailed(int id, const Body& body, int attempt, int code) {
    if (!IsDataTransfer(id)) return;
    // Attempts 0, 1 and 2 wait 1, 2 and 4 seconds at the default delay; attempt 3 gives up. A lost
    // login skips the repeats.
    if (!HttpErrorCode::IsLostLogin(code) && attempt < kMaxRetries) {
        const double delay = RetryDelaySeconds * (1 << attempt);
        CLog::NetLog("[" + std::to_string(Id()) + "]协议号" + HttpProtocol::NameOf(id) + " 将在" +
                     std::to_string(delay) + "秒后重试");
        // The raised attempt number travels with the body, so the limit holds across repeats. The
        // due time is the earliest moment, as sending waits for the next Update.
        retries_.push_back(Retry{id, body, attempt + 1, Kelvo::Time::realtimeSinceStartup() + delay});
        return;
    }
    CLog::Warning("NetHtpp:[" + std::to_string(Id()) + "]协议号" + HttpProtocol::NameOf(id) + " 放弃重试");
    GameDataVersionMgr::Instance().OnTransferFailed(id);
}

void LoginTransmitter::RunAction(int id, const Body& body, const ResponseAction& action, const std::string& text) {
    if (id != static_cast<int>(HttpProtocolType::UpLoadPlayerData) || !body) return action(text);
    std::map<std::string, std::string> sent;
    // A missing "Datas" object leaves the map empty and values that are not strings are passed
    // over, so the action still runs.
    if (const auto datas = body->find("Datas"); datas != body->end() && datas->is_object())
        for (const auto& [key, value] : datas->items())
            if (value.is_string()) sent[key] = value.get<std::string>();
    // The sync manager holds the sent texts just while the action runs. Clearing them afterwards
    // keeps a later reply from being matched with this upload.
    GameDataVersionMgr::Instance().SetAnsweredUpload(sent);
    action(text);
    GameDataVersionMgr::Instance().SetAnsweredUpload({});
}

void LoginTransmitter::RunDueRetries() {
    if (retries_.empty()) return;
    const double now = Kelvo::Time::realtimeSinceStartup();
    // Due entries are moved out before any is sent, because a failure during SendBody may append
    // to retries_ and would invalidate the iterator.
    std::vector<Retry> due;
    for (auto it = retries_.begin(); it != retries_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = retries_.erase(it);
        } else {
            ++it;
        }
    }
    for (Retry& retry : due) SendBody(retry.id, std::move(retry.body), retry.attempt);
}

} // namespace Framework
