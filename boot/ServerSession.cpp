/*
 * Drives the server connection as a state machine on a scene component that Update advances once a
 * frame. It waits until the data managers exist and the login has an identity to use, sets up the
 * HTTP, log and version managers once, then logs in. Answers come back as global events or through
 * the login procedure's failure callback; the failure handlers look at state_ first, so a second
 * report of the same failure does not lengthen the wait. Failures meet in RetryLater, which sets
 * the time at which Update logs in again. On destruction, uploads still queued are sent in a
 * blocking loop.
 */
#include "boot/ServerSession.h"

#include "boot/ServerReports.h"
#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "data/managers/AccountState.h"
#include "data/managers/DataManagerPool.h"
#include "data/server/GameDataVersionMgr.h"
#include "data/server/HttpManager.h"
#include "data/server/HttpProtocol.h"
#include "data/server/HttpUrl.h"
#include "data/server/LoginTransmitter.h"
#include "data/server/RemoteLogManager.h"
#include "data/server/ServerRecords.h"
#include "data/web/WebRequestManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "sdk/account/ServerLoginProcedure.h"
#include "sdk/bridge/AppInfoManager.h"

#include <algorithm>
#include <cstdlib>

namespace Framework {

namespace {

// Seconds before the next login, growing to a cap while the server stays away.
constexpr double kFirstRetry = 2;
constexpr double kLongestRetry = 30;
// A login request that hears nothing is given up after this long.
constexpr float kRequestTimeout = 10;
// How long the end of a run waits for its last upload.
constexpr int kLastUploadSeconds = 3;
// The phone's account answer plus the server's, at most.
constexpr double kLoginAnswerSeconds = kRequestTimeout + 5;

// Finds the first argument equal to the name and returns the one after it, whatever its text. An
// absent option gives an empty string without a log line; an option in last place is logged,
// removed and also gives an empty string.
std::string TakeValue(std::vector<std::string>& arguments, const std::string& name) {
    const auto option = std::find(arguments.begin(), arguments.end(), name);
    if (option == arguments.end()) return {};
    std::string value;
    if (option + 1 != arguments.end()) value = *(option + 1);
    else Kelvo::Log::Error("Option " + name + " needs a value");
    // Erases name and value together, or the name alone when it came last: {"a", "--server", "u"}
    // leaves {"a"}, and {"a", "--server"} leaves {"a"} too.
    arguments.erase(option, option + (option + 1 != arguments.end() ? 2 : 1));
    return value;
}

} // namespace

ServerSession::Options ServerSession::TakeOptions(std::vector<std::string>& arguments) {
    Options options;
    options.server = TakeValue(arguments, "--server");
    options.account = TakeValue(arguments, "--account");
    // The environment is asked only when the arguments gave no server, so the command line wins.
    // getenv returns null for an unset variable, which must not be assigned to a string.
    if (options.server.empty())
        if (const char* fromEnvironment = std::getenv("VEMT_SERVER")) options.server = fromEnvironment;
    return options;
}

void ServerSession::Start(const Options& options) {
    if (options.server.empty()) return;
    Kelvo::SceneObject* object = Kelvo::SceneObject::Create("ServerSession");
    // The session has to outlive scene changes: its destruction stops the listening and ends the
    // connection.
    Kelvo::Object::DontDestroyOnLoad(object);
    ServerReports::Install();
    ServerSession* session = object->AddComponent<ServerSession>();
    session->options_ = options;
    session->Listen(true);
    Kelvo::Log::Info("Server: " + options.server + " (the game plays on offline while it is away)");
}

// Defined here because the header only forward-declares ServerLoginProcedure, and destroying the
// unique_ptr needs the whole type.
ServerSession::~ServerSession() = default;

void ServerSession::Listen(bool on) {
    // One table serves both adding and removing, so a handler entered here is also taken off
    // again. One left behind would keep a pointer to a destroyed component.
    const std::pair<const char*, void (ServerSession::*)(const EventArgs*)> handlers[] = {
        {Framework::GlobalEventType::ReceiveLogin, &ServerSession::OnLogin},
        {Framework::GlobalEventType::HttpWebRequestError, &ServerSession::OnRequestError},
        {Framework::GlobalEventType::HttpServerErrorCode, &ServerSession::OnServerCode},
        {Framework::GlobalEventType::LoginSynDataFail, &ServerSession::OnSyncFailed},
        {Framework::GlobalEventType::LoginSynDataOver, &ServerSession::OnSyncOver},
    };
    for (const auto& [name, method] : handlers) {
        if (on) MsgDispatcher::AddEventListener(name, MsgDispatcher::EventHandler(this, method));
        else MsgDispatcher::RemoveEventListener(name, MsgDispatcher::EventHandler(this, method));
    }
}

void ServerSession::Update() {
    const double now = Kelvo::Time::realtimeSinceStartup();
    // Login() moves the state on and nothing sets it back to WaitingForGame, so the set-up in this
    // branch runs once.
    if (state_ == State::WaitingForGame) {
        // The versions are kept per data manager: they must exist first.
        if (DataManagerPool::Instance().ServerSyncKeys().empty()) return;
        ZelSDK::AppInfoManager* info = ZelSDK::AppInfoManager::Instance();
        // A visitor login needs the device id, so it waits for one. With an account given the
        // session goes on without it, and info may then be null.
        if (options_.account.empty() && (!info || info->GetDeviceId().empty())) return;
        WebRequestManager::Instance().Timeout = kRequestTimeout;
        HttpManager::Instance().Init(options_.server, nullptr);
        transmitter_ = HttpManager::Instance().LoginTransmitter();
        StartRemoteLog(info);
        GameDataVersionMgr::Instance().Install();
        Login();
        return;
    }
    // Both checks may run in one frame: Login() puts the deadline 15 s ahead (10 for the request
    // plus 5), so the second check does not fire on the attempt just begun. Online and LoginLost
    // have nothing to do here.
    if (state_ == State::Offline && now >= retryAt_) Login();
    if (state_ == State::LoggingIn && now >= loginDeadline_) RetryLater("the login was not answered");
}

void ServerSession::StartRemoteLog(ZelSDK::AppInfoManager* info) {
    RemoteLogManager::AppFacts facts;
    if (info) {
        facts.appVersion = info->GetVersionName();
        facts.packageName = info->GetPackageName();
        facts.zelId = info->GetZelId();
        // Handed over as a function that asks afresh at each call, because an account login can
        // get here before the device id is known.
        facts.deviceId = [] {
            ZelSDK::AppInfoManager* now = ZelSDK::AppInfoManager::Instance();
            return now ? now->GetDeviceId() : std::string();
        };
    }
    // The development server collects logs too; a real one names its own host.
    RemoteLogManager::Instance().Setup(options_.server, std::move(facts));
}

void ServerSession::Login() {
    // Set before Begin(): the failure callback acts only in LoggingIn, so a failure reported from
    // inside Begin() would otherwise be dropped.
    state_ = State::LoggingIn;
    loginDeadline_ = Kelvo::Time::realtimeSinceStartup() + kLoginAnswerSeconds;
    // The procedure is made at the first login and reused by the retries, which only call Begin()
    // again.
    if (!procedure_) {
        procedure_ = std::make_unique<ZelSDK::ServerLoginProcedure>();
        procedure_->Init(options_.server, options_.account);
        // The callback holds a bare this; the session owns the procedure and resets it in
        // OnDestroy. The state check drops a failure that arrives after the deadline has already
        // scheduled a retry.
        procedure_->OnFailed = [this](const std::string& why) {
            if (state_ == State::LoggingIn) RetryLater(why);
        };
    }
    procedure_->Begin();
}

void ServerSession::RetryLater(const std::string& why) {
    GameDataVersionMgr::Instance().SetOnline(false);
    AccountState::Current().accountType = AccountType::None;
    // Waits run 2, 4, 8, 16, 30, 30 s: doubling 16 gives 32, which the cap cuts to 30. Zero means
    // no outage is running; OnLogin puts it back to zero, so a sync that fails after an accepted
    // login starts again at 2 s.
    retryDelay_ = retryDelay_ <= 0 ? kFirstRetry : std::min(retryDelay_ * 2, kLongestRetry);
    retryAt_ = Kelvo::Time::realtimeSinceStartup() + retryDelay_;
    // Once per outage; the next tries go to the log file only.
    if (retryDelay_ == kFirstRetry)
        Kelvo::Log::Warning("Server: " + why + "; playing offline, next try in " +
                            std::to_string(static_cast<int>(retryDelay_)) + " s");
    else
        CLog::NetLog("Server: " + why + "; next try in " + std::to_string(static_cast<int>(retryDelay_)) + " s");
    state_ = State::Offline;
}

// An event without a LoginInfoData as its first argument is ignored; an attempt under way then
// ends at its deadline.
void ServerSession::OnLogin(const EventArgs* args) {
    const LoginInfoData* data = args && !args->empty() ? (*args)[0].TryGet<LoginInfoData>() : nullptr;
    if (!data) return;
    // Online is set before UserLogin is called, because OnSyncFailed ignores a failure reported in
    // any other state.
    state_ = State::Online;
    // Copied because the last upload writes its token header itself.
    token_ = data->token;
    retryDelay_ = 0;
    if (procedure_) procedure_->ServerAccepted(*data);
    GameDataVersionMgr::Instance().SetOnline(true);
    GameDataVersionMgr::Instance().UserLogin(data->uid, false, data->isNewPlayer);
}

// The event tells nothing of which request failed, as its arguments are not read. Outside a login
// it changes nothing, so a failed request leaves an online session online.
void ServerSession::OnRequestError(const EventArgs*) {
    if (state_ == State::LoggingIn) RetryLater("the server cannot be reached");
}

// During a login any code counts as a refusal and leads to a retry, even one that means a lost
// login. Afterwards only the lost-login codes matter, and once the login is lost further ones are
// ignored.
void ServerSession::OnServerCode(const EventArgs* args) {
    const int* code = args && !args->empty() ? (*args)[0].TryGet<int>() : nullptr;
    if (!code) return;
    if (state_ == State::LoggingIn) return RetryLater("the login was refused (" + std::to_string(*code) + ")");
    if (!HttpErrorCode::IsLostLogin(*code) || state_ == State::LoginLost) return;
    AccountState::Current().loginInvalid = true;
    GameDataVersionMgr::Instance().SetOnline(false);
    // Update has no branch for this state, so no new login is tried. A lost-login code that
    // arrives while Offline ends the retries in the same way.
    state_ = State::LoginLost;
    Kelvo::Log::Warning("Server: the login was lost (" + std::to_string(*code) +
                        "); the saves stay on this device and go up at the next start");
}

void ServerSession::OnSyncFailed(const EventArgs*) {
    if (state_ == State::Online) RetryLater("the data sync failed");
}

void ServerSession::OnSyncOver(const EventArgs*) { Kelvo::Log::Info("Server: saves and server agree"); }

void ServerSession::OnDestroy() {
    // Listening stops first, so no event raised while the last upload is waited for can change
    // state_, which SendLastSaves reads.
    Listen(false);
    SendLastSaves();
    procedure_.reset();
}

void ServerSession::SendLastSaves() {
    // Only an online session has a token the server accepted and has not ended; in other states
    // the queue is left untouched.
    if (state_ != State::Online || !transmitter_ || !transmitter_->HasQueuedGameData()) return;
    const std::string body = transmitter_->TakeQueuedUpload().dump();
    // No frame runs any more: the request is driven here, for a moment at
    // most. What does not make it goes up at the next start.
    auto request = Kelvo::WebRequest::Post(HttpUrl::Join(options_.server, HttpProtocol::PathOf(static_cast<int>(HttpProtocolType::UpLoadPlayerData))),
                                           std::vector<std::uint8_t>(body.begin(), body.end()));
    request->SetRequestHeader("Content-Type", "application/json;charset=UTF-8");
    request->SetRequestHeader("token", token_);
    // This timeout is what bounds the loop below, which has no other way out than a finished
    // request.
    request->SetTimeout(kLastUploadSeconds);
    request->Send();
    while (!request->isDone()) {
        // Waiting for network activity between polls keeps the loop from spinning at full speed.
        Kelvo::WebRequest::WaitForActivity(20);
        Kelvo::WebRequest::PollNow();
    }
    if (request->isNetworkError() || request->isHttpError())
        Kelvo::Log::Warning("Server: the last saves did not reach the server; they go up at the next start");
}

} // namespace Framework
