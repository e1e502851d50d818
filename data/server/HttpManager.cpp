/*
 * Sends protocol requests and leads their replies to the registered actions. Send looks up the
 * address, checks the record and passes the body to WebRequestManager; the result returns through
 * OnWebRequestEvent, which filters it with ReplyCheck and runs the actions for its id. The named
 * request methods go through login_ instead, which exists only after Init. Update drives the
 * transmitters each frame, and Dispose sends queued saves before it clears the tables.
 */
#include "data/server/HttpManager.h"

#include "framework/log/CLog.h"
#include "data/helpers/PersistentComponent.h"
#include "data/server/HttpNetAcion.h"
#include "data/server/HttpProtocol.h"
#include "data/server/HttpUrl.h"
#include "data/server/ReplyCheck.h"
#include "data/web/WebRequestManager.h"
#include "engine/scene/SceneObject.h"

namespace Framework {

HttpManager& HttpManager::Instance() {
    if (!instance_) instance_ = &PersistentComponent<HttpManager>("HttpManager");
    return *instance_;
}

// Works once; further calls return until Dispose resets the flag. An empty address keeps the one
// HttpUrl already has, and a new one is set before the URLs are built. The verifier is held as a
// plain pointer, so it must outlive its use here.
void HttpManager::Init(const std::string& baseUrl, IProtocolVerify* verify) {
    if (initialised_) return;
    if (!baseUrl.empty()) HttpUrl::BaseUrl = baseUrl;
    HttpUrl::BuildUrls();
    verify_ = verify;
    HttpNetAcion::RegisterDefaultActions();
    initialised_ = true;
    login_ = CreateTransmotter<Framework::LoginTransmitter>(baseUrl);
    login_->InitProtocol();
}

// The upload comes first, while the addresses, actions and transmitters are still in place.
void HttpManager::Dispose() {
    // Saves queued for upload would otherwise never leave.
    for (const auto& [id, transmitter] : transmitters_)
        if (auto* login = dynamic_cast<Framework::LoginTransmitter*>(transmitter.get());
            login && login->HasQueuedGameData())
            login->UploadGameData(login->QueuedGameData());
    HttpUrl::ClearAddedUrls();
    HttpNetAcion::ClearActions();
    transmitters_.clear();
    initialised_ = false;
}

// Starts at the table size plus one and skips ids in use: with ids 1 and 3 present it tries 3,
// then returns 4. A repeated id would replace a transmitter in the map.
int HttpManager::NextTransmitterId() const {
    int id = static_cast<int>(transmitters_.size()) + 1;
    while (transmitters_.count(id)) ++id;
    return id;
}

std::shared_ptr<BaseHttpNetTransmitter> HttpManager::GetTransmotter(int id) const {
    const auto found = transmitters_.find(id);
    return found == transmitters_.end() ? nullptr : found->second;
}

// The application's verifier can only widen the rule: its refusal falls through to the type check.
// A null record fails for the three protocols listed, since the cast yields null, and passes for
// the others.
bool HttpManager::VerifyRequest(int id, const IRequesData* record) const {
    if (verify_ && verify_->VerifyProtocolByRequestData(id, record)) return true;
    switch (static_cast<HttpProtocolType>(id)) {
        case HttpProtocolType::UpLoadPlayerData: return dynamic_cast<const RequestSendGameData*>(record) != nullptr;
        case HttpProtocolType::CutoverLogin: return dynamic_cast<const CutoverLoginData*>(record) != nullptr;
        case HttpProtocolType::Version: return dynamic_cast<const RequestList*>(record) != nullptr;
        default: return true;
    }
}

// A request without an address or with a refused record is logged and dropped; the caller gets no
// result. A null record that passes goes out with no body at all.
void HttpManager::Send(int id, const IRequesData* record) {
    const auto url = HttpUrl::GetUrl(id);
    if (!url || url->empty()) {
        CLog::Warning("NetHtpp:协议号[" + std::to_string(id) + "]对应的URL为空");
        return;
    }
    if (!VerifyRequest(id, record)) {
        CLog::Warning(std::string("NetHtpp:[") + (record ? record->TypeName() : "null") + "]请求数据不合法协议号[" +
                      std::to_string(id) + "]的规则");
        return;
    }
    CLog::NetLog("Send:[" + std::to_string(id) + "] URL[" + *url + "]");
    std::optional<Bytes> body;
    if (record) body = ToBytes(record->ToJson().dump());
    // The id travels as user data, because the reply has to be matched to its actions later. The
    // callback tests instance_ rather than calling Instance(), so a reply arriving after
    // destruction is dropped instead of creating a new manager.
    WebRequestManager::Instance().AddWebRequest(*url, std::move(body), 0, AnyValue(id),
                                                [](int kind, const WebRequestBaseEventArgs& args) {
                                                    if (instance_) instance_->OnWebRequestEvent(kind, args);
                                                });
}

// Kind 0 is ignored, 2 is a transport failure, and other kinds are read as a reply. A request
// without an id in its user data is handled as id 0.
void HttpManager::OnWebRequestEvent(int kind, const WebRequestBaseEventArgs& args) {
    if (kind == 0) return;
    const int* idValue = args.UserData.TryGet<int>();
    const int id = idValue ? *idValue : 0;
    if (kind == 2) {
        const auto* failure = dynamic_cast<const WebRequestFailureEventArgs*>(&args);
        ReplyCheck::TransportFailed("", id, failure ? failure->ErrorMessage : "unknown error", args.WebRequestUri);
        return;
    }
    const auto* success = dynamic_cast<const WebRequestSuccessEventArgs*>(&args);
    const std::string text = success ? ToText(success->WebResponseBytes) : std::string();
    // ReplyCheck can stop a reply here, before an action sees it.
    if (!ReplyCheck::Check("", id, args.WebRequestUri, text)) return;
    const auto* actions = HttpNetAcion::GetActions(id);
    if (!actions) return;
    // A copy: an action may change the registry.
    const std::vector<HttpNetAcion::NetAction> list = *actions;
    for (HttpNetAcion::NetAction action : list) action(text);
}

void HttpManager::RequestServerTime() { login_->RequestServerTime(); }

void HttpManager::RequestUserExists() { login_->Send(static_cast<int>(HttpProtocolType::UserIsExists), nullptr); }

void HttpManager::RequestCutoverLoginData(const std::string& userId, const std::string& guestUserId,
                                          std::int64_t guestUid) {
    login_->RequestCutoverLoginData(userId, guestUserId, guestUid);
}

void HttpManager::UploadUserExtNet(const std::string& userExt) {
    if (!initialised_) return CLog::NetLog("请先初始化HttpManager");
    if (userExt.empty()) return CLog::NetLog("字段不能为空");
    login_->UploadUserExtNet(userExt);
}

// This and the forwarders below use login_ without a test, so Init must have run;
// GameDataVersionMgr checks that through CanUpload before it queues a save.
void HttpManager::QueueGameData(const std::string& key, const std::string& json) { login_->QueueGameData(key, json); }

void HttpManager::UploadGameData(const std::map<std::string, std::string>& datas) { login_->UploadGameData(datas); }

void HttpManager::RequestPlayerData(const std::vector<std::string>& keys) { login_->RequestPlayerData(keys); }

void HttpManager::RequestDataVersions() { login_->RequestDataVersions(); }

void HttpManager::SetLoginToken(const ResponseLoginInfo& reply) {
    WebRequestManager::Instance().SetRequestHeader("token", reply.data.token);
}

void HttpManager::Update() {
    // A copy: an update may add or drop a transmitter.
    const auto transmitters = transmitters_;
    for (const auto& [id, transmitter] : transmitters) transmitter->Update();
}

void HttpManager::OnDestroy() {
    // Only the registered instance clears the pointer; destroying another component of this type
    // leaves it valid.
    if (instance_ == this) instance_ = nullptr;
}

} // namespace Framework
